#pragma once

#include <Proc/Settings/Export.h>

#include <cstdint>
#include <utility>

namespace Korvel::Proc
{

// A point in frame-relative coordinates, each axis 0..1, y growing downwards.
class KORVEL_SETTINGS_EXPORT RelativePoint
{
public:
    enum Centers : int32_t
    {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
        Center = 4,
    };

    RelativePoint() = default;
    // An anchor outside the enumeration gives the centre.
    explicit RelativePoint(Centers center);

    // An anchor outside the enumeration leaves the point where it is, clamped to 0..1.
    void SetCenter(Centers center);
    // Each coordinate is clamped to 0..1.
    void SetCenter(double x, double y);
    std::pair<double, double> GetCenter() const { return {x, y}; }
    // The pixel position, rounded, kept inside the frame.
    std::pair<uint32_t, uint32_t> GetCenter(uint32_t width, uint32_t height) const;

    double x = 0.5;
    double y = 0.5;
};

} // namespace Korvel::Proc
