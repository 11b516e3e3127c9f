#include <Proc/Settings/SettingsTransitionSlide.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionSlide::CLASS_ID = "$$TransitionSlide$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionSlide, NodeFamily::Transitions, "Slide",
                         "The second clip slides in over the first.")

const OptionTable<SettingsTransitionSlide>& SettingsTransitionSlide::Options()
{
    using S = SettingsTransitionSlide;
    static const OptionTable<S> table{
        {"direction",
         Store(&S::m_direction)
             .Choices({{0, "left"}, {1, "right"}, {2, "up"}, {3, "down"}})
             .About("Direction", "Which way the second clip slides in: left, right, up or down.")},
    };
    return table;
}

void SettingsTransitionSlide::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
