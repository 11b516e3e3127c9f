#include <Proc/Settings/SettingsTransitionFlash.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionFlash::CLASS_ID = "TransitionFlash";
KORVEL_REGISTER_SETTINGS(SettingsTransitionFlash)

// Nothing to read: the text is ignored, even one that is not an option string.
void SettingsTransitionFlash::Deserialize(const std::string&) {}

} // namespace Korvel::Proc
