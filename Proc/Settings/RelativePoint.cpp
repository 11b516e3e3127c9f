/*
 * Keeps a point relative to a frame and turns it into a pixel for a given frame size. The anchor
 * constructor and the anchor overload of SetCenter share one table of coordinates, and GetCenter
 * converts each axis on its own.
 */
#include <Proc/Settings/RelativePoint.h>

#include <Proc/Settings/Saturate.h>

#include <algorithm>
#include <cmath>

namespace Korvel::Proc
{
namespace
{

bool Anchor(RelativePoint::Centers center, double& x, double& y)
{
    switch (center)
    {
    case RelativePoint::TopLeft:
        x = 0, y = 0;
        return true;
    case RelativePoint::TopRight:
        x = 1, y = 0;
        return true;
    case RelativePoint::BottomLeft:
        x = 0, y = 1;
        return true;
    case RelativePoint::BottomRight:
        x = 1, y = 1;
        return true;
    case RelativePoint::Center:
        x = 0.5, y = 0.5;
        return true;
    }
    return false;
}

uint32_t Pixel(uint32_t size, double relative)
{
    // trunc(size * relative + 0.5), kept within 0 .. size-1. The conversion is made safe for
    // every input: the clamped relative coordinate keeps the product within 0 .. size + 0.5.
    const double position = std::trunc(static_cast<double>(size) * relative + 0.5);
    const uint32_t pixel = position > 0 ? static_cast<uint32_t>(position) : 0u;
    // A coordinate of 1 needs this cap: with 1920 pixels it gives 1920.5, truncated to 1920, then
    // cut to 1919. For a size of 0, size - 1 wraps to the largest uint32_t and the result is 0.
    return std::min(pixel, size - 1);
}

} // namespace

RelativePoint::RelativePoint(Centers center)
{
    if (!Anchor(center, x, y))
        x = 0.5, y = 0.5;
}

void RelativePoint::SetCenter(Centers center)
{
    // Anchor leaves x and y untouched when it returns false, so the current point is what gets
    // clamped.
    if (!Anchor(center, x, y))
        SetCenter(x, y);
}

void RelativePoint::SetCenter(double newX, double newY)
{
    // Not-a-number fails both comparisons in Saturate and is stored as 1.
    x = Saturate(newX, 0.0, 1.0);
    y = Saturate(newY, 0.0, 1.0);
}

std::pair<uint32_t, uint32_t> RelativePoint::GetCenter(uint32_t width, uint32_t height) const
{
    return {Pixel(width, x), Pixel(height, y)};
}

} // namespace Korvel::Proc
