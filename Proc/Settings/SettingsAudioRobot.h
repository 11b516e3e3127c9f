#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>
#include <Proc/Settings/SettingsAudioPitch.h>

namespace Korvel::Proc
{

// Robot voice: a whole pitch effect, a level and intensity. The option string gives the pitch's
// keys and the robot's in one string; "intensity" sets both intensities. Compared through
// operator== only; IsEqualTo is not implemented.
class KORVEL_SETTINGS_EXPORT SettingsAudioRobot : public Settings
{
public:
    static const std::string CLASS_ID;
    static constexpr Range<double> LEVEL_RANGE{0.0, 1.0};
    static constexpr Range<float> INTENSITY_RANGE{0.f, 1.f};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsAudioRobot(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsAudioRobot>& Options();

    void SetLevel(double level);        // 0 .. 1, else SettingsException
    void SetIntensity(float intensity); // 0 .. 1, else EffectException; the pitch's is kept

    const SettingsAudioPitch& GetPitch() const { return m_pitch; }
    SettingsAudioPitch& GetPitch() { return m_pitch; }
    double GetLevel() const { return m_level; }
    float GetIntensity() const { return m_intensity; }

    // The pitch's pitch and intensity exactly, level and intensity approximately.
    bool operator==(const SettingsAudioRobot& other) const;
    bool operator!=(const SettingsAudioRobot& other) const { return !(*this == other); }

private:
    SettingsAudioPitch m_pitch;
    double m_level = 0.5;
    float m_intensity = 1.f;
};

} // namespace Korvel::Proc
