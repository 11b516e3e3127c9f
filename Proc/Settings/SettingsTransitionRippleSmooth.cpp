#include <Proc/Settings/SettingsTransitionRippleSmooth.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionRippleSmooth::CLASS_ID = "$$TransitionRippleSmooth$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionRippleSmooth)

const OptionTable<SettingsTransitionRippleSmooth>& SettingsTransitionRippleSmooth::Options()
{
    using S = SettingsTransitionRippleSmooth;
    static const OptionTable<S> table{
        {"freq", Store(&S::m_freq)},
        {"ampl", Store(&S::m_ampl)},
    };
    return table;
}

void SettingsTransitionRippleSmooth::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
