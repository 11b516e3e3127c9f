#include <Proc/Settings/SettingsTransitionGlitch.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionGlitch::CLASS_ID = "TransitionGlitch";
KORVEL_REGISTER_SETTINGS(SettingsTransitionGlitch)

namespace
{
// Only the upper bound is checked: a negative type is stored as written.
constexpr auto kTypes = Range<int>::AtMost(SettingsTransitionGlitch::TYPE_COUNT - 1);
} // namespace

const OptionTable<SettingsTransitionGlitch>& SettingsTransitionGlitch::Options()
{
    using S = SettingsTransitionGlitch;
    static const OptionTable<S> table{
        {"type", Checked<SettingsException, int>(&S::m_type, kTypes, "Invalid type")},
    };
    return table;
}

void SettingsTransitionGlitch::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
