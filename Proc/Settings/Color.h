#pragma once

#include <Proc/Settings/Export.h>

#include <cstdint>
#include <iosfwd>

namespace Korvel::Proc
{

// An 8-bit RGBA colour; alpha 255 is opaque.
struct KORVEL_SETTINGS_EXPORT Color
{
    // Scoped, because Transparent() also names the fully transparent colour.
    enum class Opacity : int32_t
    {
        Opaque = 0,
        Transparent = 1, // any non-zero value acts as transparent
    };

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    Color() = default;
    Color(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha)
    {
    }

    static Color Transparent() { return Color(0, 0, 0, 0); }
    static Color Black(Opacity opacity = Opacity::Opaque);
    static Color White(Opacity opacity = Opacity::Opaque);

    // The name lists the channels from the lowest byte to the highest.
    static Color FromRGBA(uint32_t value);
    static Color FromBGRA(uint32_t value);
    static Color FromARGB(uint32_t value);
    static Color FromABGR(uint32_t value);
    uint32_t rgba() const;
    uint32_t bgra() const;
    uint32_t argb() const;
    uint32_t abgr() const;

    // Studio-range (BT.601) luma and chroma.
    uint8_t y() const;
    uint8_t u() const;
    uint8_t v() const;

    bool IsOpaque() const { return a == 255; }
    bool operator==(const Color& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    bool operator!=(const Color& other) const { return !(*this == other); }
};

// Upper-case hexadecimal RRGGBB, followed by AA unless the colour is opaque. Leaves the stream
// in hexadecimal with fill '0'.
KORVEL_SETTINGS_EXPORT std::ostream& operator<<(std::ostream& out, const Color& color);

} // namespace Korvel::Proc
