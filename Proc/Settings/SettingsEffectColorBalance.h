#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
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
    // Saturation and gamma as the user gives them; values outside go to the nearest end.
    static constexpr Range<int> USER_RANGE{-100, 100};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectColorBalance(*this); }
    bool IsEqualTo(const Settings& other) const override;
    // Neither the luma nor the chroma part changes anything; the gamma weight plays no part.
    bool IsEmpty() const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectColorBalance>& Options();

    // The integers are stored as given. Their filter-scale maps are linear over brightness
    // -255 .. 255, contrast -127 .. 127, the channel gammas -100 .. 100 and the weight 0 .. 100,
    // and saturate outside; the hue is in degrees, -180 .. 180.
    void SetBrightness(int32_t brightness) { m_brightness = brightness; }
    void SetContrast(int32_t contrast) { m_contrast = contrast; }
    // -100 .. 0 .. 100 onto the filter's 0 .. 1 .. 3; clamped, never throws.
    void SetSaturation(int saturation);
    void SetHue(int32_t hue) { m_hue = hue; }
    // -100 .. 0 .. 100 onto the filter's 0.1 .. 1 .. 10; clamped, never throws.
    void SetGamma(int gamma);
    void SetGammaRed(int32_t gammaRed) { m_gammaRed = gammaRed; }
    void SetGammaGreen(int32_t gammaGreen) { m_gammaGreen = gammaGreen; }
    void SetGammaBlue(int32_t gammaBlue) { m_gammaBlue = gammaBlue; }
    void SetGammaWeight(int32_t gammaWeight) { m_gammaWeight = gammaWeight; }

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

    // The filter scale: brightness -1 .. 1, contrast 0 .. 2, saturation 0 .. 3, the gammas
    // 0.1 .. 10, the weight 0 .. 1.
    double GetFFBrightness() const;
    double GetFFContrast() const;
    double GetFFSaturation() const { return m_saturation; }
    double GetFFGamma() const { return m_gamma; }
    double GetFFGammaRed() const;
    double GetFFGammaGreen() const;
    double GetFFGammaBlue() const;
    double GetFFGammaWeight() const;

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
