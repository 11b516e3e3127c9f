#include <Proc/Settings/SettingsEffectDiffuse.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectDiffuse::CLASS_ID = "$$EffectDiffuse$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectDiffuse)

const OptionTable<SettingsEffectDiffuse>& SettingsEffectDiffuse::Options()
{
    using S = SettingsEffectDiffuse;
    static const OptionTable<S> table{
        {"level", Store(&S::m_level)},
        {"probability", Store(&S::m_probability)},
        {"intensity", Store(&S::m_intensity)},
    };
    return table;
}

void SettingsEffectDiffuse::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsEffectDiffuse::SetParams(double level, double probability)
{
    m_level = level;
    m_probability = probability;
}

} // namespace Korvel::Proc
