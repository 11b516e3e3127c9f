#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Korvel::Proc
{

// Chorus: a list of voices, input and output gain, and intensity. Its option string describes
// exactly one voice. Compared through operator== only; IsEqualTo is not implemented.
class KORVEL_SETTINGS_EXPORT SettingsAudioChorus : public Settings
{
public:
    static constexpr Range<int32_t> DELAY_RANGE{1, 89999};
    static constexpr Range<double> DECAY_RANGE{0.0, 1.0, false, true};
    static constexpr Range<double> SPEED_RANGE{0.0, 9.9, false, true};
    static constexpr Range<double> DEPTH_RANGE{0.0, 9.9, false, true};
    static constexpr auto GAIN_RANGE = Range<double>::AtLeast(0.0, true);
    static constexpr Range<float> INTENSITY_RANGE{0.f, 1.f};

    struct KORVEL_SETTINGS_EXPORT Voice
    {
        int32_t delay = 0;
        double decay = 0.0;
        double speed = 0.0;
        double depth = 0.0;

        // Every value inside its range.
        bool IsOK() const;
        // Delays exactly, the others approximately equal.
        bool operator==(const Voice& other) const;
        bool operator!=(const Voice& other) const { return !(*this == other); }
    };
    using Voices = std::vector<Voice>;

    // The object being read and the voice's and gains' texts, applied together after the keys.
    struct Reading
    {
        SettingsAudioChorus& target;
        std::optional<std::string_view> delay;
        std::optional<std::string_view> decay;
        std::optional<std::string_view> speed;
        std::optional<std::string_view> depth;
        std::optional<std::string_view> gainIn;
        std::optional<std::string_view> gainOut;
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsAudioChorus(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsAudioChorus>& Options();

    // Every voice must be valid, else SettingsException and the old list is kept; empty is valid.
    void SetVoices(const Voices& voices);
    // Both greater than 0, else SettingsException.
    void SetGainInOut(double gainIn, double gainOut);
    void SetIntensity(float intensity); // 0 .. 1, else EffectException

    const Voices& GetVoices() const { return m_voices; }
    double GetGainIn() const { return m_gainIn; }
    double GetGainOut() const { return m_gainOut; }
    float GetIntensity() const { return m_intensity; }

    // Same voice count, voices pairwise equal; gains and intensity approximately equal.
    bool operator==(const SettingsAudioChorus& other) const;
    bool operator!=(const SettingsAudioChorus& other) const { return !(*this == other); }

private:
    Voices m_voices = Voices(1, Voice{55, 0.4, 0.25, 2.0});
    double m_gainIn = 1.0;
    double m_gainOut = 1.0;
    float m_intensity = 1.f;
};

} // namespace Korvel::Proc
