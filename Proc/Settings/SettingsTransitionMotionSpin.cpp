#include <Proc/Settings/SettingsTransitionMotionSpin.h>

#include <Proc/Settings/Registry.h>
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
    };
    return table;
}

void SettingsTransitionMotionSpin::Deserialize(const std::string& options)
{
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
