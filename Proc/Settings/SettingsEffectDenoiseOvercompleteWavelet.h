/*
 * Carries three independent numbers from the setters to whoever reads them, with no range check on
 * the way. Copying, comparing and the emptiness test all work on these same numbers. No order of
 * calls is needed, since no setter touches another's value.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Overcomplete-wavelet denoiser: depth, luma and chroma strengths. Empty when all three are 0.
// Reads no option string.
class KORVEL_SETTINGS_EXPORT SettingsEffectDenoiseOvercompleteWavelet : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Allocated with new, so the caller has to release the copy.
    Settings* Clone() const override { return new SettingsEffectDenoiseOvercompleteWavelet(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override;

    // A negative depth is kept as given and counts as non-empty.
    void SetDepth(int32_t depth) { m_depth = depth; }
    void SetLumaStrength(double strength) { m_lumaStrength = strength; }
    void SetChromaStrength(double strength) { m_chromaStrength = strength; }

    int32_t GetDepth() const { return m_depth; }
    double GetLumaStrength() const { return m_lumaStrength; }
    double GetChromaStrength() const { return m_chromaStrength; }

    bool operator==(const SettingsEffectDenoiseOvercompleteWavelet& other) const;

private:
    // With these defaults a new object is empty until a setter receives a non-zero value.
    int32_t m_depth = 0;
    double m_lumaStrength = 0.0;
    double m_chromaStrength = 0.0;
};

} // namespace Korvel::Proc
