#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Colour burn with one strength, stored as given. Never empty.
class KORVEL_SETTINGS_EXPORT SettingsEffectColorMixBurn : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Allocated with new and not kept here, so the caller owns the copy.
    Settings* Clone() const override { return new SettingsEffectColorMixBurn(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectColorMixBurn>& Options();

    void SetStrength(double strength) { m_strength = strength; }
    double GetStrength() const { return m_strength; }

    // The strengths exactly equal.
    bool operator==(const SettingsEffectColorMixBurn& other) const
    {
        // No tolerance is applied, so 0.1 + 0.2 differs from 0.3, and a not-a-number strength
        // differs even from itself.
        return m_strength == other.m_strength;
    }
    bool operator!=(const SettingsEffectColorMixBurn& other) const { return !(*this == other); }

private:
    double m_strength = 0.0;
};

} // namespace Korvel::Proc
