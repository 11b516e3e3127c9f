#pragma once

#include <Proc/Settings/Color.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvel::Proc
{

// Vignette: form, smoothness and aspect codes, a colour, the centre and the inner and outer
// radii, and an intensity, all stored unchecked. Compared field by field, exactly.
class KORVEL_SETTINGS_EXPORT SettingsEffectVignetteFilter : public Settings
{
public:
    // The object being read, and the colour's red, green and blue, applied with its alpha.
    struct Reading
    {
        SettingsEffectVignetteFilter& target;
        std::optional<std::string_view> r;
        std::optional<std::string_view> g;
        std::optional<std::string_view> b;
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectVignetteFilter(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsEffectVignetteFilter>& Options();

    void SetForm(int32_t form) { m_form = form; }
    void SetSmooth(int32_t smooth) { m_smooth = smooth; }
    void SetAspect(int32_t aspect) { m_aspect = aspect; }
    void SetColor(const Color& color) { m_color = color; }
    void SetParams(double x0, double y0, double ri, double re);
    void SetIntensity(float intensity) { m_intensity = intensity; }

    int32_t GetForm() const { return m_form; }
    int32_t GetSmooth() const { return m_smooth; }
    int32_t GetAspect() const { return m_aspect; }
    Color GetColor() const { return m_color; }
    double GetX0() const { return m_x0; }
    double GetY0() const { return m_y0; }
    double GetRi() const { return m_ri; }
    double GetRe() const { return m_re; }
    float GetIntensity() const { return m_intensity; }

    bool operator==(const SettingsEffectVignetteFilter& other) const;

private:
    int32_t m_form = 0;
    int32_t m_smooth = 0;
    int32_t m_aspect = 0;
    Color m_color;
    double m_x0 = 0.0;
    double m_y0 = 0.0;
    double m_ri = 0.0;
    double m_re = 0.0;
    float m_intensity = 0.f;
};

} // namespace Korvel::Proc
