#include <Proc/Settings/SettingsEffectLightLeaks.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectLightLeaks::CLASS_ID = "EffectLightLeaks";
KORVEL_REGISTER_SETTINGS(SettingsEffectLightLeaks)

const OptionTable<SettingsEffectLightLeaks>& SettingsEffectLightLeaks::Options()
{
    using S = SettingsEffectLightLeaks;
    static const OptionTable<S> table{
        {"preset", Store(&S::m_preset)},
        {"intensity", Store(&S::m_intensity)},
    };
    return table;
}

void SettingsEffectLightLeaks::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectLightLeaks::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectLightLeaks&>(other) == *this;
}

} // namespace Korvel::Proc
