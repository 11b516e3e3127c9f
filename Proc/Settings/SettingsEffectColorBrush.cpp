/*
 * Connects the option keys of a color brush stroke to the members that hold them. Deserialize
 * hands the object and the option string to the table from Options(), which stores the values
 * without range checks and leaves their meaning to the brush node.
 */
#include <Proc/Settings/SettingsEffectColorBrush.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectColorBrush::CLASS_ID = "EffectColorBrush";
KORVEL_REGISTER_SETTINGS(SettingsEffectColorBrush, NodeFamily::Blending, "Color brush",
                         "Paints a color brush stroke over the picture, with a set angle, size, "
                         "roughness, type and intensity.")

const OptionTable<SettingsEffectColorBrush>& SettingsEffectColorBrush::Options()
{
    using S = SettingsEffectColorBrush;
    // Entries hold pointers to members, not to an object, so this one table, built on the first
    // call, serves every instance.
    static const OptionTable<S> table{
        {"angle", Store(&S::m_angle)
                      .About("Stroke angle", "Angle of the brush stroke, handed to the brush node "
                                             "as it is; stored unchecked.")},
        {"size", Store(&S::m_size)
                     .About("Brush size", "Size of the brush, handed to the brush node as it is; "
                                          "stored unchecked.")},
        {"rough", Store(&S::m_rough)
                      .About("Roughness", "Roughness of the brush stroke, handed to the brush "
                                          "node as it is; stored unchecked.")},
        {"type", Store(&S::m_type)
                     .About("Brush type", "Code of the kind of brush, which the brush node "
                                          "interprets; stored unchecked.")},
        {"intensity", Store(&S::m_intensity)
                          .About("Intensity",
                                 "Strength with which the brush stroke is applied to the "
                                 "picture; stored unchecked.",
                                 Unit::Fraction)},
    };
    return table;
}

void SettingsEffectColorBrush::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // Supplies the object that the table's member pointers are applied to.
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
