#include <Proc/Settings/SettingsTransitionSpiral.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionSpiral::CLASS_ID = "$$TransitionSpiral$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionSpiral, NodeFamily::Transitions, "Spiral",
                         "The picture turns into a spiral that gives way to the next clip.")

const OptionTable<SettingsTransitionSpiral>& SettingsTransitionSpiral::Options()
{
    using S = SettingsTransitionSpiral;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)
                     .Choices({{0, "clockwise"}, {1, "counter-clockwise"}})
                     .About("Spiral direction",
                            "Whether the spiral turns clockwise or counter-clockwise.")},
    };
    return table;
}

void SettingsTransitionSpiral::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
