#include <Proc/Settings/SettingsEffectChromakey.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectChromakey::CLASS_ID = "$$Effect_Chromakey$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectChromakey)

} // namespace Korvel::Proc
