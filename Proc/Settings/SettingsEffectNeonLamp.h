#pragma once

#include <Proc/Settings/Color.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <optional>
#include <string_view>

namespace Korvel::Proc
{

// Neon lamp glow: an intensity, clamped to 0 .. 1, and a colour. Its option string is searched
// for "r=", "g=", "b=" and "intensity=" followed by digits, points, commas or minus signs,
// anywhere in the text, rather than read as key-value pairs; a colour read that way is opaque.
// Never empty.
class KORVEL_SETTINGS_EXPORT SettingsEffectNeonLamp : public Settings
{
public:
    // The object being read, and the red and green, applied with the blue.
    struct Reading
    {
        SettingsEffectNeonLamp& target;
        std::optional<std::string_view> r;
        std::optional<std::string_view> g;
    };

    static const std::string CLASS_ID;
    static constexpr Range<double> INTENSITY_RANGE{0.0, 1.0};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectNeonLamp(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override { return false; }
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsEffectNeonLamp>& Options();

    // Clamped into INTENSITY_RANGE; not-a-number gives 0.
    void SetIntensity(double intensity) { m_intensity = INTENSITY_RANGE.Clamp(intensity); }
    // Any colour; an option string writes only opaque ones.
    void SetColor(const Color& color) { m_color = color; }

    double GetIntensity() const { return m_intensity; }
    Color GetColor() const { return m_color; }

    // The intensity exactly, then the colour byte by byte.
    bool operator==(const SettingsEffectNeonLamp& other) const;

private:
    double m_intensity = 0.0;
    Color m_color = Color::Black();
};

} // namespace Korvel::Proc
