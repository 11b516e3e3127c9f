/*
 * Converts an 8-bit colour to and from packed 32-bit values, to luma and chroma, and to
 * hexadecimal text. The packed forms go through Pack and Byte, which count bytes from the lowest,
 * so each From function undoes the getter of the same channel order.
 */
#include <Proc/Settings/Color.h>

#include <algorithm>
#include <iomanip>
#include <ostream>

namespace Korvel::Proc
{
namespace
{

// Each byte is widened before its shift; as a plain int, a high byte of 128 or more would reach
// the sign bit.
uint32_t Pack(uint8_t low, uint8_t second, uint8_t third, uint8_t high)
{
    return uint32_t(low) | uint32_t(second) << 8 | uint32_t(third) << 16 | uint32_t(high) << 24;
}

uint8_t Byte(uint32_t value, int index)
{
    return static_cast<uint8_t>(value >> (8 * index));
}

uint8_t Studio(int value)
{
    return static_cast<uint8_t>(std::clamp(value, 16, 235));
}

} // namespace

Color Color::Black(Opacity opacity)
{
    return Color(0, 0, 0, opacity == Opacity::Opaque ? 255 : 0);
}

Color Color::White(Opacity opacity)
{
    return Color(255, 255, 255, opacity == Opacity::Opaque ? 255 : 0);
}

Color Color::FromRGBA(uint32_t v)
{
    return Color(Byte(v, 0), Byte(v, 1), Byte(v, 2), Byte(v, 3));
}

// 0xFF112233 gives blue 0x33, green 0x22, red 0x11 and alpha 0xFF.
Color Color::FromBGRA(uint32_t v)
{
    return Color(Byte(v, 2), Byte(v, 1), Byte(v, 0), Byte(v, 3));
}

Color Color::FromARGB(uint32_t v)
{
    return Color(Byte(v, 1), Byte(v, 2), Byte(v, 3), Byte(v, 0));
}

Color Color::FromABGR(uint32_t v)
{
    return Color(Byte(v, 3), Byte(v, 2), Byte(v, 1), Byte(v, 0));
}

uint32_t Color::rgba() const
{
    return Pack(r, g, b, a);
}

uint32_t Color::bgra() const
{
    return Pack(b, g, r, a);
}

uint32_t Color::argb() const
{
    return Pack(a, r, g, b);
}

uint32_t Color::abgr() const
{
    return Pack(a, b, g, r);
}

// White gives 16 + 219000 * 255 / 255000 = 235.
uint8_t Color::y() const
{
    // The sum is never negative, so integer division is the floor.
    return Studio(16 + (65481 * r + 128553 * g + 24966 * b) / 255000);
}

// The three factors sum to zero, so any grey gives 128.
uint8_t Color::u() const
{
    // Integer division truncates toward zero, as intended for the signed chroma sums.
    return Studio(128 + (-37797 * r - 74203 * g + 112000 * b) / 255000);
}

uint8_t Color::v() const
{
    return Studio(128 + (112000 * r - 93786 * g - 18214 * b) / 255000);
}

std::ostream& operator<<(std::ostream& out, const Color& color)
{
    out << std::hex << std::uppercase << std::setfill('0');
    // The width lasts for one output only and is set again each time; the casts keep the bytes
    // from printing as characters.
    out << std::setw(2) << int(color.r) << std::setw(2) << int(color.g) << std::setw(2)
        << int(color.b);
    if (color.a != 255)
        out << std::setw(2) << int(color.a);
    return out;
}

} // namespace Korvel::Proc
