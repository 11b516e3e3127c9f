#include <Proc/Settings/SettingsTransitionModifiedMotionSpin.h>

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionModifiedMotionSpin::CLASS_ID = "TransitionModifiedMotionSpin";
KORVEL_REGISTER_SETTINGS(SettingsTransitionModifiedMotionSpin)

// The setters of this class store as given; only values read from an option string are checked.
const OptionTable<SettingsTransitionModifiedMotionSpin>&
SettingsTransitionModifiedMotionSpin::Options()
{
    using S = SettingsTransitionModifiedMotionSpin;
    static const OptionTable<S> table{
        {"max_blur",
         [](S& s, std::string_view v)
         {
             const double scale = ParseValue<double>(v);
             KORVEL_REQUIRE_RANGE(scale, 0.0, 1.0, SettingsException,
                                  "Blur scale must be in [0.0, 1.0] range");
             s.m_maxBlurScale = scale;
         }},
        {"direction",
         [](S& s, std::string_view v)
         {
             // Unsigned: a negative text reads as a huge value and is rejected.
             const unsigned long long direction = ParseValue<unsigned long long>(v);
             KORVEL_REQUIRE(direction < 2, SettingsException, "Invalid direction");
             s.m_direction = static_cast<Direction>(direction);
         }},
        {"additional_source_frame_rotate_angle", Store(&S::m_additionalSourceFrameRotateAngle)},
        {"blur_power",
         [](S& s, std::string_view v)
         {
             const double power = ParseValue<double>(v);
             KORVEL_REQUIRE(power >= 0.0, SettingsException,
                            "Blur power must be greater or equal then 0.");
             s.m_blurBoostPower = power;
         }},
        {"motion_power",
         [](S& s, std::string_view v)
         {
             const double power = ParseValue<double>(v);
             KORVEL_REQUIRE(power >= 0.0, SettingsException,
                            "Motion power must be greater or equal then 0.");
             s.m_motionBoostPower = power;
         }},
    };
    return table;
}

void SettingsTransitionModifiedMotionSpin::Deserialize(const std::string& options)
{
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
