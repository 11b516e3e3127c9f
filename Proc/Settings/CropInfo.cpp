/*
 * Compares, grows, combines and prints crop rectangles in whole and in floating-point coordinates.
 * Both types share the templates for aligning, union, intersection and printing, while Diff and
 * Apart are written out for each, as their arithmetic differs. The braces in the templates rely on
 * the field order left, right, top, bottom.
 */
#include <Proc/Settings/CropInfo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <ostream>

namespace Korvel::Proc
{
namespace
{

uint32_t AbsDiff(uint32_t a, uint32_t b)
{
    // The difference is taken as a signed 32-bit value, as the callers compare margins.
    const int32_t d = static_cast<int32_t>(a - b);
    // Negated as unsigned, because the lowest signed value has no positive counterpart. For 3 and
    // 5, d is -2 and the result 2.
    return d < 0 ? 0u - static_cast<uint32_t>(d) : static_cast<uint32_t>(d);
}

// Skipping an empty axis matters for a default rectangle: its 0 .. 0 would otherwise stretch 10 ..
// 20 to 0 .. 20.
template <class Rect> Rect& AlignImpl(Rect& self, const Rect& other)
{
    if (other.left != other.right)
    {
        self.left = std::min(self.left, other.left);
        self.right = std::max(self.right, other.right);
    }
    if (other.top != other.bottom)
    {
        self.top = std::min(self.top, other.top);
        self.bottom = std::max(self.bottom, other.bottom);
    }
    return self;
}

// Unlike AlignImpl this does not skip empty rectangles, so their coordinates count too.
template <class Rect> Rect UnionImpl(const Rect& a, const Rect& b)
{
    return Rect{std::min(a.left, b.left), std::max(a.right, b.right), std::min(a.top, b.top),
                std::max(a.bottom, b.bottom)};
}

// For 0 .. 10 and 20 .. 30 this gives left 20 and right 10. In the unsigned type right - left
// would then wrap, so compare the ends before subtracting.
template <class Rect> Rect IntersectionImpl(const Rect& a, const Rect& b)
{
    return Rect{std::max(a.left, b.left), std::min(a.right, b.right), std::max(a.top, b.top),
                std::min(a.bottom, b.bottom)};
}

template <class Rect> std::ostream& Print(std::ostream& out, const Rect& c, int width)
{
    // Decimal even after a colour left the stream in hexadecimal.
    out << std::dec << std::setfill(' ') << "(l:" << std::setw(width) << c.left
        << ", t:" << std::setw(width) << c.top << ", r:" << std::setw(width) << c.right
        << ", b:" << std::setw(width) << c.bottom << ") (w:" << std::setw(width)
        << (c.right - c.left) << ", h:" << std::setw(width) << (c.bottom - c.top) << ")";
    return out;
}

} // namespace

uint32_t CropInfo::Diff(const CropInfo& o) const
{
    return AbsDiff(left, o.left) + AbsDiff(right, o.right) + AbsDiff(top, o.top) +
           AbsDiff(bottom, o.bottom);
}

CropInfo& CropInfo::Align(const CropInfo& other)
{
    return AlignImpl(*this, other);
}

CropInfo& CropInfo::Apart(uint32_t x, uint32_t y)
{
    // The right and bottom ends are exclusive, hence the + 1 below. A default rectangle already
    // starts at 0, so its left and top stay there whatever pixels are added.
    left = std::min(left, x);
    right = std::max(right, x + 1);
    top = std::min(top, y);
    bottom = std::max(bottom, y + 1);
    return *this;
}

CropInfo CropInfo::Union(const CropInfo& other) const
{
    return UnionImpl(*this, other);
}

CropInfo CropInfo::Intersection(const CropInfo& other) const
{
    return IntersectionImpl(*this, other);
}

double CropInfoF::Diff(const CropInfoF& o) const
{
    return std::fabs(left - o.left) + std::fabs(right - o.right) + std::fabs(top - o.top) +
           std::fabs(bottom - o.bottom);
}

CropInfoF& CropInfoF::Align(const CropInfoF& other)
{
    return AlignImpl(*this, other);
}

CropInfoF& CropInfoF::Apart(double x, double y)
{
    left = std::min(left, x);
    right = std::max(right, x + 1.0);
    top = std::min(top, y);
    bottom = std::max(bottom, y + 1.0);
    return *this;
}

CropInfoF CropInfoF::Union(const CropInfoF& other) const
{
    return UnionImpl(*this, other);
}

CropInfoF CropInfoF::Intersection(const CropInfoF& other) const
{
    return IntersectionImpl(*this, other);
}

bool CropInfoF::operator==(const CropInfoF& other) const
{
    return Diff(other) < 1e-5; // false for not-a-number
}

std::ostream& operator<<(std::ostream& out, const CropInfo& crop)
{
    // The width is a minimum: longer numbers are printed in full.
    return Print(out, crop, 4);
}

std::ostream& operator<<(std::ostream& out, const CropInfoF& crop)
{
    return Print(out, crop, 10);
}

} // namespace Korvel::Proc
