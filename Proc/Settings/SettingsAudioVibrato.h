/*
 * Holds a vibrato's two values, changed only through range-checking setters or an option string
 * that uses them. A new object starts with values inside both ranges, so it is valid before any
 * setter is called.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Vibrato: modulation frequency and intensity. Compared exactly.
class KORVEL_SETTINGS_EXPORT SettingsAudioVibrato : public Settings
{
public:
    static const std::string CLASS_ID;
    static constexpr Range<float> FREQUENCY_RANGE{0.1f, 20000.f};
    static constexpr Range<float> INTENSITY_RANGE{0.f, 1.f};

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The copy is allocated with new and handed over as a plain pointer, so the caller owns it.
    Settings* Clone() const override { return new SettingsAudioVibrato(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsAudioVibrato>& Options();

    // Values outside their range throw EffectException.
    void SetFrequency(float frequency);
    void SetIntensity(float intensity);

    float GetFrequency() const { return m_frequency; }
    float GetIntensity() const { return m_intensity; }

private:
    // A default set here bypasses SetFrequency, so it must be kept within FREQUENCY_RANGE by hand.
    float m_frequency = 5.f;
    float m_intensity = 1.f;
};

} // namespace Korvel::Proc
