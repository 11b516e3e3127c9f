#include <Proc/Settings/SettingsTransitionMotionSpin.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionMotionSpin::CLASS_ID = "TransitionMotionSpin";
KORVEL_REGISTER_SETTINGS(SettingsTransitionMotionSpin, NodeFamily::MotionBlurTransitions,
                         "Motion spin",
                         "The picture spins away into the next clip, smeared by motion blur.")

namespace
{
constexpr Range<unsigned long long> kDirections{0, 1};
} // namespace

const OptionTable<SettingsTransitionMotionSpin>& SettingsTransitionMotionSpin::Options()
{
    using S = SettingsTransitionMotionSpin;
    static const OptionTable<S> table{
        {"max_motion_blur", Store(&S::m_maxMotionBlurScale)
                                .About("Maximum motion blur",
                                       "Strongest motion blur the spin reaches, stored as given.")},
        // Unsigned: a negative text reads as a huge value and is rejected.
        {"direction",
         Checked<SettingsException, unsigned long long>(&S::m_direction, kDirections,
                                                        "Invalid direction")
             .Choices({{0, "clockwise"}, {1, "counter-clockwise"}})
             .Unlisted(Unlisted::Rejected)
             .About("Spin direction", "Whether the picture spins clockwise or counter-clockwise.")},
    };
    return table;
}

void SettingsTransitionMotionSpin::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsTransitionMotionSpin::IsEqualTo(const Settings& other) const
{
    // The cast is to a reference, so a Settings of an unrelated class throws std::bad_cast instead
    // of giving false; callers should match the class ids first.
    return dynamic_cast<const SettingsTransitionMotionSpin&>(other) == *this;
}

bool SettingsTransitionMotionSpin::operator==(const SettingsTransitionMotionSpin& other) const
{
    // No tolerance on the doubles, and a NaN blur scale makes an object unequal even to itself.
    return m_maxMotionBlurScale == other.m_maxMotionBlurScale && m_direction == other.m_direction;
}

} // namespace Korvel::Proc
