#include <Proc/Settings/SettingsTransitionRadial.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionRadial::CLASS_ID = "$$TransitionRadial$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionRadial, NodeFamily::Transitions, "Radial",
                         "A ray sweeps around the centre of the frame to show the next clip.")

const OptionTable<SettingsTransitionRadial>& SettingsTransitionRadial::Options()
{
    using S = SettingsTransitionRadial;
    static const OptionTable<S> table{
        {"direction",
         Store(&S::m_direction)
             .Choices({{0, "clockwise"}, {1, "counter-clockwise"}})
             .About("Direction", "Whether the ray sweeps clockwise or counter-clockwise.")},
    };
    return table;
}

void SettingsTransitionRadial::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
