#include <Proc/Settings/SettingsEffectColorMixField.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectColorMixField::CLASS_ID = "$$EffectColorMixField$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectColorMixField)

} // namespace Korvel::Proc
