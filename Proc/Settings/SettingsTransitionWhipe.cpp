#include <Proc/Settings/SettingsTransitionWhipe.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionWhipe::CLASS_ID = "TransitionWhipe";
KORVEL_REGISTER_SETTINGS(SettingsTransitionWhipe, NodeFamily::MotionBlurTransitions, "Whip",
                         "The picture is whipped away sideways or vertically into the next clip, "
                         "smeared by motion blur.")

namespace
{
constexpr Range<int> kSteps{-1, 1}; // one step left or right, up or down, or none
} // namespace

const OptionTable<SettingsTransitionWhipe>& SettingsTransitionWhipe::Options()
{
    using S = SettingsTransitionWhipe;
    static const OptionTable<S> table{
        {"horizontal_direction",
         Checked<SettingsException, int>(&S::m_hDirection, kSteps, "Invalid horizontal direction")
             .Choices({{-1, "left"}, {0, "none"}, {1, "right"}})
             .Unlisted(Unlisted::Rejected)
             .About("Horizontal direction",
                    "Horizontal step of the whip: -1 to the left, 0 none, 1 to the right.")},
        {"vertical_direction",
         Checked<SettingsException, int>(&S::m_vDirection, kSteps, "Invalid vertical direction")
             .Choices({{-1, "up"}, {0, "none"}, {1, "down"}})
             .Unlisted(Unlisted::Rejected)
             .About("Vertical direction",
                    "Vertical step of the whip: -1 upward, 0 none, 1 downward.")},
        {"max_blur", Set(&S::SetMaxBlurScale, &S::GetMaxBlurScale)
                         .Rejects(MAX_BLUR_SCALE_RANGE)
                         .About("Maximum blur",
                                "Strongest motion blur the whip reaches, as a share from 0 to 1.",
                                Unit::Fraction)},
        // The two powers are stored as written, negative ones included.
        {"motion_boost_power",
         Store(&S::m_motionBoostPower)
             .About(
                 "Motion boost power",
                 "Power that shapes how the motion grows over the transition, stored as given.")},
        {"blur_boost_power",
         Store(&S::m_blurBoostPower)
             .About("Blur boost power",
                    "Power that shapes how the blur grows over the transition, stored as given.")},
    };
    return table;
}

void SettingsTransitionWhipe::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsTransitionWhipe::IsEqualTo(const Settings& other) const
{
    // The reference cast throws std::bad_cast when other is not a whip.
    return dynamic_cast<const SettingsTransitionWhipe&>(other) == *this;
}

bool SettingsTransitionWhipe::operator==(const SettingsTransitionWhipe& other) const
{
    // Doubles are compared exactly, so a NaN power makes an object unequal even to its own clone.
    return m_maxBlurScale == other.m_maxBlurScale &&
           m_motionBoostPower == other.m_motionBoostPower &&
           m_blurBoostPower == other.m_blurBoostPower && m_hDirection == other.m_hDirection &&
           m_vDirection == other.m_vDirection;
}

void SettingsTransitionWhipe::SetMaxBlurScale(double maxBlurScale)
{
    // Checked before the store, so a rejected value such as 1.5 leaves the old scale in place.
    KORVEL_REQUIRE_IN(maxBlurScale, MAX_BLUR_SCALE_RANGE, SettingsException,
                      "Invalid max_blur parameter");
    m_maxBlurScale = maxBlurScale;
}

} // namespace Korvel::Proc
