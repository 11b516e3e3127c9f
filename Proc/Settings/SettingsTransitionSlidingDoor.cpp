#include <Proc/Settings/SettingsTransitionSlidingDoor.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionSlidingDoor::CLASS_ID = "$$TransitionSlidingDoor$$";
KORVEL_REGISTER_SETTINGS(
    SettingsTransitionSlidingDoor, NodeFamily::Transitions, "Sliding door",
    "The first clip slides apart in two halves like sliding doors, showing the second.")

const OptionTable<SettingsTransitionSlidingDoor>& SettingsTransitionSlidingDoor::Options()
{
    using S = SettingsTransitionSlidingDoor;
    static const OptionTable<S> table{
        {"direction",
         Store(&S::m_direction)
             .Choices({{0, "horizontal"}, {1, "vertical"}})
             .About("Direction", "Whether the halves slide apart horizontally or vertically.")},
    };
    return table;
}

void SettingsTransitionSlidingDoor::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
