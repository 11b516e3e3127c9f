#pragma once

// A range of values declared once, beside its key: the setter checks or clamps with it, and the
// class's option table describes it from the same declaration.
//
//   static constexpr Range<float> RATIO_RANGE{1.f, 20.f};
//   KORVEL_REQUIRE_IN(ratio, RATIO_RANGE, EffectException, "Invalid ratio!");  (Throw.h)
//   m_intensity = INTENSITY_RANGE.Clamp(intensity);
//   {"ratio", Set(&S::SetRatio, &S::GetRatio).Rejects(S::RATIO_RANGE)}

#include <limits>

namespace Korvel::Proc
{

template <class T> struct Range
{
    T low;
    T high;
    bool lowIncluded = true;
    bool highIncluded = true;

    // Everything from `low` up, `low` itself included unless `open`.
    static constexpr Range AtLeast(T low, bool open = false) { return {low, Max(), !open, true}; }
    // Everything up to `high`.
    static constexpr Range AtMost(T high, bool open = false)
    {
        return {Lowest(), high, true, !open};
    }

    // Not-a-number lies outside every range.
    constexpr bool Contains(T value) const
    {
        const bool aboveLow = lowIncluded ? value >= low : value > low;
        const bool belowHigh = highIncluded ? value <= high : value < high;
        return aboveLow && belowHigh;
    }
    // The nearest end for a value outside (for closed ends); not-a-number gives `low`.
    constexpr T Clamp(T value) const
    {
        if (!(value >= low))
            return low;
        return value > high ? high : value;
    }
    // The nearest end for a value outside; anything else, not-a-number included, unchanged.
    constexpr T Limit(T value) const
    {
        if (value < low)
            return low;
        return value > high ? high : value;
    }

private:
    static constexpr T Max()
    {
        return std::numeric_limits<T>::has_infinity ? std::numeric_limits<T>::infinity()
                                                    : std::numeric_limits<T>::max();
    }
    static constexpr T Lowest()
    {
        return std::numeric_limits<T>::has_infinity ? -std::numeric_limits<T>::infinity()
                                                    : std::numeric_limits<T>::lowest();
    }
};

} // namespace Korvel::Proc
