/*
 * Carries the scale of a directional blur, 0 until it is set directly or read from an option
 * string.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Directional motion blur: a scale, stored unchecked. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectMotionBlur : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Allocated with new and returned as a raw pointer, so whoever receives the copy has to delete
    // it.
    Settings* Clone() const override { return new SettingsEffectMotionBlur(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectMotionBlur>& Options();

    void SetScale(double scale) { m_scale = scale; }

    double GetScale() const { return m_scale; }

private:
    double m_scale = 0.0;
};

} // namespace Korvel::Proc
