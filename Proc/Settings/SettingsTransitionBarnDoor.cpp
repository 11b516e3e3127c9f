#include <Proc/Settings/SettingsTransitionBarnDoor.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionBarnDoor::CLASS_ID = "$$TransitionBarnDoor$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionBarnDoor)

const OptionTable<SettingsTransitionBarnDoor>& SettingsTransitionBarnDoor::Options()
{
    using S = SettingsTransitionBarnDoor;
    static const OptionTable<S> table{
        {"direction", Store(&S::m_direction)},
    };
    return table;
}

void SettingsTransitionBarnDoor::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
