#pragma once

namespace Korvel::Proc
{

// The pipeline's image handle. Settings hold it through std::shared_ptr<const ImageHandler> and
// never look inside it.
class ImageHandler
{
public:
    ImageHandler() = default;
};

} // namespace Korvel::Proc
