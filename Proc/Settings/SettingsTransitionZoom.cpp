/*
 * Registers the zoom and reads its single option, the direction, from a string through a table
 * built once.
 */
#include <Proc/Settings/SettingsTransitionZoom.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

// An option string for SettingsTransitionWithEffects has to name this identifier with its dollar
// signs, as in $$TransitionZoom$$=type=1 for a zoom out.
const std::string SettingsTransitionZoom::CLASS_ID = "$$TransitionZoom$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionZoom, NodeFamily::Transitions, "Zoom",
                         "The picture zooms into the next clip.")

const OptionTable<SettingsTransitionZoom>& SettingsTransitionZoom::Options()
{
    using S = SettingsTransitionZoom;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)
                     .Choices({{0, "in"}, {1, "out"}})
                     .About("Zoom direction", "Whether the picture zooms in or out.")},
    };
    return table;
}

void SettingsTransitionZoom::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
