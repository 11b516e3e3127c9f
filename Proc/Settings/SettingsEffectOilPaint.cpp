/*
 * Keeps the brush radius and intensity of an oil-paint look, filled from an option string through
 * a shared table. Emptiness and equality follow different rules: the first asks whether the effect
 * would leave the frame unchanged, the second whether the stored values match.
 */
#include <Proc/Settings/SettingsEffectOilPaint.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectOilPaint::CLASS_ID = "EFFECT_OIL_PAINT";
KORVEL_REGISTER_SETTINGS(SettingsEffectOilPaint, NodeFamily::Artistic, "Oil paint",
                         "Repaints the frame in patches of flat colour, like brush strokes of oil "
                         "paint, over a chosen radius.")

const OptionTable<SettingsEffectOilPaint>& SettingsEffectOilPaint::Options()
{
    using S = SettingsEffectOilPaint;
    static const OptionTable<S> table{
        {"radius", Store(&S::m_radius)
                       .About("Brush radius",
                              "Size of the area each stroke gathers its colour from; 0 leaves the "
                              "frame unchanged.",
                              Unit::Pixels)},
        {"intensity",
         Store(&S::m_intensity)
             .About("Intensity", "Strength of the paint look; 0 leaves the frame unchanged.")},
    };
    return table;
}

void SettingsEffectOilPaint::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectOilPaint::IsEqualTo(const Settings& other) const
{
    // Settings of another class throw std::bad_cast here.
    return dynamic_cast<const SettingsEffectOilPaint&>(other) == *this;
}

bool SettingsEffectOilPaint::IsEmpty() const
{
    // Either value alone is enough. The intensity is tested with a tolerance here but exactly in
    // operator==, so two empty objects can be unequal: radius 0 with intensity 0.5, and radius 5
    // with intensity 0.
    return m_radius == 0 || AlmostEqual(m_intensity, 0.f);
}

bool SettingsEffectOilPaint::operator==(const SettingsEffectOilPaint& other) const
{
    return m_intensity == other.m_intensity && m_radius == other.m_radius;
}

} // namespace Korvel::Proc
