#include <Proc/Settings/SettingsDeinterlace.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsDeinterlace::CLASS_ID = "EFFECT_DEINTERLACE";
KORVEL_REGISTER_SETTINGS(SettingsDeinterlace)

} // namespace Korvel::Proc
