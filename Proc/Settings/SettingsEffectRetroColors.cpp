#include <Proc/Settings/SettingsEffectRetroColors.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectRetroColors::CLASS_ID = "$$Effect_Retro_Colors$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectRetroColors, NodeFamily::ColorSelection, "Retro colors",
                         "Recolors the picture in one of several retro color schemes, at a set "
                         "intensity.")

const OptionTable<SettingsEffectRetroColors>& SettingsEffectRetroColors::Options()
{
    using S = SettingsEffectRetroColors;
    static const OptionTable<S> table{
        {"type", Set(&S::SetType, &S::GetType)
                     .About("Color scheme", "Code of the retro color scheme, which the retro "
                                            "colors node interprets; stored unchecked.")},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)
                          .About("Intensity",
                                 "Strength with which the color scheme is applied, 1 by default; "
                                 "stored unchecked.",
                                 Unit::Fraction)},
    };
    return table;
}

void SettingsEffectRetroColors::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectRetroColors::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast for another settings type.
    return dynamic_cast<const SettingsEffectRetroColors&>(other) == *this;
}

} // namespace Korvel::Proc
