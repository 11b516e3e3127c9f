#include <Proc/Settings/SettingsTransitionWhoosh.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionWhoosh::CLASS_ID = "TransitionWhoosh";
KORVEL_REGISTER_SETTINGS(SettingsTransitionWhoosh)

const OptionTable<SettingsTransitionWhoosh>& SettingsTransitionWhoosh::Options()
{
    using S = SettingsTransitionWhoosh;
    static const OptionTable<S> table{
        {"max_motion_blur", Store(&S::m_maxMotionBlurScale)},
        {"direction", Store(&S::m_direction)}, // any integer, unchecked
    };
    return table;
}

void SettingsTransitionWhoosh::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsTransitionWhoosh::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsTransitionWhoosh&>(other) == *this;
}

bool SettingsTransitionWhoosh::operator==(const SettingsTransitionWhoosh& other) const
{
    return m_maxMotionBlurScale == other.m_maxMotionBlurScale && m_direction == other.m_direction;
}

} // namespace Korvel::Proc
