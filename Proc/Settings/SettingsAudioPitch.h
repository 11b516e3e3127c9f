#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Pitch: a frequency factor, scaled by the intensity. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsAudioPitch : public Settings
{
public:
    static const std::string CLASS_ID;
    static constexpr Range<double> PITCH_RANGE{0.5, 2.0};
    static constexpr Range<float> INTENSITY_RANGE{0.f, 1.f};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsAudioPitch(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsAudioPitch>& Options();

    void SetPitch(double pitch);        // 0.5 .. 2, else SettingsException
    void SetIntensity(float intensity); // 0 .. 1, else EffectException

    double GetPitch() const { return m_pitch; }
    float GetIntensity() const { return m_intensity; }
    // The factor applied: intensity * (pitch - 1) + 1, so 1 (no change) at intensity 0.
    double CalculatePitch() const { return m_intensity * (m_pitch - 1.0) + 1.0; }

private:
    double m_pitch = 1.0;
    float m_intensity = 1.f;
};

} // namespace Korvel::Proc
