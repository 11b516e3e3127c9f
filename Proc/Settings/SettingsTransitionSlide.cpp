#include <Proc/Settings/SettingsTransitionSlide.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionSlide::CLASS_ID = "$$TransitionSlide$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionSlide)

const OptionTable<SettingsTransitionSlide>& SettingsTransitionSlide::Options()
{
    using S = SettingsTransitionSlide;
    static const OptionTable<S> table{
        {"direction", Store(&S::m_direction)},
    };
    return table;
}

void SettingsTransitionSlide::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
