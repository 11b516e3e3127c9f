/*
 * Declares types that carry one static string each and no instance data, so code can refer to a
 * node by type instead of repeating its text. They do not derive from Settings, so they have no
 * Clone or Deserialize. The strings themselves are defined in StreamNodeIdentifiers.cpp.
 */
#pragma once

#include <Proc/Settings/Export.h>

#include <string>

namespace Korvel::Proc
{

// Stream and pipeline nodes whose code lives elsewhere in the pipeline. This library only names
// them: each has its identifier and nothing else.

struct KORVEL_SETTINGS_EXPORT SettingsFilterAudioFormatter
{
    // Initialized at run time, so a static initializer in another source file may run before the
    // string is constructed.
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsFilterVolumeDetect
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsFilterReverse
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsFilterResample
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsFilterRepeat
{
    static const std::string CLASS_ID;
};

// Separate from SettingsFilterRepeat, with an identifier of its own.
struct KORVEL_SETTINGS_EXPORT SettingsFilterRepeatController
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsFilterVideoMixer
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsFrameDownloader
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsFrameUploader
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsStreamOneFrame
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsLosslessDetect
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsMultiEffect
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsTwoPassEncoding
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsStreamMetadataUpdater
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsMaskTransition
{
    static const std::string CLASS_ID;
};

// A struct added here also needs its CLASS_ID defined in the source file, or code using it fails
// to link.
struct KORVEL_SETTINGS_EXPORT SettingsEffectMidEqualizer
{
    static const std::string CLASS_ID;
};

} // namespace Korvel::Proc
