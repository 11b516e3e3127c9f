#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Diffusion: a level, a probability and an intensity, stored unchecked. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectDiffuse : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The caller owns the new copy.
    Settings* Clone() const override { return new SettingsEffectDiffuse(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectDiffuse>& Options();

    // Replaces level and probability together and does not touch the intensity.
    void SetParams(double level, double probability);
    void SetIntensity(float intensity) { m_intensity = intensity; }

    double GetLevel() const { return m_level; }
    double GetProbability() const { return m_probability; }
    float GetIntensity() const { return m_intensity; }

private:
    double m_level = 0.0;
    double m_probability = 0.0;
    float m_intensity = 0.f;
};

} // namespace Korvel::Proc
