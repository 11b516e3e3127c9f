#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Color balance: brightness, contrast, saturation, hue, gamma, the three channel gammas and the
// gamma weight. Every value has a user scale (integer slider values, mostly -100 .. 100) and a
// filter scale (the GetFF getters). Saturation and gamma are stored on the filter scale, always
// clamped into it; the integers are stored as given and saturate when converted. Nothing here
// throws except the number conversions of Deserialize.
class KORVEL_SETTINGS_EXPORT SettingsEffectColorBalance : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectColorBalance(*this); }
    bool IsEqualTo(const Settings& other) const override;
    // Neither the luma nor the chroma part changes anything; the gamma weight plays no part.
    bool IsEmpty() const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectColorBalance>& Options();

    void SetBrightness(int32_t brightness) { m_brightness = brightness; } // -255 .. 255
    void SetContrast(int32_t contrast) { m_contrast = contrast; }         // -127 .. 127
    void SetSaturation(int saturation);       // -100 .. 0 .. 100 onto 0 .. 1 .. 3
    void SetHue(int32_t hue) { m_hue = hue; } // degrees, -180 .. 180
    void SetGamma(int gamma);                 // -100 .. 0 .. 100 onto 0.1 .. 1 .. 10
    void SetGammaRed(int32_t gammaRed) { m_gammaRed = gammaRed; }             // -100 .. 100
    void SetGammaGreen(int32_t gammaGreen) { m_gammaGreen = gammaGreen; }     // -100 .. 100
    void SetGammaBlue(int32_t gammaBlue) { m_gammaBlue = gammaBlue; }         // -100 .. 100
    void SetGammaWeight(int32_t gammaWeight) { m_gammaWeight = gammaWeight; } // 0 .. 100

    // The user scale. Saturation and gamma are converted back, truncating toward zero.
    int32_t GetBrightness() const { return m_brightness; }
    int32_t GetContrast() const { return m_contrast; }
    int GetSaturation() const;
    int32_t GetHue() const { return m_hue; }
    int GetGamma() const;
    int32_t GetGammaRed() const { return m_gammaRed; }
    int32_t GetGammaGreen() const { return m_gammaGreen; }
    int32_t GetGammaBlue() const { return m_gammaBlue; }
    int32_t GetGammaWeight() const { return m_gammaWeight; }

    // The filter scale.
    double GetFFBrightness() const;                         // -1 .. 1
    double GetFFContrast() const;                           // 0 .. 2
    double GetFFSaturation() const { return m_saturation; } // 0 .. 3
    double GetFFGamma() const { return m_gamma; }           // 0.1 .. 10
    double GetFFGammaRed() const;                           // 0.1 .. 10
    double GetFFGammaGreen() const;                         // 0.1 .. 10
    double GetFFGammaBlue() const;                          // 0.1 .. 10
    double GetFFGammaWeight() const;                        // 0 .. 1

    bool IsSaturationSet() const; // the saturation is not (almost) 1
    bool IsGammaSet() const;      // the gamma is not (almost) 1
    // Brightness, contrast, saturation, gamma or a channel gamma changes the picture.
    bool IsLumaChanged() const;
    bool IsChromaChanged() const { return m_hue != 0; }

    // Saturation and gamma almost equal, the integers exactly equal.
    bool operator==(const SettingsEffectColorBalance& other) const;
    bool operator!=(const SettingsEffectColorBalance& other) const { return !(*this == other); }

private:
    int32_t m_brightness = 0;
    int32_t m_contrast = 0;
    double m_saturation = 1.0;
    int32_t m_hue = 0;
    double m_gamma = 1.0;
    int32_t m_gammaRed = 0;
    int32_t m_gammaGreen = 0;
    int32_t m_gammaBlue = 0;
    int32_t m_gammaWeight = 0;
};

} // namespace Korvel::Proc
