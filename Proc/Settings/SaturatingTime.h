#pragma once

#include <Conf/AvTime.h>

#include <limits>

namespace Korvel::Proc
{

// Time arithmetic that stops at the limits of avTime instead of overflowing.
inline avTime SaturatingAdd(avTime a, avTime b)
{
    constexpr avTime max = std::numeric_limits<avTime>::max();
    constexpr avTime min = std::numeric_limits<avTime>::min();
    if (b > 0 && a > max - b)
        return max;
    if (b < 0 && a < min - b)
        return min;
    return a + b;
}

inline avTime SaturatingSub(avTime a, avTime b)
{
    constexpr avTime max = std::numeric_limits<avTime>::max();
    constexpr avTime min = std::numeric_limits<avTime>::min();
    if (b < 0 && a > max + b)
        return max;
    if (b > 0 && a < min + b)
        return min;
    return a - b;
}

} // namespace Korvel::Proc
