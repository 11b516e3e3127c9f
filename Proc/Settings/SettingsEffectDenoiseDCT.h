#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Block-DCT denoiser: the noise strength (sigma), the overlap, and the block size as a power of
// two. Empty when sigma is exactly 0 or the exponent is 0. Reads no option string.
class KORVEL_SETTINGS_EXPORT SettingsEffectDenoiseDCT : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectDenoiseDCT(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override { return m_blockSizeExponent == 0 || m_sigma == 0.0; }

    void SetSigma(double sigma) { m_sigma = sigma; }
    void SetOverlap(int32_t overlap) { m_overlap = overlap; }
    void SetBlockSizeExponent(int32_t exponent) { m_blockSizeExponent = exponent; }

    double GetSigma() const { return m_sigma; }
    int32_t GetOverlap() const { return m_overlap; }
    int32_t GetBlockSizeExponent() const { return m_blockSizeExponent; }

    bool operator==(const SettingsEffectDenoiseDCT& other) const;

private:
    double m_sigma = 0.0;
    int32_t m_overlap = 7;
    int32_t m_blockSizeExponent = 3;
};

} // namespace Korvel::Proc
