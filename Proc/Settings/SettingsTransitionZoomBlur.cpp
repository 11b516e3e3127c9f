#include <Proc/Settings/SettingsTransitionZoomBlur.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{
const std::string SettingsTransitionZoomBlur::CLASS_ID = "TransitionZoomBlur";
KORVEL_REGISTER_SETTINGS(SettingsTransitionZoomBlur)

const OptionTable<SettingsTransitionZoomBlur>& SettingsTransitionZoomBlur::Options()
{
    using S = SettingsTransitionZoomBlur;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)}, // any integer, unchecked
        {"maxZoom", Set(&S::SetMaxZoom, &S::GetMaxZoom).Clamps(MAX_ZOOM_RANGE)},
        {"maxBlur", Set(&S::SetMaxBlur, &S::GetMaxBlur).Clamps(MAX_BLUR_RANGE)},
        {"boostPower", Set(&S::SetBoostPower, &S::GetBoostPower).Clamps(BOOST_POWER_RANGE)},
        {"mixDuration", Set(&S::SetMixDuration, &S::GetMixDuration).Clamps(MIX_DURATION_RANGE)},
    };
    return table;
}

void SettingsTransitionZoomBlur::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsTransitionZoomBlur::SetMaxZoom(float maxZoom)
{
    m_maxZoom = MAX_ZOOM_RANGE.Clamp(maxZoom);
}

void SettingsTransitionZoomBlur::SetMaxBlur(float maxBlur)
{
    m_maxBlur = MAX_BLUR_RANGE.Clamp(maxBlur);
}

void SettingsTransitionZoomBlur::SetBoostPower(float boostPower)
{
    m_boostPower = BOOST_POWER_RANGE.Clamp(boostPower); // no upper limit
}

void SettingsTransitionZoomBlur::SetMixDuration(float mixDuration)
{
    m_mixDuration = MIX_DURATION_RANGE.Clamp(mixDuration);
}

} // namespace Korvel::Proc
