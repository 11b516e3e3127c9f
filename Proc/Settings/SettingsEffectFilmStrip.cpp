#include <Proc/Settings/SettingsEffectFilmStrip.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectFilmStrip::CLASS_ID = "EffectFilmStrip";
KORVEL_REGISTER_SETTINGS(SettingsEffectFilmStrip)

} // namespace Korvel::Proc
