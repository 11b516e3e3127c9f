#include <Proc/Settings/SettingsTransitionModifiedMotionSpin.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionModifiedMotionSpin::CLASS_ID = "TransitionModifiedMotionSpin";
KORVEL_REGISTER_SETTINGS(SettingsTransitionModifiedMotionSpin, NodeFamily::MotionBlurTransitions,
                         "Modified motion spin",
                         "The picture spins away smeared by motion blur, with boost powers for "
                         "motion and blur and an extra rotation of the source frame.")

// The setters of this class store as given; only values read from an option string are checked.
namespace
{
// The element type matches the one the direction option is read as, so a wrapped negative is
// compared as the huge number it became.
constexpr Range<unsigned long long> kDirections{0, 1};
constexpr Range<double> kBlurScales{0.0, 1.0};
// Sets no upper limit: 0 is the lowest power accepted, and blur_power and motion_power share this
// range.
constexpr auto kPowers = Range<double>::AtLeast(0.0);
} // namespace

const OptionTable<SettingsTransitionModifiedMotionSpin>&
SettingsTransitionModifiedMotionSpin::Options()
{
    using S = SettingsTransitionModifiedMotionSpin;
    static const OptionTable<S> table{
        {"max_blur", Checked<SettingsException, double>(&S::m_maxBlurScale, kBlurScales,
                                                        "Blur scale must be in [0.0, 1.0] range")
                         .About("Maximum blur",
                                "Strongest motion blur the spin reaches, as a share from 0 to 1.",
                                Unit::Fraction)},
        // Unsigned: a negative text reads as a huge value and is rejected.
        {"direction",
         Checked<SettingsException, unsigned long long>(&S::m_direction, kDirections,
                                                        "Invalid direction")
             .Choices({{0, "clockwise"}, {1, "counter-clockwise"}})
             .Unlisted(Unlisted::Rejected)
             .About("Spin direction", "Whether the picture spins clockwise or counter-clockwise.")},
        {"additional_source_frame_rotate_angle",
         Store(&S::m_additionalSourceFrameRotateAngle)
             .About("Extra source rotation",
                    "Additional angle by which the source frame is turned, stored as given.")},
        {"blur_power",
         Checked<SettingsException, double>(&S::m_blurBoostPower, kPowers,
                                            "Blur power must be greater or equal then 0.")
             .About("Blur boost power",
                    "Power that shapes how the blur grows over the transition; 0 or more.")},
        {"motion_power",
         Checked<SettingsException, double>(&S::m_motionBoostPower, kPowers,
                                            "Motion power must be greater or equal then 0.")
             .About("Motion boost power",
                    "Power that shapes how the motion grows over the transition; 0 or more.")},
    };
    return table;
}

void SettingsTransitionModifiedMotionSpin::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
