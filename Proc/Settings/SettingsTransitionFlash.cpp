#include <Proc/Settings/SettingsTransitionFlash.h>

#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionFlash::CLASS_ID = "TransitionFlash";
KORVEL_REGISTER_SETTINGS(
    SettingsTransitionFlash, NodeFamily::Transitions, "Flash",
    "A flash of light covers the cut between the two clips; the transition has no parameters.")

// Nothing to read: the text is ignored, even one that is not an option string.
void SettingsTransitionFlash::Deserialize(const std::string&) {}

const OptionTable<SettingsTransitionFlash>& SettingsTransitionFlash::Options()
{
    static const OptionTable<SettingsTransitionFlash> table{
        std::vector<OptionTable<SettingsTransitionFlash>::Row>{}};
    return table;
}

} // namespace Korvel::Proc
