#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// One-click enhancement in three independent parts: tone and contrast, white balance and
// saturation. Each part is either manual (its values apply) or automatic (an analysis function
// is handed to the processing node). Has no option string.
class KORVEL_SETTINGS_EXPORT SettingsEffectMagicEnhance : public Settings
{
public:
    // The contrast and saturation parts: manual, or automatic at one of two strengths.
    enum Force : uint32_t
    {
        Manual = 0,
        SingleForce = 1,
        DoubleForce = 2,
    };

    // Fills a table of 256 levels from a 256-bin histogram.
    using ContrastFunction = void (*)(const unsigned int* histogram, unsigned char* table);
    // A saturation factor from the two chroma histograms and an offset for each.
    using SaturationFunction = double (*)(const unsigned int* first, const unsigned int* second,
                                          int firstOffset, int secondOffset);
    // A correction for each chroma channel from its histogram.
    using WhiteBalanceFunction = void (*)(const unsigned int* first, const unsigned int* second,
                                          int& firstCorrection, int& secondCorrection);

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectMagicEnhance(*this); }
    bool IsEqualTo(const Settings& other) const override;

    // A force above DoubleForce has no analysis: std::logic_error, the force unchanged.
    void SetContrastForce(uint32_t force);
    void SetSaturationForce(uint32_t force);
    // Zero is manual, any other value automatic.
    void SetAutomaticWhiteBalance(uint32_t automatic) { m_automaticWhiteBalance = automatic; }
    // The manual values, stored as given.
    void SetBrightness(int32_t brightness) { m_brightness = brightness; }
    void SetContrast(int32_t contrast) { m_contrast = contrast; }
    void SetToneValue3(int32_t value) { m_toneValue3 = value; }
    void SetToneValue4(int32_t value) { m_toneValue4 = value; }
    void SetGamma(double gamma) { m_gamma = gamma; }
    void SetTemperature(int32_t temperature) { m_temperature = temperature; }
    void SetTint(int32_t tint) { m_tint = tint; }
    void SetSaturation(double saturation) { m_saturation = saturation; }
    void SetLastValue(int32_t value) { m_lastValue = value; }

    uint32_t GetContrastForce() const { return m_contrastForce; }
    int32_t GetBrightness() const { return m_brightness; }
    int32_t GetContrast() const { return m_contrast; }
    int32_t GetToneValue3() const { return m_toneValue3; }
    int32_t GetToneValue4() const { return m_toneValue4; }
    double GetGamma() const { return m_gamma; }
    uint32_t GetAutomaticWhiteBalance() const { return m_automaticWhiteBalance; }
    int32_t GetTemperature() const { return m_temperature; }
    int32_t GetTint() const { return m_tint; }
    uint32_t GetSaturationForce() const { return m_saturationForce; }
    double GetSaturation() const { return m_saturation; }
    int32_t GetLastValue() const { return m_lastValue; }

    // The analysis of each automatic part; null where the part is manual.
    ContrastFunction GetCustomContrast() const;
    SaturationFunction GetCustomSaturation() const;
    WhiteBalanceFunction GetCustomWhiteBalance() const;

    // Forces and the white-balance switch, then only the manual values that apply (the tone
    // group exactly, the saturation within 0.001), then the last value.
    bool operator==(const SettingsEffectMagicEnhance& other) const;
    bool operator!=(const SettingsEffectMagicEnhance& other) const { return !(*this == other); }

private:
    uint32_t m_contrastForce = Manual;
    int32_t m_brightness = 0;
    int32_t m_contrast = 0;
    int32_t m_toneValue3 = 0;
    int32_t m_toneValue4 = 0;
    double m_gamma = 1.0;
    uint32_t m_automaticWhiteBalance = 0;
    int32_t m_temperature = 0;
    int32_t m_tint = 0;
    uint32_t m_saturationForce = Manual;
    double m_saturation = 1.0;
    int32_t m_lastValue = 0;
};

} // namespace Korvel::Proc
