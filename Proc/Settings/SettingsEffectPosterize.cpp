#include <Proc/Settings/SettingsEffectPosterize.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectPosterize::CLASS_ID = "EFFECT_POSTERIZE";
KORVEL_REGISTER_SETTINGS(SettingsEffectPosterize, NodeFamily::ColorSelection, "Posterize",
                         "Reduces the picture to a small number of colors, at a set intensity.")

const OptionTable<SettingsEffectPosterize>& SettingsEffectPosterize::Options()
{
    using S = SettingsEffectPosterize;
    static const OptionTable<S> table{
        // No key holds the flag and its value: an option string leaves both unset.
        {"colorsNumber",
         Set(&S::SetColorsNumber, &S::GetColorsNumber)
             .WritableIf([](const S& s) { return !s.m_flag && s.m_value == 0; },
                         "Can't write a posterize effect with a flag or a value set: the option "
                         "string has no key for them")
             .About("Number of colors", "How many colors the picture is reduced to; 0 or less "
                                        "leaves the picture as it is.")},
        {"intensity",
         Set(&S::SetIntensity, &S::GetIntensity)
             .About("Intensity",
                    "Strength of the posterization, 1 by default; 0 leaves the picture as it is.",
                    Unit::Fraction)},
    };
    return table;
}

void SettingsEffectPosterize::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectPosterize::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectPosterize&>(other) == *this;
}

bool SettingsEffectPosterize::IsEmpty() const
{
    // A default object is empty because its count is 0, even though its intensity is 1. Negative
    // counts are empty too, and the flag and value play no part.
    return m_colorsNumber <= 0 || AlmostEqual(m_intensity, 0.f);
}

bool SettingsEffectPosterize::operator==(const SettingsEffectPosterize& other) const
{
    return m_colorsNumber == other.m_colorsNumber && m_flag == other.m_flag &&
           m_value == other.m_value && m_intensity == other.m_intensity;
}

} // namespace Korvel::Proc
