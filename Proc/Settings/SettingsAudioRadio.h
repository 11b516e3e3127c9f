#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>
#include <Proc/Settings/SettingsAudioEqualizer.h>

#include <cstdint>
#include <limits>

namespace Korvel::Proc
{

// Old radio: a whole equalizer, crackle precision, noise level and intensity. The option string
// gives the radio's keys and the equalizer's in one string. Compared through operator== only;
// IsEqualTo is not implemented.
class KORVEL_SETTINGS_EXPORT SettingsAudioRadio : public Settings
{
public:
    static const std::string CLASS_ID;
    // Any 32-bit value but 0.
    static constexpr Range<uint64_t> CRACKLE_PRECISION_RANGE{1,
                                                             std::numeric_limits<uint32_t>::max()};
    static constexpr Range<double> NOISE_LEVEL_RANGE{0.0, 1.0};
    static constexpr Range<float> INTENSITY_RANGE{0.f, 1.f};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsAudioRadio(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsAudioRadio>& Options();

    void SetCracklePrecision(uint32_t precision); // not 0, else SettingsException
    void SetNoiseLevel(double level);             // 0 .. 1, else SettingsException
    void SetIntensity(float intensity);           // 0 .. 1, else EffectException

    const SettingsAudioEqualizer& GetEqualizer() const { return m_equalizer; }
    SettingsAudioEqualizer& GetEqualizer() { return m_equalizer; }
    uint32_t GetCracklePrecision() const { return m_cracklePrecision; }
    double GetNoiseLevel() const { return m_noiseLevel; }
    float GetIntensity() const { return m_intensity; }

    // The equalizer's bands (approximately) and intensity (exactly), the crackle precision
    // exactly, noise level and intensity approximately.
    bool operator==(const SettingsAudioRadio& other) const;
    bool operator!=(const SettingsAudioRadio& other) const { return !(*this == other); }

private:
    SettingsAudioEqualizer m_equalizer;
    uint32_t m_cracklePrecision = 1000;
    double m_noiseLevel = 0.1;
    float m_intensity = 1.f;
};

} // namespace Korvel::Proc
