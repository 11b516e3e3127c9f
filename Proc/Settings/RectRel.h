#pragma once

namespace Korvel::Proc
{

// A rectangle relative to the frame (0..1); its users validate it.
struct RectRel
{
    double leftTopX = 0;
    double leftTopY = 0;
    double width = 0;
    double height = 0;
};

} // namespace Korvel::Proc
