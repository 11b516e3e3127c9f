#include <Proc/Settings/SettingsEffectDenoiseDCT.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectDenoiseDCT::CLASS_ID = "EFFECT_DENOISE_DCT";
KORVEL_REGISTER_SETTINGS(SettingsEffectDenoiseDCT, NodeFamily::NoiseDenoise, "DCT denoise",
                         "Removes noise by filtering overlapping square blocks of the frame in the "
                         "frequency domain, with a chosen noise strength.")

bool SettingsEffectDenoiseDCT::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectDenoiseDCT&>(other) == *this;
}

// Being empty does not imply being equal: sigma 0 with overlap 7 differs from sigma 0 with overlap
// 5.
bool SettingsEffectDenoiseDCT::operator==(const SettingsEffectDenoiseDCT& other) const
{
    return m_sigma == other.m_sigma && m_overlap == other.m_overlap &&
           m_blockSizeExponent == other.m_blockSizeExponent;
}

} // namespace Korvel::Proc
