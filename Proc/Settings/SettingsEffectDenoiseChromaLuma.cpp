#include <Proc/Settings/SettingsEffectDenoiseChromaLuma.h>

#include <Proc/Settings/Registration.h>

#include <cmath>

namespace Korvel::Proc
{

const std::string SettingsEffectDenoiseChromaLuma::CLASS_ID = "EFFECT_DENOISE_CHROMA_LUMA";
KORVEL_REGISTER_SETTINGS(SettingsEffectDenoiseChromaLuma, NodeFamily::NoiseDenoise,
                         "Luma and chroma denoise",
                         "Removes noise across space and time, with separate spatial and temporal "
                         "strengths for brightness and colour.")

namespace
{
// The bound is strict: 4.0 and 4.000005 match, 4.0 and 4.00002 do not. NaN matches nothing, itself
// included.
bool Close(double a, double b)
{
    return std::fabs(a - b) < SettingsEffectDenoiseChromaLuma::TOLERANCE;
}
} // namespace

// Throws std::bad_cast when other is a different settings class.
bool SettingsEffectDenoiseChromaLuma::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectDenoiseChromaLuma&>(other) == *this;
}

bool SettingsEffectDenoiseChromaLuma::IsEmpty() const
{
    // The temporal strengths play no part.
    return m_lumaSpatial == 0.0 && m_chromaSpatial == 0.0;
}

bool SettingsEffectDenoiseChromaLuma::operator==(const SettingsEffectDenoiseChromaLuma& other) const
{
    return Close(m_lumaSpatial, other.m_lumaSpatial) &&
           Close(m_chromaSpatial, other.m_chromaSpatial) &&
           Close(m_lumaTemporal, other.m_lumaTemporal) &&
           Close(m_chromaTemporal, other.m_chromaTemporal);
}

} // namespace Korvel::Proc
