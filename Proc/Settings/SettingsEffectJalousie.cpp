#include <Proc/Settings/SettingsEffectJalousie.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectJalousie::CLASS_ID = "$$EffectJalousie$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectJalousie)

} // namespace Korvel::Proc
