/*
 * Gives a group of pipeline node classes their identifier strings and registers each under the
 * StreamFilters family with a display name and a description. The statements come in pairs: the
 * CLASS_ID definition, then its registration. Namespace-scope objects of one source file are
 * initialised in the order they are written, so keeping that order means the string is ready
 * before anything below it uses it. ReadStoredNode looks a class up by its identifier and refuses
 * an unknown one, so changing a string can make texts stored under the old one unreadable.
 */
#include <Proc/Settings/StreamNodeIdentifiers.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

// The identifier drops the Settings prefix of the class name. No one spelling rule covers the
// strings here, so copy them from the definition and do not derive them from the class.
const std::string SettingsFilterAudioFormatter::CLASS_ID = "FilterAudioFormatter";
KORVEL_REGISTER_SETTINGS(SettingsFilterAudioFormatter, NodeFamily::StreamFilters, "Audio formatter",
                         "Pipeline filter that converts the format of an audio stream; only its "
                         "identifier is defined here.")

const std::string SettingsFilterVolumeDetect::CLASS_ID = "$$VOLUME_DETECT$$";
KORVEL_REGISTER_SETTINGS(SettingsFilterVolumeDetect, NodeFamily::StreamFilters, "Volume detection",
                         "Pipeline filter that measures the volume of an audio stream; only its "
                         "identifier is defined here.")

const std::string SettingsFilterReverse::CLASS_ID = "$$FILTER_REVERSE$$";
KORVEL_REGISTER_SETTINGS(
    SettingsFilterReverse, NodeFamily::StreamFilters, "Reverse",
    "Pipeline filter that plays a stream backwards; only its identifier is defined here.")

const std::string SettingsFilterResample::CLASS_ID = "$$AUDIO_RESAMPLE$$";
// The string speaks of audio and the class name does not, so a search for one will not turn up the
// other.
KORVEL_REGISTER_SETTINGS(SettingsFilterResample, NodeFamily::StreamFilters, "Audio resampler",
                         "Pipeline filter that resamples an audio stream to another sample rate; "
                         "only its identifier is defined here.")

const std::string SettingsFilterRepeat::CLASS_ID = "FilterRepeat";
KORVEL_REGISTER_SETTINGS(
    SettingsFilterRepeat, NodeFamily::StreamFilters, "Repeat",
    "Pipeline filter that repeats a stream; only its identifier is defined here.")

const std::string SettingsFilterRepeatController::CLASS_ID = "$$FILTER_REPEAT_CONTROLLER$$";
// A class of its own beside SettingsFilterRepeat, with a separate entry; the two identifiers
// differ in form as well as in name.
KORVEL_REGISTER_SETTINGS(
    SettingsFilterRepeatController, NodeFamily::StreamFilters, "Repeat controller",
    "Pipeline node that controls how a stream is repeated; only its identifier is defined here.")

const std::string SettingsFilterVideoMixer::CLASS_ID = "$$VIDEO_MIXER$$";
KORVEL_REGISTER_SETTINGS(
    SettingsFilterVideoMixer, NodeFamily::StreamFilters, "Video mixer",
    "Pipeline node that mixes video streams into one; only its identifier is defined here.")

const std::string SettingsFrameDownloader::CLASS_ID = "$$FRAME_DOWNLOADER$$";
KORVEL_REGISTER_SETTINGS(
    SettingsFrameDownloader, NodeFamily::StreamFilters, "Frame downloader",
    "Pipeline node that downloads frames; only its identifier is defined here, its "
    "parameters belong to the node.")

const std::string SettingsFrameUploader::CLASS_ID = "$$FRAME_UPLOADER$$";
// The identifier differs from the downloader's above only in UP for DOWN, so take care when
// copying one block to the other.
KORVEL_REGISTER_SETTINGS(
    SettingsFrameUploader, NodeFamily::StreamFilters, "Frame uploader",
    "Pipeline node that uploads frames; only its identifier is defined here, its "
    "parameters belong to the node.")

const std::string SettingsStreamOneFrame::CLASS_ID = "StreamOneFrame";
KORVEL_REGISTER_SETTINGS(
    SettingsStreamOneFrame, NodeFamily::StreamFilters, "One-frame stream",
    "Pipeline node that makes a stream of a single frame; only its identifier is defined here.")

const std::string SettingsLosslessDetect::CLASS_ID = "SettingsLosslessDetect";
KORVEL_REGISTER_SETTINGS(
    SettingsLosslessDetect, NodeFamily::StreamFilters, "Lossless detection",
    "Pipeline node that detects whether a stream is lossless; only its identifier is defined here.")

const std::string SettingsMultiEffect::CLASS_ID = "MultiEffect";
KORVEL_REGISTER_SETTINGS(
    SettingsMultiEffect, NodeFamily::StreamFilters, "Multiple effects",
    "Pipeline node that applies several effects as one node; only its identifier is defined here.")

const std::string SettingsTwoPassEncoding::CLASS_ID = "TWO_PASS_ENCODING";
// Written without the $$ marks that other upper-case identifiers here carry; adding them would
// make a different identifier.
KORVEL_REGISTER_SETTINGS(
    SettingsTwoPassEncoding, NodeFamily::StreamFilters, "Two-pass encoding",
    "Pipeline node that encodes a stream in two passes; only its identifier is defined here.")

const std::string SettingsStreamMetadataUpdater::CLASS_ID = "SettingsStreamMetadataUpdater";
KORVEL_REGISTER_SETTINGS(
    SettingsStreamMetadataUpdater, NodeFamily::StreamFilters, "Stream metadata updater",
    "Pipeline node that updates the metadata of a stream; only its identifier is defined here.")

const std::string SettingsMaskTransition::CLASS_ID = "SettingsMaskTransition";
// Registered with the stream filters although it describes a transition, so that is the family it
// belongs to.
KORVEL_REGISTER_SETTINGS(SettingsMaskTransition, NodeFamily::StreamFilters, "Mask transition",
                         "Pipeline node for a transition between two clips through a mask; only "
                         "its identifier is defined here.")

const std::string SettingsEffectMidEqualizer::CLASS_ID = "SettingsEffectMidEqualizer";
// The identifier repeats the class name in full, Settings prefix included, unlike the first one
// above.
KORVEL_REGISTER_SETTINGS(SettingsEffectMidEqualizer, NodeFamily::StreamFilters, "Mid equalizer",
                         "Pipeline equalizer node; only its identifier is defined here, its "
                         "parameters belong to the node.")

} // namespace Korvel::Proc
