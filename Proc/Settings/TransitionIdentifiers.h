#pragma once

// Transitions that the pipeline renders with parameters of their own kept elsewhere: this
// library only names them.

#include <Proc/Settings/Export.h>

#include <string>

namespace Korvel::Proc
{

struct KORVEL_SETTINGS_EXPORT SettingsTransitionBlinds
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsTransitionCube
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsTransitionFadeInFadeOut
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsTransitionMosaic
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsTransitionOrigamiValley
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsTransitionPieces
{
    static const std::string CLASS_ID;
};

} // namespace Korvel::Proc
