/*
 * Holds the three numbers of a vertigo effect, which start at zero and are filled by the setters
 * or from an option string.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Vertigo: a scale, a speed and an intensity. Never empty; not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectVertigo : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectVertigo(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectVertigo>& Options();

    // The option table writes these two fields directly, so a check added here would not cover
    // values from an option string. SetIntensity differs: its table row calls it.
    void SetParams(double scale, double speed)
    {
        m_scale = scale;
        m_speed = speed;
    }
    void SetIntensity(double intensity) { m_intensity = intensity; }

    double GetScale() const { return m_scale; }
    double GetSpeed() const { return m_speed; }
    double GetIntensity() const { return m_intensity; }

private:
    double m_scale = 0.0;
    double m_speed = 0.0;
    double m_intensity = 0.0;
};

} // namespace Korvel::Proc
