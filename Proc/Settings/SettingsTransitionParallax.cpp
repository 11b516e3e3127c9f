#include <Proc/Settings/SettingsTransitionParallax.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionParallax::CLASS_ID = "TransitionParallax";
KORVEL_REGISTER_SETTINGS(SettingsTransitionParallax)

const OptionTable<SettingsTransitionParallax>& SettingsTransitionParallax::Options()
{
    using S = SettingsTransitionParallax;
    static const OptionTable<S> table{
        {"speed_up", Store(&S::m_speedUp)},
        {"speed_mid", Store(&S::m_speedMid)},
        {"speed_down", Store(&S::m_speedDown)},
        {"crop_up", Store(&S::m_cropUp)},
        {"crop_down", Store(&S::m_cropDown)},
        {"max_motion_blur", Store(&S::m_maxMotionBlurScale)},
        {"max_zoom", Store(&S::m_maxLensZoom)},
        {"max_distortion", Store(&S::m_maxLensDistortion)},
    };
    return table;
}

void SettingsTransitionParallax::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsTransitionParallax::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsTransitionParallax&>(other) == *this;
}

void SettingsTransitionParallax::SetSpeed(double up, double mid, double down)
{
    m_speedUp = up;
    m_speedMid = mid;
    m_speedDown = down;
}

void SettingsTransitionParallax::SetCrop(bool up, bool down)
{
    m_cropUp = up;
    m_cropDown = down;
}

bool SettingsTransitionParallax::operator==(const SettingsTransitionParallax& other) const
{
    // The lens limits are intentionally left out.
    return m_speedUp == other.m_speedUp && m_speedMid == other.m_speedMid &&
           m_speedDown == other.m_speedDown && m_cropUp == other.m_cropUp &&
           m_cropDown == other.m_cropDown && m_maxMotionBlurScale == other.m_maxMotionBlurScale;
}

} // namespace Korvel::Proc
