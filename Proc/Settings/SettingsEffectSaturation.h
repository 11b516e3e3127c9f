#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Plain saturation, stored as given; 1 leaves the colours as they are. Never empty.
class KORVEL_SETTINGS_EXPORT SettingsEffectSaturation : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Ownership of the new object passes to the caller.
    Settings* Clone() const override { return new SettingsEffectSaturation(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectSaturation>& Options();

    void SetSaturation(double saturation) { m_saturation = saturation; }
    double GetSaturation() const { return m_saturation; }

    // Exactly equal.
    bool operator==(const SettingsEffectSaturation& other) const
    {
        // No tolerance is applied: 0.1 + 0.2 and 0.3 differ, and a NaN differs even from itself.
        return m_saturation == other.m_saturation;
    }
    bool operator!=(const SettingsEffectSaturation& other) const { return !(*this == other); }

private:
    // Starts at the neutral factor, so an object that was never set does not drain the colours.
    double m_saturation = 1.0;
};

} // namespace Korvel::Proc
