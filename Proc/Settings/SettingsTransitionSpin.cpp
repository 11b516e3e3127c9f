#include <Proc/Settings/SettingsTransitionSpin.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionSpin::CLASS_ID = "TransitionSpin";
KORVEL_REGISTER_SETTINGS(SettingsTransitionSpin, NodeFamily::Transitions, "Spin",
                         "The picture spins away to show the next clip.")

const OptionTable<SettingsTransitionSpin>& SettingsTransitionSpin::Options()
{
    using S = SettingsTransitionSpin;
    static const OptionTable<S> table{
        {"type",
         Store(&S::m_type)
             .Choices({{0, "clockwise"}, {1, "counter-clockwise"}})
             .About("Spin direction", "Whether the picture spins clockwise or counter-clockwise.")},
    };
    return table;
}

void SettingsTransitionSpin::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
