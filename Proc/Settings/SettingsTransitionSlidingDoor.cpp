#include <Proc/Settings/SettingsTransitionSlidingDoor.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionSlidingDoor::CLASS_ID = "$$TransitionSlidingDoor$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionSlidingDoor)

const OptionTable<SettingsTransitionSlidingDoor>& SettingsTransitionSlidingDoor::Options()
{
    using S = SettingsTransitionSlidingDoor;
    static const OptionTable<S> table{
        {"direction", Store(&S::m_direction)},
    };
    return table;
}

void SettingsTransitionSlidingDoor::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
