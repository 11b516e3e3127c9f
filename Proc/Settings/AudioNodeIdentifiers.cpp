/*
 * Defines the identifier strings of four audio nodes and registers each one in the audio stream
 * family with a title and a description.
 */
#include <Proc/Settings/AudioNodeIdentifiers.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

// Keeps the "Settings" prefix that the other three identifiers drop, so an identifier cannot be
// derived from its type's name.
const std::string SettingsAudioHistogram::CLASS_ID = "SettingsAudioHistogram";
// Stays below the identifier's definition: statics in one source file are initialised top to
// bottom, so start-up code placed here finds the string already constructed.
KORVEL_REGISTER_SETTINGS(
    SettingsAudioHistogram, NodeFamily::AudioStream, "Audio histogram",
    "Gathers a histogram of an audio stream; the node's parameters lie outside "
    "this library.")

const std::string SettingsEffectAudioCrossfade::CLASS_ID = "EffectAudioCrossfade";
KORVEL_REGISTER_SETTINGS(SettingsEffectAudioCrossfade, NodeFamily::AudioStream, "Audio crossfade",
                         "Fades one audio stream out while another fades in; the node's parameters "
                         "lie outside this library.")

const std::string SettingsEffectAudioMixer::CLASS_ID = "EffectAudioMixer";
KORVEL_REGISTER_SETTINGS(SettingsEffectAudioMixer, NodeFamily::AudioStream, "Audio mixer",
                         "Mixes audio streams together into one; the node's parameters lie outside "
                         "this library.")

const std::string SettingsEffectAudioVolumeEnvelope::CLASS_ID = "EffectAudioVolumeEnvelope";
// Adjacent literals join into one argument, so the space ending the first piece keeps "node's" and
// "parameters" apart.
KORVEL_REGISTER_SETTINGS(SettingsEffectAudioVolumeEnvelope, NodeFamily::AudioStream,
                         "Volume envelope",
                         "Changes an audio stream's volume over time along an envelope; the node's "
                         "parameters lie outside this library.")

} // namespace Korvel::Proc
