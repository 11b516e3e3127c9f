#include <Proc/Settings/SettingsTransitionSpin.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionSpin::CLASS_ID = "TransitionSpin";
KORVEL_REGISTER_SETTINGS(SettingsTransitionSpin)

const OptionTable<SettingsTransitionSpin>& SettingsTransitionSpin::Options()
{
    using S = SettingsTransitionSpin;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)},
    };
    return table;
}

void SettingsTransitionSpin::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
