/*
 * Reads, checks and compares the single strength value of a compression glitch. The option row
 * goes through SetIntensity, so a value from an option string meets the same check as one set
 * directly. Equality compares the stored value exactly, while the test for emptiness allows a
 * tolerance.
 */
#include <Proc/Settings/SettingsEffectGlitchMpeg.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsEffectGlitchMpeg::CLASS_ID = "EffectGlitchMpeg";
KORVEL_REGISTER_SETTINGS(SettingsEffectGlitchMpeg, NodeFamily::RetroGlitch, "Compression glitch",
                         "Imitates the blocky smears of damaged digitally compressed video; an "
                         "intensity of 0 leaves the frame unchanged.")

const OptionTable<SettingsEffectGlitchMpeg>& SettingsEffectGlitchMpeg::Options()
{
    using S = SettingsEffectGlitchMpeg;
    static const OptionTable<S> table{
        {"intensity",
         Set(&S::SetIntensity, &S::GetIntensity)
             .Rejects(INTENSITY_RANGE)
             .About("Intensity", "Strength of the glitch: 0 turns it off and larger values damage "
                                 "the picture more; negative values are rejected.")},
    };
    return table;
}

void SettingsEffectGlitchMpeg::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectGlitchMpeg::IsEqualTo(const Settings& other) const
{
    // The reference cast throws std::bad_cast if other is of another class; it does not return
    // false.
    return dynamic_cast<const SettingsEffectGlitchMpeg&>(other) == *this;
}

bool SettingsEffectGlitchMpeg::IsEmpty() const
{
    // Through the tolerance, a tiny non-zero intensity can count as empty and still differ from 0
    // under operator==.
    return AlmostEqual(m_intensity, 0.f);
}

bool SettingsEffectGlitchMpeg::operator==(const SettingsEffectGlitchMpeg& other) const
{
    return m_intensity == other.m_intensity;
}

void SettingsEffectGlitchMpeg::SetIntensity(float intensity)
{
    // Checked before the assignment, so a rejected value leaves the old intensity.
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, SettingsException,
                      "Invalid intensity value. Must be greater or equal 0.0");
    m_intensity = intensity;
}

} // namespace Korvel::Proc
