/*
 * Registers the wipe and maps its two option keys straight to fields, in a table that Deserialize
 * applies to the object.
 */
#include <Proc/Settings/SettingsTransitionWipe.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

// The dollar signs belong to the identifier. SettingsTransitionWithEffects splits
// $$EffectWipe$$=direction=1 at the first '=', matches the left part to this string and passes
// direction=1 on, which selects Right.
const std::string SettingsTransitionWipe::CLASS_ID = "$$EffectWipe$$";
KORVEL_REGISTER_SETTINGS(
    SettingsTransitionWipe, NodeFamily::Transitions, "Wipe",
    "An edge, hard or soft, moves across the frame and wipes the second clip in.")

const OptionTable<SettingsTransitionWipe>& SettingsTransitionWipe::Options()
{
    using S = SettingsTransitionWipe;
    static const OptionTable<S> table{
        {"smooth_width",
         Store(&S::m_smoothWidth)
             .About("Edge softness",
                    "Width of the soft band along the moving edge; 0 gives a hard edge.")},
        {"direction",
         Store(&S::m_direction)
             .Choices({{0, "left"}, {1, "right"}, {2, "up"}, {3, "down"}})
             .About("Direction",
                    "Which way the edge moves across the frame: left, right, up or down.")},
    };
    return table;
}

void SettingsTransitionWipe::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
