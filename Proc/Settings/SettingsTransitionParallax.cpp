#include <Proc/Settings/SettingsTransitionParallax.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionParallax::CLASS_ID = "TransitionParallax";
KORVEL_REGISTER_SETTINGS(SettingsTransitionParallax, NodeFamily::ShapedTransitions, "Parallax",
                         "Three layers of the picture move at their own speeds, with optional "
                         "crops of the outer layers and limits on motion blur and lens effects.")

const OptionTable<SettingsTransitionParallax>& SettingsTransitionParallax::Options()
{
    using S = SettingsTransitionParallax;
    static const OptionTable<S> table{
        {"speed_up",
         Store(&S::m_speedUp)
             .About("Upper layer speed", "Speed at which the upper layer moves, stored as given.")},
        {"speed_mid", Store(&S::m_speedMid)
                          .About("Middle layer speed",
                                 "Speed at which the middle layer moves, stored as given.")},
        {"speed_down",
         Store(&S::m_speedDown)
             .About("Lower layer speed", "Speed at which the lower layer moves, stored as given.")},
        {"crop_up",
         Store(&S::m_cropUp)
             .About("Crop upper layer",
                    "Whether the upper layer is cropped; any integer other than 0 turns it on.")},
        {"crop_down",
         Store(&S::m_cropDown)
             .About("Crop lower layer",
                    "Whether the lower layer is cropped; any integer other than 0 turns it on.")},
        {"max_motion_blur",
         Store(&S::m_maxMotionBlurScale)
             .About("Maximum motion blur",
                    "Strongest motion blur the moving layers reach, stored as given.")},
        {"max_zoom", Store(&S::m_maxLensZoom)
                         .About("Maximum lens zoom", "Strongest zoom of the lens effect, stored as "
                                                     "given; it takes no part in comparison.")},
        {"max_distortion",
         Store(&S::m_maxLensDistortion)
             .About("Maximum lens distortion", "Strongest distortion of the lens effect, stored as "
                                               "given; it takes no part in comparison.")},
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
    // Throws std::bad_cast when other is of an unrelated class, so its type must be known to match
    // before the call.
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

// Two objects that differ only in max_zoom, say 1.0 and 2.0, compare equal, so an equal result
// does not mean that one can stand in for the other.
bool SettingsTransitionParallax::operator==(const SettingsTransitionParallax& other) const
{
    // The lens limits are intentionally left out.
    return m_speedUp == other.m_speedUp && m_speedMid == other.m_speedMid &&
           m_speedDown == other.m_speedDown && m_cropUp == other.m_cropUp &&
           m_cropDown == other.m_cropDown && m_maxMotionBlurScale == other.m_maxMotionBlurScale;
}

} // namespace Korvel::Proc
