#pragma once

#include <Proc/Settings/Export.h>

#include <cstdint>
#include <iosfwd>

namespace Korvel::Proc
{

// Either four margins or a half-open rectangle (columns left .. right-1, rows top .. bottom-1),
// depending on the user.
struct KORVEL_SETTINGS_EXPORT CropInfo
{
    uint32_t left = 0;
    uint32_t right = 0;
    uint32_t top = 0;
    uint32_t bottom = 0;

    // Sum of the absolute field differences, each taken as a signed 32-bit value.
    uint32_t Diff(const CropInfo& other) const;
    // Grows to cover `other`, axis by axis; an axis on which `other` is empty is left alone.
    CropInfo& Align(const CropInfo& other);
    // Grows to cover the pixel (x, y).
    CropInfo& Apart(uint32_t x, uint32_t y);
    CropInfo Union(const CropInfo& other) const;
    // Not normalised: disjoint rectangles give right < left or bottom < top.
    CropInfo Intersection(const CropInfo& other) const;
};

struct KORVEL_SETTINGS_EXPORT CropInfoF
{
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;

    double Diff(const CropInfoF& other) const;
    CropInfoF& Align(const CropInfoF& other);
    CropInfoF& Apart(double x, double y);
    CropInfoF Union(const CropInfoF& other) const;
    CropInfoF Intersection(const CropInfoF& other) const;
    // The four absolute differences sum to less than 1e-5; not-a-number is never equal.
    bool operator==(const CropInfoF& other) const;
    bool operator!=(const CropInfoF& other) const { return !(*this == other); }
};

// "(l:   0, t:   0, r:1920, b:1080) (w:1920, h:1080)"; leaves the fill character a space.
KORVEL_SETTINGS_EXPORT std::ostream& operator<<(std::ostream& out, const CropInfo& crop);
KORVEL_SETTINGS_EXPORT std::ostream& operator<<(std::ostream& out, const CropInfoF& crop);

} // namespace Korvel::Proc
