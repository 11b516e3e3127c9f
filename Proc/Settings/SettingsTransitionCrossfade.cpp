#include <Proc/Settings/SettingsTransitionCrossfade.h>

#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionCrossfade::CLASS_ID = "$$TransitionCrossfade$$";
KORVEL_REGISTER_SETTINGS(
    SettingsTransitionCrossfade, NodeFamily::Transitions, "Crossfade",
    "Fades the first clip gradually into the second; the transition has no parameters.")

// Nothing to read: the text is ignored, even one that is not an option string.
void SettingsTransitionCrossfade::Deserialize(const std::string&) {}

const OptionTable<SettingsTransitionCrossfade>& SettingsTransitionCrossfade::Options()
{
    static const OptionTable<SettingsTransitionCrossfade> table{
        std::vector<OptionTable<SettingsTransitionCrossfade>::Row>{}};
    return table;
}

} // namespace Korvel::Proc
