/*
 * Gives the loop settings their class id and registers them as a stream filter; the duration is
 * stored and compared inline in the class.
 */
#include <Proc/Settings/SettingsFilterLoop.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsFilterLoop::CLASS_ID = "FilterLoop";
KORVEL_REGISTER_SETTINGS(SettingsFilterLoop, NodeFamily::StreamFilters, "Loop",
                         "Plays a stream in a loop over a duration in the pipeline's time units.")

} // namespace Korvel::Proc
