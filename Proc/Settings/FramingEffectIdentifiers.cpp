#include <Proc/Settings/FramingEffectIdentifiers.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectAlphaExtractor::CLASS_ID = "EFFECT_ALPHA_EXTRACTOR";
KORVEL_REGISTER_SETTINGS(SettingsEffectAlphaExtractor)

const std::string SettingsEffectExtraAlphaExtractor::CLASS_ID = "EFFECT_EXTRA_ALPHA_EXTRACTOR";
KORVEL_REGISTER_SETTINGS(SettingsEffectExtraAlphaExtractor)

const std::string SettingsEffectAlphaInserter::CLASS_ID = "EffectAlphaInserter";
KORVEL_REGISTER_SETTINGS(SettingsEffectAlphaInserter)

const std::string SettingsEffectMirror::CLASS_ID = "$$EffectMirror$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectMirror)

const std::string SettingsEffectOpacity::CLASS_ID = "$$EffectOpacity$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectOpacity)

const std::string SettingsEffectPanAndZoom::CLASS_ID = "$$EffectPanAndZoom$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectPanAndZoom)

const std::string SettingsEffectSubFrame::CLASS_ID = "$$EffectSubFrame$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectSubFrame)

const std::string SettingsEffectTransform::CLASS_ID = "EFFECT_TRANSFORM";
KORVEL_REGISTER_SETTINGS(SettingsEffectTransform)

const std::string SettingsEffectFixVertVideo::CLASS_ID = "EffectFixVertVideo";
KORVEL_REGISTER_SETTINGS(SettingsEffectFixVertVideo)

const std::string SettingsEffectCensored::CLASS_ID = "EffectCensored";
KORVEL_REGISTER_SETTINGS(SettingsEffectCensored)

const std::string SettingsEffectVideoAlphaEnvelope::CLASS_ID = "EffectVideoAlphaEnvelope";
KORVEL_REGISTER_SETTINGS(SettingsEffectVideoAlphaEnvelope)

} // namespace Korvel::Proc
