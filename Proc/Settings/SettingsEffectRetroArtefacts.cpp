#include <Proc/Settings/SettingsEffectRetroArtefacts.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectRetroArtefacts::CLASS_ID = "$$Effect_Retro_Artefacts$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectRetroArtefacts, NodeFamily::RetroGlitch, "Old film",
                         "Makes the frame look like aged film, with shaking, dark corners, grain, "
                         "scratches and a roller track.")

const OptionTable<SettingsEffectRetroArtefacts>& SettingsEffectRetroArtefacts::Options()
{
    using S = SettingsEffectRetroArtefacts;
    // Unlike the library's usual flags, these two are on only for exactly 1 (2 is off).
    static const OptionTable<S> table{
        {"shake", Flag(&S::m_shake, 1, true)
                      .About("Shake", "When on, the picture shakes as in a worn projector; only 1 "
                                      "turns it on, any other number off.")},
        {"vignetting", Flag(&S::m_vignetting, 1, true)
                           .About("Vignetting", "When on, the corners of the picture are darkened; "
                                                "only 1 turns it on, any other number off.")},
        {"grain",
         Store(&S::m_grain).About("Grain", "Amount of film grain added, stored as given.")},
        {"scratches",
         Store(&S::m_scratches)
             .About("Scratches", "Amount of scratches drawn over the picture, stored as given.")},
        {"rollerTrack",
         Store(&S::m_rollerTrack)
             .About("Roller track",
                    "Strength of the track left by the film rollers, stored as given.")},
        {"intensity",
         Store(&S::m_intensity)
             .About("Intensity", "Strength of the old-film look as a whole, stored as given.")},
    };
    return table;
}

void SettingsEffectRetroArtefacts::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectRetroArtefacts::IsEqualTo(const Settings& other) const
{
    // Another settings type makes this cast throw std::bad_cast.
    return dynamic_cast<const SettingsEffectRetroArtefacts&>(other) == *this;
}

bool SettingsEffectRetroArtefacts::operator==(const SettingsEffectRetroArtefacts& other) const
{
    // Intensity is compared without a tolerance, so a NaN there makes an object unequal even to
    // its own copy.
    return m_shake == other.m_shake && m_vignetting == other.m_vignetting &&
           m_grain == other.m_grain && m_scratches == other.m_scratches &&
           m_rollerTrack == other.m_rollerTrack && m_intensity == other.m_intensity;
}

} // namespace Korvel::Proc
