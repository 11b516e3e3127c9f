#include <Proc/Settings/SettingsEffectLensFlare.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectLensFlare::CLASS_ID = "EffectLensFlare";
KORVEL_REGISTER_SETTINGS(SettingsEffectLensFlare)

const OptionTable<SettingsEffectLensFlare>& SettingsEffectLensFlare::Options()
{
    using S = SettingsEffectLensFlare;
    static const OptionTable<S> table{
        {"preset", Store(&S::m_preset)},
        {"intensity", Store(&S::m_intensity)},
    };
    return table;
}

void SettingsEffectLensFlare::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}
} // namespace Korvel::Proc
