#include <Proc/Settings/AudioNodeIdentifiers.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsAudioHistogram::CLASS_ID = "SettingsAudioHistogram";
KORVEL_REGISTER_SETTINGS(SettingsAudioHistogram)

const std::string SettingsEffectAudioCrossfade::CLASS_ID = "EffectAudioCrossfade";
KORVEL_REGISTER_SETTINGS(SettingsEffectAudioCrossfade)

const std::string SettingsEffectAudioMixer::CLASS_ID = "EffectAudioMixer";
KORVEL_REGISTER_SETTINGS(SettingsEffectAudioMixer)

const std::string SettingsEffectAudioVolumeEnvelope::CLASS_ID = "EffectAudioVolumeEnvelope";
KORVEL_REGISTER_SETTINGS(SettingsEffectAudioVolumeEnvelope)

} // namespace Korvel::Proc
