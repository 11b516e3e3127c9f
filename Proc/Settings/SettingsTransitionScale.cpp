#include <Proc/Settings/SettingsTransitionScale.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionScale::CLASS_ID = "$$TransitionScale$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionScale, NodeFamily::Transitions, "Scale",
                         "The picture grows or shrinks into the next clip.")

const OptionTable<SettingsTransitionScale>& SettingsTransitionScale::Options()
{
    using S = SettingsTransitionScale;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)
                     .Choices({{0, "up"}, {1, "down"}})
                     .About("Scaling", "Whether the picture scales up (grows) or down (shrinks).")},
    };
    return table;
}

void SettingsTransitionScale::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
