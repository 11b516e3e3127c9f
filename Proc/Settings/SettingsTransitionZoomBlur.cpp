#include <Proc/Settings/SettingsTransitionZoomBlur.h>

#include <Proc/Settings/Registry.h>

namespace Korvel::Proc
{
namespace
{

// `value` limited to low .. high; a NaN gives `low`.
float Limit(float value, float low, float high)
{
    if (!(value >= low))
        return low;
    return value > high ? high : value;
}

} // namespace

const std::string SettingsTransitionZoomBlur::CLASS_ID = "TransitionZoomBlur";
KORVEL_REGISTER_SETTINGS(SettingsTransitionZoomBlur)

const OptionTable<SettingsTransitionZoomBlur>& SettingsTransitionZoomBlur::Options()
{
    using S = SettingsTransitionZoomBlur;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)}, // any integer, unchecked
        {"maxZoom", Set(&S::SetMaxZoom, &S::GetMaxZoom)},
        {"maxBlur", Set(&S::SetMaxBlur, &S::GetMaxBlur)},
        {"boostPower", Set(&S::SetBoostPower, &S::GetBoostPower)},
        {"mixDuration", Set(&S::SetMixDuration, &S::GetMixDuration)},
    };
    return table;
}

void SettingsTransitionZoomBlur::Deserialize(const std::string& options)
{
    Options().Deserialize(*this, options);
}

void SettingsTransitionZoomBlur::SetMaxZoom(float maxZoom)
{
    m_maxZoom = Limit(maxZoom, 0.f, MAX_ZOOM_LIMIT);
}

void SettingsTransitionZoomBlur::SetMaxBlur(float maxBlur)
{
    m_maxBlur = Limit(maxBlur, 0.f, MAX_BLUR_LIMIT);
}

void SettingsTransitionZoomBlur::SetBoostPower(float boostPower)
{
    // No upper limit; a NaN gives the lower one.
    m_boostPower = boostPower >= BOOST_POWER_MIN ? boostPower : BOOST_POWER_MIN;
}

void SettingsTransitionZoomBlur::SetMixDuration(float mixDuration)
{
    m_mixDuration = Limit(mixDuration, 0.f, MIX_DURATION_LIMIT);
}

} // namespace Korvel::Proc
