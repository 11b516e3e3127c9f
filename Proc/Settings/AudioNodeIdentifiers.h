#pragma once

#include <Proc/Settings/Export.h>

#include <string>

namespace Korvel::Proc
{

// Audio nodes whose code lives elsewhere in the pipeline. This library only names them: each
// has its identifier and nothing else.

struct KORVEL_SETTINGS_EXPORT SettingsAudioHistogram
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsEffectAudioCrossfade
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsEffectAudioMixer
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsEffectAudioVolumeEnvelope
{
    static const std::string CLASS_ID;
};

} // namespace Korvel::Proc
