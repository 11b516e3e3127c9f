/*
 * Defines the class identifier of the zoom settings and registers them; their values and accessors
 * are all in the header.
 */
#include <Proc/Settings/SettingsEffectZoom.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectZoom::CLASS_ID = "$$EffectZoom$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectZoom, NodeFamily::Framing, "Zoom",
                         "Zooms the picture in and out by two values that the processing node "
                         "interprets; it reads no option string.")

} // namespace Korvel::Proc
