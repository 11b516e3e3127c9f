#include <Proc/Settings/FramingEffectIdentifiers.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectAlphaExtractor::CLASS_ID = "EFFECT_ALPHA_EXTRACTOR";
KORVEL_REGISTER_SETTINGS(SettingsEffectAlphaExtractor, NodeFamily::Framing, "Alpha extractor",
                         "Identifies the effect that takes the alpha channel out of the frame; the "
                         "processing node holds its parameters.")

const std::string SettingsEffectExtraAlphaExtractor::CLASS_ID = "EFFECT_EXTRA_ALPHA_EXTRACTOR";
KORVEL_REGISTER_SETTINGS(SettingsEffectExtraAlphaExtractor, NodeFamily::Framing,
                         "Extra alpha extractor",
                         "Identifies a second alpha extraction effect, beside the alpha extractor; "
                         "the processing node holds its parameters.")

const std::string SettingsEffectAlphaInserter::CLASS_ID = "EffectAlphaInserter";
KORVEL_REGISTER_SETTINGS(SettingsEffectAlphaInserter, NodeFamily::Framing, "Alpha inserter",
                         "Identifies the effect that puts an alpha channel into the frame; the "
                         "processing node holds its parameters.")

const std::string SettingsEffectMirror::CLASS_ID = "$$EffectMirror$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectMirror, NodeFamily::Framing, "Mirror",
                         "Identifies the mirror effect, which reflects the picture; the processing "
                         "node holds its parameters.")

const std::string SettingsEffectOpacity::CLASS_ID = "$$EffectOpacity$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectOpacity, NodeFamily::Framing, "Opacity",
                         "Identifies the effect that sets how opaque the frame is; the processing "
                         "node holds its parameters.")

const std::string SettingsEffectPanAndZoom::CLASS_ID = "$$EffectPanAndZoom$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectPanAndZoom, NodeFamily::Framing, "Pan and zoom",
                         "Identifies the effect that moves and scales a view across the frame; the "
                         "processing node holds its parameters.")

const std::string SettingsEffectSubFrame::CLASS_ID = "$$EffectSubFrame$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectSubFrame, NodeFamily::Framing, "Sub-frame",
                         "Identifies the effect that works on a part of the frame; the processing "
                         "node holds its parameters.")

const std::string SettingsEffectTransform::CLASS_ID = "EFFECT_TRANSFORM";
KORVEL_REGISTER_SETTINGS(SettingsEffectTransform, NodeFamily::Framing, "Transform",
                         "Identifies the effect that changes the geometry of the frame; the "
                         "processing node holds its parameters.")

const std::string SettingsEffectFixVertVideo::CLASS_ID = "EffectFixVertVideo";
KORVEL_REGISTER_SETTINGS(SettingsEffectFixVertVideo, NodeFamily::Framing, "Vertical video fix",
                         "Identifies the effect that fits vertically shot video into the frame; "
                         "the processing node holds its parameters.")

const std::string SettingsEffectCensored::CLASS_ID = "EffectCensored";
KORVEL_REGISTER_SETTINGS(SettingsEffectCensored, NodeFamily::Framing, "Censor",
                         "Identifies the effect that hides part of the picture from view; the "
                         "processing node holds its parameters.")

const std::string SettingsEffectVideoAlphaEnvelope::CLASS_ID = "EffectVideoAlphaEnvelope";
KORVEL_REGISTER_SETTINGS(SettingsEffectVideoAlphaEnvelope, NodeFamily::Framing,
                         "Video alpha envelope",
                         "Identifies the effect that shapes the alpha of the video; the processing "
                         "node holds its parameters.")

} // namespace Korvel::Proc
