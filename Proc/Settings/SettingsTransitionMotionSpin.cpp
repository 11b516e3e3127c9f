#include <Proc/Settings/SettingsTransitionMotionSpin.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionMotionSpin::CLASS_ID = "TransitionMotionSpin";
KORVEL_REGISTER_SETTINGS(SettingsTransitionMotionSpin)

namespace
{
constexpr Range<unsigned long long> kDirections{0, 1};
} // namespace

const OptionTable<SettingsTransitionMotionSpin>& SettingsTransitionMotionSpin::Options()
{
    using S = SettingsTransitionMotionSpin;
    static const OptionTable<S> table{
        {"max_motion_blur", Store(&S::m_maxMotionBlurScale)},
        // Unsigned: a negative text reads as a huge value and is rejected.
        {"direction", Checked<SettingsException, unsigned long long>(&S::m_direction, kDirections,
                                                                     "Invalid direction")},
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
    return dynamic_cast<const SettingsTransitionMotionSpin&>(other) == *this;
}

bool SettingsTransitionMotionSpin::operator==(const SettingsTransitionMotionSpin& other) const
{
    return m_maxMotionBlurScale == other.m_maxMotionBlurScale && m_direction == other.m_direction;
}

} // namespace Korvel::Proc
