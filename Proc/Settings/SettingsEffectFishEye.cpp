#include <Proc/Settings/SettingsEffectFishEye.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectFishEye::CLASS_ID = "EffectFishEye";
KORVEL_REGISTER_SETTINGS(SettingsEffectFishEye)

const OptionTable<SettingsEffectFishEye>& SettingsEffectFishEye::Options()
{
    using S = SettingsEffectFishEye;
    static const OptionTable<S> table{
        {"deviation", Set(&S::SetDeviation, &S::GetDeviation)},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)},
    };
    return table;
}

void SettingsEffectFishEye::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectFishEye::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectFishEye&>(other) == *this;
}

} // namespace Korvel::Proc
