#include <Proc/Settings/SettingsTransitionPinwheel.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionPinwheel::CLASS_ID = "$$TransitionPinwheel$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionPinwheel, NodeFamily::Transitions, "Pinwheel",
                         "Blades sweep around the centre like a pinwheel to show the next clip.")

const OptionTable<SettingsTransitionPinwheel>& SettingsTransitionPinwheel::Options()
{
    using S = SettingsTransitionPinwheel;
    static const OptionTable<S> table{
        {"n", Store(&S::m_num).About("Blades", "Number of blades that sweep around the centre.")},
        {"freq", Store(&S::m_freq)
                     .About("Frequency",
                            "Frequency of the pinwheel pattern, a whole number stored as given.")},
        {"ampl", Store(&S::m_ampl)
                     .About("Amplitude",
                            "Amplitude of the pinwheel pattern, a whole number stored as given.")},
        {"smoothness",
         Store(&S::m_smoothness)
             .About("Smoothness",
                    "How smoothly the blades sweep over, a whole number stored as given.")},
    };
    return table;
}

void SettingsTransitionPinwheel::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
