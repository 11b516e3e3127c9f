/*
 * Connects the inversion strength to its option key and to comparison through the base class. The
 * option row uses the public setter and getter, and IsEqualTo hands over to the typed operator==
 * after a cast.
 */
#include <Proc/Settings/SettingsEffectInvert.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectInvert::CLASS_ID = "$$EffectInvert$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectInvert, NodeFamily::ColorSelection, "Invert",
                         "Inverts the colors of the picture at a set intensity.")

const OptionTable<SettingsEffectInvert>& SettingsEffectInvert::Options()
{
    using S = SettingsEffectInvert;
    static const OptionTable<S> table{
        {"intensity",
         Set(&S::SetIntensity, &S::GetIntensity)
             .About("Intensity",
                    "Strength with which the colors are inverted, 1 by default; stored unchecked.",
                    Unit::Fraction)},
    };
    // The table is a function-local static, so the returned reference stays valid after the call.
    return table;
}

void SettingsEffectInvert::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectInvert::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast if other is not an inversion.
    return dynamic_cast<const SettingsEffectInvert&>(other) == *this;
}

} // namespace Korvel::Proc
