/*
 * Maps the option string of the barn door onto its direction through a table that the first call
 * builds and later calls share.
 */
#include <Proc/Settings/SettingsTransitionBarnDoor.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionBarnDoor::CLASS_ID = "$$TransitionBarnDoor$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionBarnDoor, NodeFamily::Transitions, "Barn door",
                         "Opens the picture like a pair of doors onto the next clip, the doors "
                         "parting horizontally or vertically.")

const OptionTable<SettingsTransitionBarnDoor>& SettingsTransitionBarnDoor::Options()
{
    using S = SettingsTransitionBarnDoor;
    // Kept until the program ends, so the returned reference stays valid. The row holds a pointer
    // to member, not an address, so one table serves every object and Deserialize must pass in the
    // one to fill.
    static const OptionTable<S> table{
        {"direction",
         Store(&S::m_direction)
             .Choices({{0, "horizontal"}, {1, "vertical"}})
             .About("Direction", "Whether the doors part horizontally or vertically; any other "
                                 "code is kept as written for the renderer.")},
    };
    return table;
}

void SettingsTransitionBarnDoor::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
