#include <Proc/Settings/TransitionIdentifiers.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionBlinds::CLASS_ID = "$$TransitionBlinds$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionBlinds)

const std::string SettingsTransitionCube::CLASS_ID = "TransitionCube";
KORVEL_REGISTER_SETTINGS(SettingsTransitionCube)

const std::string SettingsTransitionFadeInFadeOut::CLASS_ID = "$$TransitionFadeInFadeOut$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionFadeInFadeOut)

const std::string SettingsTransitionMosaic::CLASS_ID = "TransitionMosaic";
KORVEL_REGISTER_SETTINGS(SettingsTransitionMosaic)

const std::string SettingsTransitionOrigamiValley::CLASS_ID = "$$TransitionOrigamiValley$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionOrigamiValley)

const std::string SettingsTransitionPieces::CLASS_ID = "TransitionPieces";
KORVEL_REGISTER_SETTINGS(SettingsTransitionPieces)

} // namespace Korvel::Proc
