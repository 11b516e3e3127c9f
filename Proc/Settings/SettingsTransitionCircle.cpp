#include <Proc/Settings/SettingsTransitionCircle.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionCircle::CLASS_ID = "$$TransitionCircle$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionCircle)

const OptionTable<SettingsTransitionCircle>& SettingsTransitionCircle::Options()
{
    using S = SettingsTransitionCircle;
    static const OptionTable<S> table{
        {"direction", Store(&S::m_direction)},
    };
    return table;
}

void SettingsTransitionCircle::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
