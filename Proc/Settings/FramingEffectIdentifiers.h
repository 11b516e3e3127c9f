/*
 * Each type is a tag that carries a static identifier string and holds no data of its own. None
 * derives from Settings, so an object of these types cannot be passed to AppendNested.
 */
#pragma once

// Framing and compositing effects whose parameters live in their processing nodes: this library
// only names them.

#include <Proc/Settings/Export.h>

#include <string>

namespace Korvel::Proc
{

struct KORVEL_SETTINGS_EXPORT SettingsEffectAlphaExtractor
{
    // Defined in the source file and built during program start, not a constant expression: a
    // static initialiser in another source file cannot count on finding it filled.
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsEffectExtraAlphaExtractor
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsEffectAlphaInserter
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsEffectMirror
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsEffectOpacity
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsEffectPanAndZoom
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsEffectSubFrame
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsEffectTransform
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsEffectFixVertVideo
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsEffectCensored
{
    static const std::string CLASS_ID;
};

struct KORVEL_SETTINGS_EXPORT SettingsEffectVideoAlphaEnvelope
{
    static const std::string CLASS_ID;
};

} // namespace Korvel::Proc
