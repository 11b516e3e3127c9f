/*
 * Keeps the four numbers of the zoom blur within their ranges on both ways in. An option string
 * goes through the table, whose Set entries name the same setters a caller would use, and each of
 * those clamps before it stores. The type is the exception: its entry names the field itself, and
 * no limit is applied.
 */
#include <Proc/Settings/SettingsTransitionZoomBlur.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{
const std::string SettingsTransitionZoomBlur::CLASS_ID = "TransitionZoomBlur";
KORVEL_REGISTER_SETTINGS(SettingsTransitionZoomBlur, NodeFamily::MotionBlurTransitions, "Zoom blur",
                         "The picture zooms while it blurs into the next clip, with zoom, blur, "
                         "boost and mix kept within limits.")

const OptionTable<SettingsTransitionZoomBlur>& SettingsTransitionZoomBlur::Options()
{
    using S = SettingsTransitionZoomBlur;
    // Each range is used twice, in Clamps here and in the setter below; both take it from one
    // constant, so a changed limit reaches the two together. The About texts spell the limits out
    // as words and have to be edited by hand.
    static const OptionTable<S> table{
        // Any integer, unchecked.
        {"type",
         Store(&S::m_type)
             .Choices({{0, "zoom in"}, {1, "zoom out"}})
             .About("Zoom direction",
                    "Whether the picture zooms in or out; any other code is kept as written.")},
        {"maxZoom", Set(&S::SetMaxZoom, &S::GetMaxZoom)
                        .Clamps(MAX_ZOOM_RANGE)
                        .About("Maximum zoom",
                               "Strongest zoom the transition reaches, kept between 0 and 0.9.")},
        {"maxBlur",
         Set(&S::SetMaxBlur, &S::GetMaxBlur)
             .Clamps(MAX_BLUR_RANGE)
             .About("Maximum blur", "Strongest blur the transition reaches, kept between 0 and 1.",
                    Unit::Fraction)},
        {"boostPower", Set(&S::SetBoostPower, &S::GetBoostPower)
                           .Clamps(BOOST_POWER_RANGE)
                           .About("Boost power", "Power that shapes how zoom and blur grow over "
                                                 "the transition; values below 1 become 1.")},
        {"mixDuration",
         Set(&S::SetMixDuration, &S::GetMixDuration)
             .Clamps(MIX_DURATION_RANGE)
             .About("Mix duration", "How long the two clips are mixed together, kept between 0 "
                                    "and 0.5.")},
    };
    return table;
}

void SettingsTransitionZoomBlur::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

// 1.5 becomes 0.9 and -0.2 becomes 0; GetMaxZoom tells the caller what was kept.
void SettingsTransitionZoomBlur::SetMaxZoom(float maxZoom)
{
    m_maxZoom = MAX_ZOOM_RANGE.Clamp(maxZoom);
}

void SettingsTransitionZoomBlur::SetMaxBlur(float maxBlur)
{
    m_maxBlur = MAX_BLUR_RANGE.Clamp(maxBlur);
}

// 0.25 becomes 1, while 4 stays 4.
void SettingsTransitionZoomBlur::SetBoostPower(float boostPower)
{
    m_boostPower = BOOST_POWER_RANGE.Clamp(boostPower); // no upper limit
}

// 0.8 becomes 0.5, while 0.3 is kept.
void SettingsTransitionZoomBlur::SetMixDuration(float mixDuration)
{
    m_mixDuration = MIX_DURATION_RANGE.Clamp(mixDuration);
}

} // namespace Korvel::Proc
