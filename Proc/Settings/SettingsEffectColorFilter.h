#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Colour filter: a preset and a filter code that the node interprets, a filter colour, a factor
// and an intensity, all stored as given. Never empty.
class KORVEL_SETTINGS_EXPORT SettingsEffectColorFilter : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectColorFilter(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectColorFilter>& Options();

    void SetPreset(int32_t preset) { m_preset = preset; }
    void SetFilter(int32_t filter) { m_filter = filter; }
    void SetColor(float r, float g, float b);
    void SetFactor(float factor) { m_factor = factor; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    int32_t GetPreset() const { return m_preset; }
    int32_t GetFilter() const { return m_filter; }
    float GetR() const { return m_r; }
    float GetG() const { return m_g; }
    float GetB() const { return m_b; }
    float GetFactor() const { return m_factor; }
    float GetIntensity() const { return m_intensity; }

    // Every value exactly equal.
    bool operator==(const SettingsEffectColorFilter& other) const;
    bool operator!=(const SettingsEffectColorFilter& other) const { return !(*this == other); }

private:
    int32_t m_preset = 0;
    int32_t m_filter = 0;
    float m_r = 0.f;
    float m_g = 0.f;
    float m_b = 0.f;
    float m_factor = 0.f;
    float m_intensity = 1.f;
};

} // namespace Korvel::Proc
