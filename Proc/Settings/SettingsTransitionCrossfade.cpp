#include <Proc/Settings/SettingsTransitionCrossfade.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionCrossfade::CLASS_ID = "$$TransitionCrossfade$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionCrossfade)

// Nothing to read: the text is ignored, even one that is not an option string.
void SettingsTransitionCrossfade::Deserialize(const std::string&) {}

} // namespace Korvel::Proc
