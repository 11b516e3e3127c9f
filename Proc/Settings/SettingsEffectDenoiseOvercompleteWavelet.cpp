#include <Proc/Settings/SettingsEffectDenoiseOvercompleteWavelet.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectDenoiseOvercompleteWavelet::CLASS_ID =
    "EFFECT_DENOISE_OVERCOMPLETE_WAVELET";
KORVEL_REGISTER_SETTINGS(SettingsEffectDenoiseOvercompleteWavelet, NodeFamily::NoiseDenoise,
                         "Wavelet denoise",
                         "Removes noise with an overcomplete wavelet transform, to a chosen depth "
                         "and with separate strengths for brightness and colour.")

bool SettingsEffectDenoiseOvercompleteWavelet::IsEqualTo(const Settings& other) const
{
    // A different settings class makes this cast throw std::bad_cast.
    return dynamic_cast<const SettingsEffectDenoiseOvercompleteWavelet&>(other) == *this;
}

// One non-zero value is enough to count as work: depth 3 with both strengths 0 is not empty.
bool SettingsEffectDenoiseOvercompleteWavelet::IsEmpty() const
{
    return m_depth == 0 && m_lumaStrength == 0.0 && m_chromaStrength == 0.0;
}

bool SettingsEffectDenoiseOvercompleteWavelet::operator==(
    const SettingsEffectDenoiseOvercompleteWavelet& other) const
{
    return m_depth == other.m_depth && m_lumaStrength == other.m_lumaStrength &&
           m_chromaStrength == other.m_chromaStrength;
}

} // namespace Korvel::Proc
