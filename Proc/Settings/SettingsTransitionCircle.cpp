/*
 * Reads whether the circle opens or closes from an option string, by way of a table that ties the
 * key to its field.
 */
#include <Proc/Settings/SettingsTransitionCircle.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionCircle::CLASS_ID = "$$TransitionCircle$$";
KORVEL_REGISTER_SETTINGS(
    SettingsTransitionCircle, NodeFamily::Transitions, "Circle",
    "A circle around a point opens onto the second clip or closes over the first.")

const OptionTable<SettingsTransitionCircle>& SettingsTransitionCircle::Options()
{
    using S = SettingsTransitionCircle;
    // m_point has no row here, so it is set through SetPoint. The codes 0 and 1 have to stay equal
    // to Opening and Closing in the enum.
    static const OptionTable<S> table{
        {"direction",
         Store(&S::m_direction)
             .Choices({{0, "opening"}, {1, "closing"}})
             .About("Direction",
                    "Whether the circle opens outward from its point or closes in on it.")},
    };
    return table;
}

void SettingsTransitionCircle::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
