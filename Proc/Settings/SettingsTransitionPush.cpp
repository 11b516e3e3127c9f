#include <Proc/Settings/SettingsTransitionPush.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionPush::CLASS_ID = "$$TransitionPush$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionPush)

const OptionTable<SettingsTransitionPush>& SettingsTransitionPush::Options()
{
    using S = SettingsTransitionPush;
    static const OptionTable<S> table{
        {"direction", Store(&S::m_dir)},
    };
    return table;
}

void SettingsTransitionPush::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
