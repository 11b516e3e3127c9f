#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>
#include <iosfwd>

namespace Korvel::Proc
{

// Reverberation synthesised as an impulse response from noise: its length, dry and wet gains,
// delay, noise colour, the frequency of a sliding low-pass filter, and the curves of the decay
// and of the filter's slide. Compared exactly.
class KORVEL_SETTINGS_EXPORT SettingsAudioReverberationImpulseResponse : public Settings
{
public:
    enum NoiseColor : int32_t
    {
        White = 0,
        Pink = 1,
        Brown = 2,
    };
    enum ChangeFunction : int32_t
    {
        Triangular = 0,
        Exponential = 1,
        Quadratic = 2,
        Cubic = 3,
        HalfSine = 4,
    };

    static const std::string CLASS_ID;
    static constexpr Range<double> REVERBERATION_TIME_RANGE{0.0001, 30.0};
    static constexpr Range<double> DRY_GAIN_RANGE{0.0, 10.0};
    static constexpr Range<double> WET_GAIN_RANGE{0.0, 10.0};
    static constexpr Range<int> DELAY_RANGE{0, 200};
    static constexpr auto SLPF_FREQUENCY_RANGE = Range<int>::AtLeast(1);

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override
    {
        return new SettingsAudioReverberationImpulseResponse(*this);
    }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsAudioReverberationImpulseResponse>& Options();

    // Values outside their range throw EffectException.
    void SetReverberationTime(double seconds);
    void SetDryGain(double gain);
    void SetWetGain(double gain);
    void SetDelay(int delay);
    void SetSlpfFrequency(int frequency);

    double GetReverberationTime() const { return m_reverberationTime; }
    double GetDryGain() const { return m_dryGain; }
    double GetWetGain() const { return m_wetGain; }
    int GetDelay() const { return m_delay; }
    NoiseColor GetNoiseColor() const { return m_noiseColor; }
    int GetSlpfFrequency() const { return m_slpfFrequency; }
    ChangeFunction GetFadeFunction() const { return m_fadeFunction; }
    ChangeFunction GetSlpfFunction() const { return m_slpfFunction; }

private:
    double m_reverberationTime = 1.0;
    double m_dryGain = 1.0;
    double m_wetGain = 1.0;
    int32_t m_delay = 0;
    NoiseColor m_noiseColor = White;
    int32_t m_slpfFrequency = 20000;
    ChangeFunction m_fadeFunction = Exponential;
    ChangeFunction m_slpfFunction = Exponential;
};

// "white", "pink", "brown" and "tri", "exp", "qua", "cub", "hsin"; any other value writes
// nothing and is no error.
KORVEL_SETTINGS_EXPORT std::ostream&
operator<<(std::ostream& out, SettingsAudioReverberationImpulseResponse::NoiseColor value);
KORVEL_SETTINGS_EXPORT std::ostream&
operator<<(std::ostream& out, SettingsAudioReverberationImpulseResponse::ChangeFunction value);

} // namespace Korvel::Proc
