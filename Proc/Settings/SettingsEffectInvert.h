/*
 * Carries one colour inversion strength, which callers set directly or through an option string.
 * Neither way checks the range, so code that reads the value must cope with negative numbers and
 * numbers above 1.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Colour inversion with an intensity, stored as given. Never empty.
class KORVEL_SETTINGS_EXPORT SettingsEffectInvert : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The caller owns the returned copy and must delete it.
    Settings* Clone() const override { return new SettingsEffectInvert(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectInvert>& Options();

    void SetIntensity(float intensity) { m_intensity = intensity; }
    float GetIntensity() const { return m_intensity; }

    // The intensities exactly equal.
    bool operator==(const SettingsEffectInvert& other) const
    {
        // A NaN intensity makes an object unequal even to itself.
        return m_intensity == other.m_intensity;
    }
    bool operator!=(const SettingsEffectInvert& other) const { return !(*this == other); }

private:
    float m_intensity = 1.f;
};

} // namespace Korvel::Proc
