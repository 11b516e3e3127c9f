#include <Proc/Settings/SettingsTransitionWaterbrush.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionWaterbrush::CLASS_ID = "$$TransitionWaterbrush$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionWaterbrush, NodeFamily::Transitions, "Water brush",
                         "Brush strokes like watercolour paint the second clip in over the first.")

const OptionTable<SettingsTransitionWaterbrush>& SettingsTransitionWaterbrush::Options()
{
    using S = SettingsTransitionWaterbrush;
    static const OptionTable<S> table{
        {"angle",
         Store(&S::m_angle)
             .About("Stroke angle", "Angle at which the brush strokes run across the frame.",
                    Unit::Degrees)},
        // Read as int, kept as its unsigned bits.
        {"size",
         Store<int>(&S::m_size)
             .About("Brush size", "Size of the brush strokes, a whole number stored as given.")},
        {"rough", Store<int>(&S::m_rough)
                      .About("Roughness",
                             "How rough the brush strokes are, a whole number stored as given.")},
        {"type",
         Store(&S::m_type)
             .Choices({{0, "soft"}, {1, "hard"}})
             .About("Brush type", "Whether the strokes are painted with a soft or a hard brush.")},
    };
    return table;
}

void SettingsTransitionWaterbrush::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
