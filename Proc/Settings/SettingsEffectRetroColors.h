#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Retro colour scheme: a scheme code that the node interprets and an intensity, stored as
// given. Never empty.
class KORVEL_SETTINGS_EXPORT SettingsEffectRetroColors : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectRetroColors(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectRetroColors>& Options();

    void SetType(int32_t type) { m_type = type; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    int32_t GetType() const { return m_type; }
    float GetIntensity() const { return m_intensity; }

    // The intensity, then the type, exactly equal.
    bool operator==(const SettingsEffectRetroColors& other) const
    {
        return m_intensity == other.m_intensity && m_type == other.m_type;
    }
    bool operator!=(const SettingsEffectRetroColors& other) const { return !(*this == other); }

private:
    int32_t m_type = 0;
    float m_intensity = 1.f;
};

} // namespace Korvel::Proc
