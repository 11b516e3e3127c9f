/*
 * Holds the preset and intensity of a light leak, set directly or from an option string, and
 * compares them field by field.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Light leaks: a preset and an intensity, stored unchecked. Compared exactly, intensity first.
class KORVEL_SETTINGS_EXPORT SettingsEffectLightLeaks : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Allocates a full copy that the caller owns and must delete.
    Settings* Clone() const override { return new SettingsEffectLightLeaks(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectLightLeaks>& Options();

    void SetPreset(int32_t preset) { m_preset = preset; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    int32_t GetPreset() const { return m_preset; }
    float GetIntensity() const { return m_intensity; }

    bool operator==(const SettingsEffectLightLeaks& other) const
    {
        // There is no tolerance: intensities that differ in the last bit are unequal, and an
        // object whose intensity is NaN is not even equal to itself.
        return m_intensity == other.m_intensity && m_preset == other.m_preset;
    }

private:
    int32_t m_preset = 0;
    float m_intensity = 0.f;
};

} // namespace Korvel::Proc
