#pragma once

#include <Proc/Settings/Color.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <optional>
#include <string_view>

namespace Korvel::Proc
{

// Colour exchange: a colour and an intensity. Never empty; not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectColorMixExchange : public Settings
{
public:
    // The component texts, applied together once the string is read.
    struct Reading
    {
        SettingsEffectColorMixExchange& target;
        std::optional<std::string_view> red;
        std::optional<std::string_view> green;
        std::optional<std::string_view> blue;
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectColorMixExchange(*this); }
    // Any non-empty string replaces the whole colour: each component given keeps the low 8 bits
    // of its integer, each one missing becomes 0, and alpha becomes 0.
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsEffectColorMixExchange>& Options();

    void SetColor(const Color& color) { m_color = color; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    const Color& GetColor() const { return m_color; }
    float GetIntensity() const { return m_intensity; }
    // The colour's red, green and blue scaled by the intensity (single precision), truncated
    // toward zero and limited to 0 .. 255; alpha 0.
    Color GetExchangeColor() const;

private:
    Color m_color;
    float m_intensity = 1.f;
};

} // namespace Korvel::Proc
