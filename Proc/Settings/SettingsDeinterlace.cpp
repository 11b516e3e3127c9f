/*
 * Defines the deinterlacer's identifier and registers it with a family, a title and a description;
 * there are no values to read or compare.
 */
#include <Proc/Settings/SettingsDeinterlace.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsDeinterlace::CLASS_ID = "EFFECT_DEINTERLACE";
KORVEL_REGISTER_SETTINGS(SettingsDeinterlace, NodeFamily::NoiseDenoise, "Deinterlace",
                         "Turns interlaced video, whose two fields were taken at different "
                         "moments, into whole progressive frames.")

} // namespace Korvel::Proc
