#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvel::Proc
{

// Colour selection: the colour to select, an angle, noise, harshness and transparency of the
// selection, and an intensity, all stored as given. Never empty; not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectColorSelect : public Settings
{
public:
    // The red and green texts, kept until blue decides whether the colour changes.
    struct Reading
    {
        SettingsEffectColorSelect& target;
        std::optional<std::string_view> red;
        std::optional<std::string_view> green;
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectColorSelect(*this); }
    // The colour changes only when "r", "g" and "b" are all given; each keeps the low 8 bits of
    // its integer.
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsEffectColorSelect>& Options();

    void SetParams(int32_t angle, double noise, double harshness, double transparency);
    void SetColor(uint8_t red, uint8_t green, uint8_t blue);
    void SetIntensity(float intensity) { m_intensity = intensity; }

    int32_t GetAngle() const { return m_angle; }
    double GetNoise() const { return m_noise; }
    double GetHarshness() const { return m_harshness; }
    double GetTransparency() const { return m_transparency; }
    uint8_t GetColorRed() const { return m_colorRed; }
    uint8_t GetColorGreen() const { return m_colorGreen; }
    uint8_t GetColorBlue() const { return m_colorBlue; }
    float GetIntensity() const { return m_intensity; }

private:
    int32_t m_angle = 0;
    double m_noise = 0.0;
    double m_harshness = 0.0;
    double m_transparency = 0.0;
    uint8_t m_colorRed = 0;
    uint8_t m_colorGreen = 0;
    uint8_t m_colorBlue = 0;
    float m_intensity = 1.f;
};

} // namespace Korvel::Proc
