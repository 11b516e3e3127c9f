#include <Proc/Settings/SettingsEffectZoom.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectZoom::CLASS_ID = "$$EffectZoom$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectZoom)

} // namespace Korvel::Proc
