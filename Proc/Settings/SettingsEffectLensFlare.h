/*
 * Holds the two values of a lens flare, which arrive either through the setters or through
 * Deserialize and are read back unchanged.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Lens flare: a preset and an intensity, stored unchecked. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectLensFlare : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The copy carries both values and belongs to the caller, who must delete it.
    Settings* Clone() const override { return new SettingsEffectLensFlare(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectLensFlare>& Options();

    void SetPreset(int32_t preset) { m_preset = preset; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    int32_t GetPreset() const { return m_preset; }
    float GetIntensity() const { return m_intensity; }

private:
    int32_t m_preset = 0;
    // Zero until set, so choosing a preset alone leaves the strength at 0.
    float m_intensity = 0.f;
};

} // namespace Korvel::Proc
