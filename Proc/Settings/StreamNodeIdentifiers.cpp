#include <Proc/Settings/StreamNodeIdentifiers.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsFilterAudioFormatter::CLASS_ID = "FilterAudioFormatter";
KORVEL_REGISTER_SETTINGS(SettingsFilterAudioFormatter)

const std::string SettingsFilterVolumeDetect::CLASS_ID = "$$VOLUME_DETECT$$";
KORVEL_REGISTER_SETTINGS(SettingsFilterVolumeDetect)

const std::string SettingsFilterReverse::CLASS_ID = "$$FILTER_REVERSE$$";
KORVEL_REGISTER_SETTINGS(SettingsFilterReverse)

const std::string SettingsFilterResample::CLASS_ID = "$$AUDIO_RESAMPLE$$";
KORVEL_REGISTER_SETTINGS(SettingsFilterResample)

const std::string SettingsFilterRepeat::CLASS_ID = "FilterRepeat";
KORVEL_REGISTER_SETTINGS(SettingsFilterRepeat)

const std::string SettingsFilterRepeatController::CLASS_ID = "$$FILTER_REPEAT_CONTROLLER$$";
KORVEL_REGISTER_SETTINGS(SettingsFilterRepeatController)

const std::string SettingsFilterVideoMixer::CLASS_ID = "$$VIDEO_MIXER$$";
KORVEL_REGISTER_SETTINGS(SettingsFilterVideoMixer)

const std::string SettingsFrameDownloader::CLASS_ID = "$$FRAME_DOWNLOADER$$";
KORVEL_REGISTER_SETTINGS(SettingsFrameDownloader)

const std::string SettingsFrameUploader::CLASS_ID = "$$FRAME_UPLOADER$$";
KORVEL_REGISTER_SETTINGS(SettingsFrameUploader)

const std::string SettingsStreamOneFrame::CLASS_ID = "StreamOneFrame";
KORVEL_REGISTER_SETTINGS(SettingsStreamOneFrame)

const std::string SettingsLosslessDetect::CLASS_ID = "SettingsLosslessDetect";
KORVEL_REGISTER_SETTINGS(SettingsLosslessDetect)

const std::string SettingsMultiEffect::CLASS_ID = "MultiEffect";
KORVEL_REGISTER_SETTINGS(SettingsMultiEffect)

const std::string SettingsTwoPassEncoding::CLASS_ID = "TWO_PASS_ENCODING";
KORVEL_REGISTER_SETTINGS(SettingsTwoPassEncoding)

const std::string SettingsStreamMetadataUpdater::CLASS_ID = "SettingsStreamMetadataUpdater";
KORVEL_REGISTER_SETTINGS(SettingsStreamMetadataUpdater)

const std::string SettingsMaskTransition::CLASS_ID = "SettingsMaskTransition";
KORVEL_REGISTER_SETTINGS(SettingsMaskTransition)

const std::string SettingsEffectMidEqualizer::CLASS_ID = "SettingsEffectMidEqualizer";
KORVEL_REGISTER_SETTINGS(SettingsEffectMidEqualizer)

} // namespace Korvel::Proc
