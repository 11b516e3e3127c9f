#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Pop art: the frame tiled vertically and horizontally, each tile posterized to a number of
// levels and recoloured by saturation, hue, offset and scale; an invert flag, a resize value
// and an intensity. All stored as given. Never empty.
class KORVEL_SETTINGS_EXPORT SettingsEffectPopArt : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectPopArt(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectPopArt>& Options();

    // One amount for both directions.
    void SetParams(int amount, int levels, double saturation, double hue, double offset,
                   double scale);
    void SetSaturation(double saturation) { m_saturation = saturation; }
    void SetHue(double hue) { m_hue = hue; }
    void SetOffset(double offset) { m_offset = offset; }
    void SetScale(double scale) { m_scale = scale; }
    void SetLevels(int levels) { m_levels = levels; }
    void SetAmountVertical(int amount) { m_amountVertical = amount; }
    void SetAmountHorizontal(int amount) { m_amountHorizontal = amount; }
    void SetInvert(bool invert) { m_invert = invert; }
    void SetIntensity(float intensity) { m_intensity = intensity; }
    void SetResize(int32_t resize) { m_resize = resize; }

    double GetSaturation() const { return m_saturation; }
    double GetHue() const { return m_hue; }
    double GetOffset() const { return m_offset; }
    double GetScale() const { return m_scale; }
    // The levels the node uses: the stored levels scaled by the intensity, truncated, and at
    // least 2 (anything less gives 1).
    int GetLevels() const;
    // The levels as stored.
    int GetRawLevels() const { return m_levels; }
    int GetAmountVertical() const { return m_amountVertical; }
    int GetAmountHorizontal() const { return m_amountHorizontal; }
    bool GetInvert() const { return m_invert; }
    float GetIntensity() const { return m_intensity; }
    int32_t GetResize() const { return m_resize; }

    // All ten values exactly equal.
    bool operator==(const SettingsEffectPopArt& other) const;
    bool operator!=(const SettingsEffectPopArt& other) const { return !(*this == other); }

private:
    double m_saturation = 0.0;
    double m_hue = 0.0;
    double m_offset = 0.0;
    double m_scale = 0.0;
    int32_t m_levels = 0;
    int32_t m_amountVertical = 0;
    int32_t m_amountHorizontal = 0;
    bool m_invert = false;
    float m_intensity = 1.f;
    int32_t m_resize = 0;
};

} // namespace Korvel::Proc
