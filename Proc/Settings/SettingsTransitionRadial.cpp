#include <Proc/Settings/SettingsTransitionRadial.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionRadial::CLASS_ID = "$$TransitionRadial$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionRadial)

const OptionTable<SettingsTransitionRadial>& SettingsTransitionRadial::Options()
{
    using S = SettingsTransitionRadial;
    static const OptionTable<S> table{
        {"direction", Store(&S::m_direction)},
    };
    return table;
}

void SettingsTransitionRadial::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
