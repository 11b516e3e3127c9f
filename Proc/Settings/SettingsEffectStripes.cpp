/*
 * Reads the stripe settings from an option string and decides whether they would change the frame
 * at all. Deserialize passes the object to the Options table, whose entries point straight at the
 * private fields rather than at setters. IsEmpty then looks at the count and the intensity only.
 */
#include <Proc/Settings/SettingsEffectStripes.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectStripes::CLASS_ID = "$$EffectStripes$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectStripes, NodeFamily::RetroGlitch, "Stripes",
                         "Draws a number of stripes of a set depth over the frame; a count or "
                         "intensity of 0 leaves it unchanged.")

const OptionTable<SettingsEffectStripes>& SettingsEffectStripes::Options()
{
    using S = SettingsEffectStripes;
    static const OptionTable<S> table{
        {"count",
         Store(&S::m_count)
             .About("Stripe count", "Number of stripes drawn over the frame; 0 draws none.")},
        {"deep",
         Store(&S::m_deep).About("Depth", "How deep, or dark, the stripes are, stored as given.")},
        {"intensity",
         Store(&S::m_intensity)
             .About("Intensity", "Strength of the stripes; 0 leaves the frame unchanged.")},
    };
    return table;
}

void SettingsEffectStripes::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectStripes::IsEmpty() const
{
    // The depth plays no part. The count is tested for exactly 0, so a negative count is not empty
    // by itself.
    return m_count == 0 || AlmostEqual(m_intensity, 0.f);
}

} // namespace Korvel::Proc
