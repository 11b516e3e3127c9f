/*
 * Turns the option key "cross" into the flag that selects the second form of the cross, using one
 * table for every object.
 */
#include <Proc/Settings/SettingsTransitionCross.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionCross::CLASS_ID = "TransitionCross";
KORVEL_REGISTER_SETTINGS(
    SettingsTransitionCross, NodeFamily::Transitions, "Cross",
    "The picture splits along a cross to show the next clip, in one of two forms.")

const OptionTable<SettingsTransitionCross>& SettingsTransitionCross::Options()
{
    using S = SettingsTransitionCross;
    // The field is a bool, so the number itself is not kept: 1 and 3 both leave true, 0 and -2
    // both leave false.
    static const OptionTable<S> table{
        // Any positive integer is true; zero and negative ones are false.
        {"cross", Flag(&S::m_cross2)
                      .About("Second form", "Whether the second form of the cross is used: on for "
                                            "a positive integer, off for 0 or less.")},
    };
    return table;
}

void SettingsTransitionCross::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
