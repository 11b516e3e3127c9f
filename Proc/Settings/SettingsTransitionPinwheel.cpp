#include <Proc/Settings/SettingsTransitionPinwheel.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionPinwheel::CLASS_ID = "$$TransitionPinwheel$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionPinwheel)

const OptionTable<SettingsTransitionPinwheel>& SettingsTransitionPinwheel::Options()
{
    using S = SettingsTransitionPinwheel;
    static const OptionTable<S> table{
        {"n", Store(&S::m_num)},
        {"freq", Store(&S::m_freq)},
        {"ampl", Store(&S::m_ampl)},
        {"smoothness", Store(&S::m_smoothness)},
    };
    return table;
}

void SettingsTransitionPinwheel::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
