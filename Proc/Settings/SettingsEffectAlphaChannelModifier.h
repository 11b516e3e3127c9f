#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <optional>
#include <string_view>

namespace Korvel::Proc
{

// The alpha channel raised to a power and multiplied by a factor. The setters store any value;
// an option string must leave a power scale of at least 0. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectAlphaChannelModifier : public Settings
{
public:
    // The object being read and the texts of its two keys, applied in order after reading.
    struct Reading
    {
        SettingsEffectAlphaChannelModifier& target;
        std::optional<std::string_view> powerScale;
        std::optional<std::string_view> additionalMultiplier;
    };

    static const std::string CLASS_ID;
    static constexpr auto POWER_SCALE_RANGE = Range<double>::AtLeast(0.0);

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectAlphaChannelModifier(*this); }
    // After "power_scale" is stored, a power scale outside POWER_SCALE_RANGE (whether just read
    // or set before) throws SettingsException; the value stays stored and "additional_multiplier"
    // is not read.
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsEffectAlphaChannelModifier>& Options();

    void SetPowerScale(double powerScale) { m_powerScale = powerScale; }
    void SetAdditionalMultiplier(double multiplier) { m_additionalMultiplier = multiplier; }

    double GetPowerScale() const { return m_powerScale; }
    double GetAdditionalMultiplier() const { return m_additionalMultiplier; }

private:
    double m_powerScale = 0.0;
    double m_additionalMultiplier = 0.0;
};

} // namespace Korvel::Proc
