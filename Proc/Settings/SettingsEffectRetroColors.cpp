#include <Proc/Settings/SettingsEffectRetroColors.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectRetroColors::CLASS_ID = "$$Effect_Retro_Colors$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectRetroColors)

const OptionTable<SettingsEffectRetroColors>& SettingsEffectRetroColors::Options()
{
    using S = SettingsEffectRetroColors;
    static const OptionTable<S> table{
        {"type", Set(&S::SetType, &S::GetType)},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)},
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
    return dynamic_cast<const SettingsEffectRetroColors&>(other) == *this;
}

} // namespace Korvel::Proc
