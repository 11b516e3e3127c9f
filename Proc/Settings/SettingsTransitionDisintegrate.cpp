#include <Proc/Settings/SettingsTransitionDisintegrate.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionDisintegrate::CLASS_ID = "$$TransitionDisintegrate$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionDisintegrate)

const OptionTable<SettingsTransitionDisintegrate>& SettingsTransitionDisintegrate::Options()
{
    using S = SettingsTransitionDisintegrate;
    static const OptionTable<S> table{
        {"n", Store<int>(&S::m_num)}, // read as int, kept as its unsigned bits (-1 is 4294967295)
    };
    return table;
}

void SettingsTransitionDisintegrate::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
