/*
 * Reads the number of pieces from the key "n" of an option string into an unsigned field.
 */
#include <Proc/Settings/SettingsTransitionDisintegrate.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionDisintegrate::CLASS_ID = "$$TransitionDisintegrate$$";
KORVEL_REGISTER_SETTINGS(
    SettingsTransitionDisintegrate, NodeFamily::Transitions, "Disintegrate",
    "The picture falls apart into a number of pieces that give way to the next clip.")

const OptionTable<SettingsTransitionDisintegrate>& SettingsTransitionDisintegrate::Options()
{
    using S = SettingsTransitionDisintegrate;
    // The row names int although the field is unsigned int, so the upper half of the field's range
    // is reached through negative text: -2 is stored as 4294967294.
    static const OptionTable<S> table{
        // Read as int, kept as its unsigned bits (-1 is 4294967295).
        {"n", Store<int>(&S::m_num).About(
                  "Pieces", "Number of pieces the picture falls apart into, stored as written.")},
    };
    return table;
}

void SettingsTransitionDisintegrate::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
