#include <Proc/Settings/SettingsTransitionPageturn.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionPageturn::CLASS_ID = "$$TransitionPageturn$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionPageturn)

const OptionTable<SettingsTransitionPageturn>& SettingsTransitionPageturn::Options()
{
    using S = SettingsTransitionPageturn;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)},
        {"direction", Store(&S::m_dir)},
    };
    return table;
}

void SettingsTransitionPageturn::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
