#include <Proc/Settings/SettingsEffectColorMixBurn.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectColorMixBurn::CLASS_ID = "$$EffectColorMixBurn$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectColorMixBurn, NodeFamily::ColorSelection, "Color burn",
                         "Burns the colors of the picture darker by a set strength.")

const OptionTable<SettingsEffectColorMixBurn>& SettingsEffectColorMixBurn::Options()
{
    using S = SettingsEffectColorMixBurn;
    static const OptionTable<S> table{
        {"strength",
         Set(&S::SetStrength, &S::GetStrength)
             .About("Strength",
                    "How strongly the colors are burnt, 0 by default; stored unchecked.")},
    };
    return table;
}

void SettingsEffectColorMixBurn::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectColorMixBurn::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast for settings of another class.
    return dynamic_cast<const SettingsEffectColorMixBurn&>(other) == *this;
}

} // namespace Korvel::Proc
