#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Glass mosaic: tile angle, curve, repeats in each direction and intensity, stored unchecked.
// Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectGlassMosaic : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectGlassMosaic(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectGlassMosaic>& Options();

    void SetParams(double angle, double curve, double repeatsHorizontal, double repeatsVertical);
    void SetIntensity(float intensity) { m_intensity = intensity; }

    double GetAngle() const { return m_angle; }
    // The curve the node uses: the stored curve pulled toward 0.5 as the intensity falls,
    // intensity × (curve - 0.5) + 0.5.
    double GetCurve() const;
    // The curve as stored.
    double GetStoredCurve() const { return m_curve; }
    double GetRepeatsHorizontal() const { return m_repeatsHorizontal; }
    double GetRepeatsVertical() const { return m_repeatsVertical; }
    float GetIntensity() const { return m_intensity; }

private:
    double m_angle = 0.0;
    double m_curve = 0.0;
    double m_repeatsHorizontal = 0.0;
    double m_repeatsVertical = 0.0;
    float m_intensity = 0.f;
};

} // namespace Korvel::Proc
