#include <Proc/Settings/SettingsEffectVertigo.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectVertigo::CLASS_ID = "$$EffectVertigo$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectVertigo)

const OptionTable<SettingsEffectVertigo>& SettingsEffectVertigo::Options()
{
    using S = SettingsEffectVertigo;
    static const OptionTable<S> table{
        {"scale", Store(&S::m_scale)},
        {"speed", Store(&S::m_speed)},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)},
    };
    return table;
}

void SettingsEffectVertigo::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
