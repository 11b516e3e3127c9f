/*
 * Defines the option keys of a tiled glass effect and works out its effective curve. Deserialize
 * passes the object to the table from Options, whose rows write straight into the fields without a
 * check, and SetParams fills the same fields apart from the intensity. GetCurve combines curve and
 * intensity anew on each call, so the two may be set in either order.
 */
#include <Proc/Settings/SettingsEffectGlassMosaic.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectGlassMosaic::CLASS_ID = "$$EffectGlassMosaic$$";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectGlassMosaic, NodeFamily::Artistic, "Glass mosaic",
    "Shows the frame as through a wall of curved glass tiles, repeated across and down the frame.")

const OptionTable<SettingsEffectGlassMosaic>& SettingsEffectGlassMosaic::Options()
{
    using S = SettingsEffectGlassMosaic;
    // Built on the first call and then shared; the rows hold member pointers, not values, so one
    // table serves all objects.
    static const OptionTable<S> table{
        {"angle",
         Store(&S::m_angle)
             .About("Tile angle", "Angle at which the glass tiles are turned, stored as given.")},
        {"curve",
         Store(&S::m_curve)
             .About("Curvature", "Curvature of the tiles at full intensity; lower intensities pull "
                                 "it toward 0.5.")}, // the stored curve, not GetCurve()
        {"repeatsh", Store(&S::m_repeatsHorizontal)
                         .About("Horizontal repeats", "How many tiles repeat across the frame.")},
        {"repeatsv", Store(&S::m_repeatsVertical)
                         .About("Vertical repeats", "How many tiles repeat down the frame.")},
        {"intensity", Store(&S::m_intensity)
                          .About("Intensity", "Strength of the glass look; it also scales how far "
                                              "the curvature departs from 0.5.")},
    };
    return table;
}

void SettingsEffectGlassMosaic::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsEffectGlassMosaic::SetParams(double angle, double curve, double repeatsHorizontal,
                                          double repeatsVertical)
{
    m_angle = angle;
    m_curve = curve;
    m_repeatsHorizontal = repeatsHorizontal;
    m_repeatsVertical = repeatsVertical;
}

double SettingsEffectGlassMosaic::GetCurve() const
{
    // Curve 0.9 at intensity 0.5 gives 0.5 × 0.4 + 0.5 = 0.7. An intensity above 1 carries the
    // result beyond the stored curve: at 2 it is 1.3.
    return static_cast<double>(m_intensity) * (m_curve + (-0.5)) + 0.5;
}

} // namespace Korvel::Proc
