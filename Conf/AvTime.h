#pragma once

#include <cstdint>

namespace Korvel
{

// The pipeline's time stamp.
using avTime = int64_t;

} // namespace Korvel
