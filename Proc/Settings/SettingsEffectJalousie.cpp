/*
 * Defines the class identifier of the window-blind overlay and registers its settings with a
 * family, title and description.
 */
#include <Proc/Settings/SettingsEffectJalousie.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectJalousie::CLASS_ID = "$$EffectJalousie$$";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectJalousie, NodeFamily::RetroGlitch, "Jalousie",
    "Overlays the frame with slats like those of a window blind, of a set thickness.")

} // namespace Korvel::Proc
