#include <Proc/Settings/SettingsTransitionBlur.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionBlur::CLASS_ID = "TransitionBlur";
KORVEL_REGISTER_SETTINGS(SettingsTransitionBlur)

const OptionTable<SettingsTransitionBlur>& SettingsTransitionBlur::Options()
{
    using S = SettingsTransitionBlur;
    static const OptionTable<S> table{
        {"direction", Store(&S::m_direction)},
    };
    return table;
}

void SettingsTransitionBlur::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
