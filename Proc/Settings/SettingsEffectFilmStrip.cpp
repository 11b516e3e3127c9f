#include <Proc/Settings/SettingsEffectFilmStrip.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectFilmStrip::CLASS_ID = "EffectFilmStrip";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectFilmStrip, NodeFamily::RetroGlitch, "Film strip",
    "Lays the frame out as pictures on a strip of film, running across or down the frame.")

} // namespace Korvel::Proc
