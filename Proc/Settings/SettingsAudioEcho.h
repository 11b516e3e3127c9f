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

// Echo: a list of echoes, input and output gain, and intensity. Its option string describes
// exactly one echo. Gains are not checked.
class KORVEL_SETTINGS_EXPORT SettingsAudioEcho : public Settings
{
public:
    static constexpr Range<int32_t> DELAY_RANGE{1, 89999};
    static constexpr Range<double> DECAY_RANGE{0.0, 1.0, false, true};
    static constexpr Range<float> INTENSITY_RANGE{0.f, 1.f};

    struct KORVEL_SETTINGS_EXPORT Echo
    {
        int32_t delay = 0;
        double decay = 0.0;

        // Delays exactly, decays approximately equal.
        bool operator==(const Echo& other) const;
        bool operator!=(const Echo& other) const { return !(*this == other); }
    };
    using Echos = std::vector<Echo>;

    // The object being read and the echo's and gains' texts, applied together after the keys.
    struct Reading
    {
        SettingsAudioEcho& target;
        std::optional<std::string_view> delay;
        std::optional<std::string_view> decay;
        std::optional<std::string_view> gainIn;
        std::optional<std::string_view> gainOut;
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsAudioEcho(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsAudioEcho>& Options();

    // Every echo must be valid, else SettingsException naming the first bad parameter (delay
    // before decay) and the old list is kept; an empty list is valid.
    void SetEchos(const Echos& echos);
    void SetGainInOut(double gainIn, double gainOut);
    void SetIntensity(float intensity); // 0 .. 1, else EffectException

    const Echos& GetEchos() const { return m_echos; }
    double GetGainIn() const { return m_gainIn; }
    double GetGainOut() const { return m_gainOut; }
    float GetIntensity() const { return m_intensity; }

    // Same echo count, echoes pairwise equal; gains and intensity approximately equal.
    bool operator==(const SettingsAudioEcho& other) const;
    bool operator!=(const SettingsAudioEcho& other) const { return !(*this == other); }

private:
    Echos m_echos = Echos(1, Echo{500, 0.3});
    double m_gainIn = 1.0;
    double m_gainOut = 1.0;
    float m_intensity = 1.f;
};

} // namespace Korvel::Proc
