#pragma once

#include <cstdint>

namespace Korvel::Conf
{

// The pipeline's description of a frame: its size and its pixel aspect ratio (1:1 for square
// pixels).
struct FrameInfo
{
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t aspectNum = 1;
    int32_t aspectDen = 1;
};

} // namespace Korvel::Conf
