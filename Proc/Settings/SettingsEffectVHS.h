#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// VHS tape: a wobbling, smeared, embossed picture with an optional border. The intensity never
// goes below INTENSITY_MIN; the rest is stored as given. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectVHS : public Settings
{
public:
    static const std::string CLASS_ID;
    static constexpr float INTENSITY_MIN = 0.000001f;
    static constexpr auto INTENSITY_RANGE = Range<float>::AtLeast(INTENSITY_MIN);

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectVHS(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectVHS>& Options();

    void SetParams(double speed, double shift, double smoothness, double relief)
    {
        m_speed = speed;
        m_shift = shift;
        m_smoothness = smoothness;
        m_relief = relief;
    }
    void SetDrawBorder(bool drawBorder) { m_drawBorder = drawBorder; }
    // Raised to INTENSITY_MIN; a NaN gives INTENSITY_MIN.
    void SetIntensity(float intensity);

    double GetSpeed() const { return m_speed; }
    double GetShift() const { return m_shift; }
    double GetSmoothness() const { return m_smoothness; }
    double GetRelief() const { return m_relief; }
    bool GetDrawBorder() const { return m_drawBorder; }
    float GetIntensity() const { return m_intensity; }

private:
    double m_speed = 0.0;
    double m_shift = 0.0;
    double m_smoothness = 0.0;
    double m_relief = 0.0;
    bool m_drawBorder = false;
    float m_intensity = INTENSITY_MIN;
};

} // namespace Korvel::Proc
