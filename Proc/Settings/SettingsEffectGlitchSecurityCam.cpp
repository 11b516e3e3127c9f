/*
 * Reads, checks and compares the three strengths of a security camera look. Each option row names
 * a setter, a getter and a range, and the setter checks against the same range constant, so option
 * strings and direct calls obey the same limits. The setters are independent of each other and may
 * be called in any order.
 */
#include <Proc/Settings/SettingsEffectGlitchSecurityCam.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsEffectGlitchSecurityCam::CLASS_ID = "EffectGlitchSecurityCam";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectGlitchSecurityCam, NodeFamily::RetroGlitch, "Security camera",
    "Imitates a poor security camera feed, with random and steady distortion of the picture.")

const OptionTable<SettingsEffectGlitchSecurityCam>& SettingsEffectGlitchSecurityCam::Options()
{
    using S = SettingsEffectGlitchSecurityCam;
    // The range given to Rejects and the one tested in the row's setter must stay the same
    // constant, or the table would describe limits that the setter does not keep.
    static const OptionTable<S> table{
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)
                          .Rejects(INTENSITY_RANGE)
                          .About("Intensity", "Strength of the security camera look; larger values "
                                              "show it more, and negative values are rejected.")},
        {"randDist", Set(&S::SetRandDistortion, &S::GetRandDistortion)
                         .Rejects(RAND_DISTORTION_RANGE)
                         .About("Random distortion",
                                "Amount of random distortion of the picture, from 0 (none) to 3.")},
        {"constDist",
         Set(&S::SetConstDistortion, &S::GetConstDistortion)
             .Rejects(CONST_DISTORTION_RANGE)
             .About(
                 "Steady distortion",
                 "Amount of steady, unchanging distortion of the picture, from 0 (none) to 0.5.")},
    };
    return table;
}

void SettingsEffectGlitchSecurityCam::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectGlitchSecurityCam::IsEqualTo(const Settings& other) const
{
    // Callers must pass an object of this class: for another class the reference cast throws
    // std::bad_cast.
    return dynamic_cast<const SettingsEffectGlitchSecurityCam&>(other) == *this;
}

bool SettingsEffectGlitchSecurityCam::operator==(const SettingsEffectGlitchSecurityCam& other) const
{
    // No tolerance is applied, so values that differ only by rounding make the objects unequal.
    return m_intensity == other.m_intensity && m_randDistortion == other.m_randDistortion &&
           m_constDistortion == other.m_constDistortion;
}

void SettingsEffectGlitchSecurityCam::SetIntensity(float intensity)
{
    // There is no upper limit: 0 and 50 both pass, -0.1 throws.
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, SettingsException,
                      "Invalid intensity value. Must be greater or equal 0.0");
    m_intensity = intensity;
}

void SettingsEffectGlitchSecurityCam::SetRandDistortion(float randDistortion)
{
    // Both ends belong to the interval: 3 is stored, while 3.1 throws and the earlier value stays.
    KORVEL_REQUIRE_IN(randDistortion, RAND_DISTORTION_RANGE, SettingsException,
                      "Invalid rand distortion value. Must be in the interval [0.0, 3.0]");
    m_randDistortion = randDistortion;
}

void SettingsEffectGlitchSecurityCam::SetConstDistortion(float constDistortion)
{
    // The upper end is 0.5, not 1: a value of 0.6 is refused before the field changes.
    KORVEL_REQUIRE_IN(constDistortion, CONST_DISTORTION_RANGE, SettingsException,
                      "Invalid const distortion value. Must be in the interval [0.0, 0.5]");
    m_constDistortion = constDistortion;
}

} // namespace Korvel::Proc
