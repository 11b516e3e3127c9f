#include <Proc/Settings/SettingsTransitionPush.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionPush::CLASS_ID = "$$TransitionPush$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionPush, NodeFamily::Transitions, "Push",
                         "The second clip pushes the first out of the frame.")

const OptionTable<SettingsTransitionPush>& SettingsTransitionPush::Options()
{
    using S = SettingsTransitionPush;
    static const OptionTable<S> table{
        {"direction",
         Store(&S::m_dir)
             .Choices({{0, "left"}, {1, "right"}, {2, "up"}, {3, "down"}})
             .About("Direction",
                    "Which way the second clip pushes the first: left, right, up or down.")},
    };
    return table;
}

void SettingsTransitionPush::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
