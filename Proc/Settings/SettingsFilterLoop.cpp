#include <Proc/Settings/SettingsFilterLoop.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsFilterLoop::CLASS_ID = "FilterLoop";
KORVEL_REGISTER_SETTINGS(SettingsFilterLoop)

} // namespace Korvel::Proc
