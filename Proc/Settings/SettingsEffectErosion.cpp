#include <Proc/Settings/SettingsEffectErosion.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectErosion::CLASS_ID = "$$EffectErosion$$";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectErosion, NodeFamily::Artistic, "Erosion",
    "Shrinks or grows the bright areas of the frame over a radius, by erosion or dilation.")

const OptionTable<SettingsEffectErosion>& SettingsEffectErosion::Options()
{
    using S = SettingsEffectErosion;
    static const OptionTable<S> table{
        {"mode",
         Store(&S::m_mode) // any integer code, unchecked
             .Choices({{S::Erode, "erode"}, {S::Dilate, "dilate"}})
             .About("Mode", "Whether bright areas are worn away (erode) or spread out (dilate).")},
        {"radius",
         Store(&S::m_radius)
             .About("Radius", "How far the erosion or dilation reaches around each pixel.",
                    Unit::Pixels)},
    };
    return table;
}

void SettingsEffectErosion::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

// Takes the radius first, and replaces both values at once.
void SettingsEffectErosion::SetParams(double radius, Types mode)
{
    m_radius = radius;
    m_mode = mode;
}

} // namespace Korvel::Proc
