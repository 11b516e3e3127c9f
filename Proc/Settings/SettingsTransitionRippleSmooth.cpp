#include <Proc/Settings/SettingsTransitionRippleSmooth.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionRippleSmooth::CLASS_ID = "$$TransitionRippleSmooth$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionRippleSmooth, NodeFamily::Transitions, "Smooth ripple",
                         "Smooth waves run over the picture as it changes into the next clip.")

const OptionTable<SettingsTransitionRippleSmooth>& SettingsTransitionRippleSmooth::Options()
{
    using S = SettingsTransitionRippleSmooth;
    static const OptionTable<S> table{
        {"freq",
         Store(&S::m_freq)
             .About("Frequency",
                    "How densely the waves run over the picture, a whole number stored as given.")},
        {"ampl",
         Store(&S::m_ampl)
             .About(
                 "Amplitude",
                 "How strongly the waves displace the picture, a whole number stored as given.")},
    };
    return table;
}

void SettingsTransitionRippleSmooth::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
