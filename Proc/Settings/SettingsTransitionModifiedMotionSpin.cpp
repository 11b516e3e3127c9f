#include <Proc/Settings/SettingsTransitionModifiedMotionSpin.h>

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionModifiedMotionSpin::CLASS_ID = "TransitionModifiedMotionSpin";
KORVEL_REGISTER_SETTINGS(SettingsTransitionModifiedMotionSpin)

// The setters of this class store as given; only values read from an option string are checked.
namespace
{
constexpr Range<unsigned long long> kDirections{0, 1};
constexpr Range<double> kBlurScales{0.0, 1.0};
constexpr auto kPowers = Range<double>::AtLeast(0.0);
} // namespace

const OptionTable<SettingsTransitionModifiedMotionSpin>&
SettingsTransitionModifiedMotionSpin::Options()
{
    using S = SettingsTransitionModifiedMotionSpin;
    static const OptionTable<S> table{
        {"max_blur", OptionTable<S>::Custom<double>(
                         [](S& s, std::string_view v)
                         {
                             const double scale = ParseValue<double>(v);
                             KORVEL_REQUIRE_IN(scale, kBlurScales, SettingsException,
                                               "Blur scale must be in [0.0, 1.0] range");
                             s.m_maxBlurScale = scale;
                         },
                         &S::m_maxBlurScale)
                         .Rejects(kBlurScales)},
        {"direction", OptionTable<S>::Custom<unsigned long long>(
                          [](S& s, std::string_view v)
                          {
                              // Unsigned: a negative text reads as a huge value and is rejected.
                              const auto direction = ParseValue<unsigned long long>(v);
                              KORVEL_REQUIRE_IN(direction, kDirections, SettingsException,
                                                "Invalid direction");
                              s.m_direction = static_cast<Direction>(direction);
                          },
                          &S::m_direction)
                          .Rejects(kDirections)},
        {"additional_source_frame_rotate_angle", Store(&S::m_additionalSourceFrameRotateAngle)},
        {"blur_power", OptionTable<S>::Custom<double>(
                           [](S& s, std::string_view v)
                           {
                               const double power = ParseValue<double>(v);
                               KORVEL_REQUIRE_IN(power, kPowers, SettingsException,
                                                 "Blur power must be greater or equal then 0.");
                               s.m_blurBoostPower = power;
                           },
                           &S::m_blurBoostPower)
                           .Rejects(kPowers)},
        {"motion_power", OptionTable<S>::Custom<double>(
                             [](S& s, std::string_view v)
                             {
                                 const double power = ParseValue<double>(v);
                                 KORVEL_REQUIRE_IN(power, kPowers, SettingsException,
                                                   "Motion power must be greater or equal then 0.");
                                 s.m_motionBoostPower = power;
                             },
                             &S::m_motionBoostPower)
                             .Rejects(kPowers)},
    };
    return table;
}

void SettingsTransitionModifiedMotionSpin::Deserialize(const std::string& options)
{
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
