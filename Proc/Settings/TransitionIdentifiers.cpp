/*
 * Defines the identifier strings of six transitions and registers each type in the transitions
 * family with a display name and a description. The types hold no parameters, so nothing here
 * reads or writes options. Each string is defined just above its registration: objects at
 * namespace scope in one source file are initialized in order of definition, so the string exists
 * before anything the macro defines there.
 */
#include <Proc/Settings/TransitionIdentifiers.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

// Three identifiers carry the "$$" marks and three don't, so none can be derived from its type's
// name.
const std::string SettingsTransitionBlinds::CLASS_ID = "$$TransitionBlinds$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionBlinds, NodeFamily::Transitions, "Blinds",
                         "Changes to the next clip through strips like window blinds; this library "
                         "holds only its identifier.")

const std::string SettingsTransitionCube::CLASS_ID = "TransitionCube";
KORVEL_REGISTER_SETTINGS(SettingsTransitionCube, NodeFamily::Transitions, "Cube",
                         "Turns the picture like the faces of a cube to show the next clip; this "
                         "library holds only its identifier.")

const std::string SettingsTransitionFadeInFadeOut::CLASS_ID = "$$TransitionFadeInFadeOut$$";
// The display name follows the order on screen, out then in, the reverse of the type's name.
KORVEL_REGISTER_SETTINGS(
    SettingsTransitionFadeInFadeOut, NodeFamily::Transitions, "Fade out, fade in",
    "The first clip fades out and the second fades in; this library holds only its identifier.")

const std::string SettingsTransitionMosaic::CLASS_ID = "TransitionMosaic";
KORVEL_REGISTER_SETTINGS(
    SettingsTransitionMosaic, NodeFamily::Transitions, "Mosaic",
    "Changes to the next clip through a mosaic of tiles; this library holds only its identifier.")

const std::string SettingsTransitionOrigamiValley::CLASS_ID = "$$TransitionOrigamiValley$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionOrigamiValley, NodeFamily::Transitions, "Origami valley",
                         "The picture folds like paper in a valley fold to show the next clip; "
                         "this library holds only its identifier.")

const std::string SettingsTransitionPieces::CLASS_ID = "TransitionPieces";
KORVEL_REGISTER_SETTINGS(SettingsTransitionPieces, NodeFamily::Transitions, "Pieces",
                         "The picture breaks into pieces that give way to the next clip; this "
                         "library holds only its identifier.")

} // namespace Korvel::Proc
