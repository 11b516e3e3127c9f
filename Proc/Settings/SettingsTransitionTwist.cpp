#include <Proc/Settings/SettingsTransitionTwist.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionTwist::CLASS_ID = "$$TransitionTwist$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionTwist)

const OptionTable<SettingsTransitionTwist>& SettingsTransitionTwist::Options()
{
    using S = SettingsTransitionTwist;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)},
    };
    return table;
}

void SettingsTransitionTwist::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
