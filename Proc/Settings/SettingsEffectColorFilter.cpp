/*
 * Reads and compares the settings of a color filter: two codes, a three-part color, a factor and
 * an intensity. Deserialize fills the object through the key table of Options(), while SetColor
 * sets the color directly; both write the same members. Values are kept as given, and their
 * meaning is left to the filter node.
 */
#include <Proc/Settings/SettingsEffectColorFilter.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectColorFilter::CLASS_ID = "$$EffectColorFilter$$";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectColorFilter, NodeFamily::ColorSelection, "Color filter",
    "Tints the picture through a color filter chosen by preset and filter codes, "
    "with a filter color, a factor and an intensity.")

const OptionTable<SettingsEffectColorFilter>& SettingsEffectColorFilter::Options()
{
    using S = SettingsEffectColorFilter;
    // The color has no key of its own: r, g and b are three separate entries, each bound to one
    // member.
    static const OptionTable<S> table{
        {"preset",
         Store(&S::m_preset)
             .About(
                 "Preset",
                 "Code of the filter preset, which the filter node interprets; stored unchecked.")},
        {"filter",
         Store(&S::m_filter)
             .About(
                 "Filter",
                 "Code of the color filter, which the filter node interprets; stored unchecked.")},
        {"r", Store(&S::m_r).About(
                  "Filter red",
                  "Red component of the filter color, handed to the filter node as it is.")},
        {"g", Store(&S::m_g).About(
                  "Filter green",
                  "Green component of the filter color, handed to the filter node as it is.")},
        {"b", Store(&S::m_b).About(
                  "Filter blue",
                  "Blue component of the filter color, handed to the filter node as it is.")},
        {"factor", Store(&S::m_factor)
                       .About("Filter factor", "Factor handed to the filter node together with the "
                                               "filter color; stored unchecked.")},
        {"intensity", Store(&S::m_intensity)
                          .About("Intensity",
                                 "Strength with which the filter is applied to the picture, 1 by "
                                 "default; stored unchecked.",
                                 Unit::Fraction)},
    };
    return table;
}

void SettingsEffectColorFilter::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectColorFilter::IsEqualTo(const Settings& other) const
{
    // Needs other to be a color filter: for an unrelated type the cast throws std::bad_cast
    // instead of giving false.
    return dynamic_cast<const SettingsEffectColorFilter&>(other) == *this;
}

void SettingsEffectColorFilter::SetColor(float r, float g, float b)
{
    // No range is enforced, in line with the option keys, which hand the same components on as
    // they are.
    m_r = r;
    m_g = g;
    m_b = b;
}

bool SettingsEffectColorFilter::operator==(const SettingsEffectColorFilter& other) const
{
    // Plain == on each member, with no tolerance such as the channel mixer's, so the smallest
    // stored difference counts.
    return m_preset == other.m_preset && m_filter == other.m_filter && m_r == other.m_r &&
           m_g == other.m_g && m_b == other.m_b && m_factor == other.m_factor &&
           m_intensity == other.m_intensity;
}

} // namespace Korvel::Proc
