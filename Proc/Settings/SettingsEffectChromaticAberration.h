/*
 * Holds one strength value, set from code by SetIntensity or from option text by Deserialize.
 * IsEqualTo works on the base type and hands over to operator==; IsEmpty is not overridden, so the
 * base class decides it.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Chromatic aberration: an intensity, stored unchecked and compared exactly.
class KORVEL_SETTINGS_EXPORT SettingsEffectChromaticAberration : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectChromaticAberration(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectChromaticAberration>& Options();

    void SetIntensity(float intensity) { m_intensity = intensity; }

    float GetIntensity() const { return m_intensity; }

    bool operator==(const SettingsEffectChromaticAberration& other) const
    {
        // Not-a-number is unequal even to itself, so a copy holding it does not compare equal.
        return m_intensity == other.m_intensity;
    }

private:
    float m_intensity = 0.f;
};

} // namespace Korvel::Proc
