/*
 * Reads the video-tape settings from an option string and keeps the intensity above zero.
 * Deserialize passes the object to the Options table, which writes speed, relief, smoothness and
 * shift directly into their fields. Only the intensity goes through a setter, where its range is
 * applied.
 */
#include <Proc/Settings/SettingsEffectVHS.h>

#include <Proc/Settings/Registration.h>

#include <algorithm>

namespace Korvel::Proc
{

const std::string SettingsEffectVHS::CLASS_ID = "$$EffectVHS$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectVHS, NodeFamily::RetroGlitch, "VHS tape",
                         "Makes the frame look like a played-back video tape, with shifting, "
                         "softened and embossed picture lines.")

const OptionTable<SettingsEffectVHS>& SettingsEffectVHS::Options()
{
    using S = SettingsEffectVHS;
    // The border has no key.
    static const OptionTable<S> table{
        {"speed",
         Store(&S::m_speed)
             .About("Speed",
                    "How fast the tape disturbances move through the picture, stored as given.")},
        {"relief",
         Store(&S::m_relief)
             .About("Relief",
                    "How strongly the disturbed lines stand out in relief, stored as given.")},
        {"smoothness",
         Store(&S::m_smoothness)
             .About("Smoothness", "How soft the tape disturbances are, stored as given.")},
        {"shift",
         Store(&S::m_shift)
             .About("Shift", "How far picture lines are shifted sideways, stored as given.")},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)
                          .Clamps(INTENSITY_RANGE)
                          .About("Intensity", "Strength of the tape look; values below 0.000001, "
                                              "and NaN, are raised to 0.000001.")},
    };
    // Built once, on the first call, and shared by all objects.
    return table;
}

void SettingsEffectVHS::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

// Option strings and direct callers both arrive here, so neither can store an intensity below the
// floor: 0 becomes 0.000001, while 0.5 is far above it.
void SettingsEffectVHS::SetIntensity(float intensity)
{
    m_intensity = INTENSITY_RANGE.Clamp(intensity); // a NaN gives the floor
}

} // namespace Korvel::Proc
