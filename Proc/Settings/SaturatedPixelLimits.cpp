/*
 * Keeps the two percentages that bound how much contrast stretching may clip at the dark and the
 * bright end. An option string goes through the key table, whose rows are bound to the same
 * setters that code calls directly, so a number out of range is adjusted on either route instead
 * of being refused.
 */
#include <Proc/Settings/SaturatedPixelLimits.h>

#include <Proc/Settings/OptionTable.h>

namespace Korvel::Proc
{

const OptionTable<SaturatedPixelLimits>& SaturatedPixelLimits::Options()
{
    using S = SaturatedPixelLimits;
    static const OptionTable<S> table{
        {"b", Set(&S::SetBlackSaturatedPixels, &S::GetBlackSaturatedPixels)
                  .Clamps(SATURATED_PIXELS_RANGE)
                  .About("Black clipping",
                         "Percentage of the darkest pixels allowed to turn fully black when the "
                         "contrast is stretched.",
                         Unit::Percent)},
        {"w", Set(&S::SetWhiteSaturatedPixels, &S::GetWhiteSaturatedPixels)
                  .Clamps(SATURATED_PIXELS_RANGE)
                  .About("White clipping",
                         "Percentage of the brightest pixels allowed to turn fully white when the "
                         "contrast is stretched.",
                         Unit::Percent)},
    };
    return table;
}

void SaturatedPixelLimits::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SaturatedPixelLimits::SetWhiteSaturatedPixels(float percent)
{
    // For example 25 is stored as 20 and -3 as 0, so the getter can return another value than the
    // one passed in.
    m_whiteSaturatedPixels = SATURATED_PIXELS_RANGE.Clamp(percent);
}

void SaturatedPixelLimits::SetBlackSaturatedPixels(float percent)
{
    m_blackSaturatedPixels = SATURATED_PIXELS_RANGE.Clamp(percent);
}

bool SaturatedPixelLimits::SameLimits(const SaturatedPixelLimits& other) const
{
    // Clamping keeps not-a-number out of both fields, so an object always has the same limits as
    // its copy.
    return m_whiteSaturatedPixels == other.m_whiteSaturatedPixels &&
           m_blackSaturatedPixels == other.m_blackSaturatedPixels;
}

} // namespace Korvel::Proc
