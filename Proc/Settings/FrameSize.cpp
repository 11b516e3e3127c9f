#include <Proc/Settings/FrameSize.h>

#include <algorithm>
#include <cmath>

namespace Korvel::Proc
{

Conf::FrameInfo GetCropped(Conf::FrameInfo frame, const CropInfo& crop)
{
    frame.width -= crop.left + crop.right;
    frame.height -= crop.top + crop.bottom;
    return frame;
}

namespace
{

// size / limit, where a zero limit leaves no room: an infinite ratio for a non-empty size, and
// none needed for an empty one (instead of 0 / 0).
double Ratio(uint32_t size, uint32_t limit)
{
    if (limit == 0)
        return size == 0 ? 0.0 : HUGE_VAL;
    return static_cast<double>(size) / limit;
}

} // namespace

Conf::FrameInfo LimitTo(uint32_t maxWidth, uint32_t maxHeight, Conf::FrameInfo frame)
{
    const double scale =
        std::max({Ratio(frame.width, maxWidth), Ratio(frame.height, maxHeight), 1.0});
    frame.width = static_cast<uint32_t>(std::trunc(frame.width / scale));
    frame.height = static_cast<uint32_t>(std::trunc(frame.height / scale));
    return frame;
}

} // namespace Korvel::Proc
