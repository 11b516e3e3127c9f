#include <Proc/Settings/SettingsEffectGlitchSecurityCam.h>

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsEffectGlitchSecurityCam::CLASS_ID = "EffectGlitchSecurityCam";
KORVEL_REGISTER_SETTINGS(SettingsEffectGlitchSecurityCam)

const OptionTable<SettingsEffectGlitchSecurityCam>& SettingsEffectGlitchSecurityCam::Options()
{
    using S = SettingsEffectGlitchSecurityCam;
    static const OptionTable<S> table{
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)},
        {"randDist", Set(&S::SetRandDistortion, &S::GetRandDistortion)},
        {"constDist", Set(&S::SetConstDistortion, &S::GetConstDistortion)},
    };
    return table;
}

void SettingsEffectGlitchSecurityCam::Deserialize(const std::string& options)
{
    Options().Deserialize(*this, options);
}

bool SettingsEffectGlitchSecurityCam::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectGlitchSecurityCam&>(other) == *this;
}

bool SettingsEffectGlitchSecurityCam::operator==(const SettingsEffectGlitchSecurityCam& other) const
{
    return m_intensity == other.m_intensity && m_randDistortion == other.m_randDistortion &&
           m_constDistortion == other.m_constDistortion;
}

void SettingsEffectGlitchSecurityCam::SetIntensity(float intensity)
{
    KORVEL_REQUIRE(intensity >= 0.f, SettingsException,
                   "Invalid intensity value. Must be greater or equal 0.0");
    m_intensity = intensity;
}

void SettingsEffectGlitchSecurityCam::SetRandDistortion(float randDistortion)
{
    KORVEL_REQUIRE_RANGE(randDistortion, 0.f, 3.f, SettingsException,
                         "Invalid rand distortion value. Must be in the interval [0.0, 3.0]");
    m_randDistortion = randDistortion;
}

void SettingsEffectGlitchSecurityCam::SetConstDistortion(float constDistortion)
{
    KORVEL_REQUIRE_RANGE(constDistortion, 0.f, 0.5f, SettingsException,
                         "Invalid const distortion value. Must be in the interval [0.0, 0.5]");
    m_constDistortion = constDistortion;
}

} // namespace Korvel::Proc
