#include <Proc/Settings/SettingsEffectTwirl.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectTwirl::CLASS_ID = "$$EffectTwirl$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectTwirl)

const OptionTable<SettingsEffectTwirl>& SettingsEffectTwirl::Options()
{
    using S = SettingsEffectTwirl;
    static const OptionTable<S> table{
        {"rt0", Store(&S::m_rt0)},
        {"vr", Store(&S::m_vr)},
        {"tt0", Store(&S::m_tt0)},
        {"vt", Store(&S::m_vt)},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)},
    };
    return table;
}

void SettingsEffectTwirl::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
