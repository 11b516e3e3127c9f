#include <Proc/Settings/SettingsTransitionTwist.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionTwist::CLASS_ID = "$$TransitionTwist$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionTwist, NodeFamily::Transitions, "Twist",
                         "The picture twists around its centre into the next clip.")

const OptionTable<SettingsTransitionTwist>& SettingsTransitionTwist::Options()
{
    using S = SettingsTransitionTwist;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)
                     .Choices({{0, "clockwise"}, {1, "counter-clockwise"}})
                     .About("Twist direction",
                            "Whether the picture twists clockwise or counter-clockwise.")},
    };
    return table;
}

void SettingsTransitionTwist::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
