/*
 * Fills the blur's direction from an option string: Deserialize hands the object to a table with
 * the single key "direction".
 */
#include <Proc/Settings/SettingsTransitionBlur.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionBlur::CLASS_ID = "TransitionBlur";
KORVEL_REGISTER_SETTINGS(SettingsTransitionBlur, NodeFamily::Transitions, "Blur",
                         "Blurs the first clip away into the second, horizontally or vertically.")

const OptionTable<SettingsTransitionBlur>& SettingsTransitionBlur::Options()
{
    using S = SettingsTransitionBlur;
    // Initialized once, even if several threads make the first call together, as C++ guarantees
    // for local statics; later calls return the same table.
    static const OptionTable<S> table{
        {"direction",
         Store(&S::m_direction)
             .Choices({{0, "horizontal"}, {1, "vertical"}})
             .About("Direction", "Whether the picture blurs horizontally or vertically.")},
    };
    return table;
}

void SettingsTransitionBlur::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
