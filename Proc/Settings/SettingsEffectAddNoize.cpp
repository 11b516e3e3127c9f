#include <Proc/Settings/SettingsEffectAddNoize.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectAddNoize::CLASS_ID = "$$EffectAddNoize$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectAddNoize)

const OptionTable<SettingsEffectAddNoize>& SettingsEffectAddNoize::Options()
{
    using S = SettingsEffectAddNoize;
    static const OptionTable<S> table{
        {"level", Set(&S::SetLevel, &S::GetLevel).Clamps(LEVEL_RANGE)},
        {"type", Store(&S::m_type)},
    };
    return table;
}

void SettingsEffectAddNoize::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
