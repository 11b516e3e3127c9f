#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/NeuralNetworkModelInfo.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Korvel::Proc
{

// Speech denoiser run by a neural-network model: the model, the sample rate it works at and the
// duration of the chunks it processes. Values out of range are ignored, never an error.
class KORVEL_SETTINGS_EXPORT SettingsAudioSpeechDenoiser : public Settings
{
public:
    static const std::string CLASS_ID;
    static const std::string s_sampleRate;
    static const std::string s_duration;
    static const std::string s_modelPath;
    static const std::string s_modelType;
    static const std::vector<std::string> s_params;
    static constexpr auto SAMPLE_RATE_RANGE = Range<int>::AtLeast(1);
    static constexpr auto DURATION_MS_RANGE = Range<int64_t>::AtLeast(1);

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsAudioSpeechDenoiser(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsAudioSpeechDenoiser>& Options();

    void SetSampleRate(int sampleRate);                          // above 0, else ignored
    void SetDuration(const std::chrono::milliseconds& duration); // above 0, else ignored
    void SetModel(const NeuralNetworkModelInfo& model) { m_model = model; }

    int GetSampleRate() const { return m_sampleRate; }
    std::chrono::milliseconds GetDuration() const { return m_duration; }
    const NeuralNetworkModelInfo& GetModel() const { return m_model; }

private:
    int32_t m_sampleRate = 48000;
    std::chrono::milliseconds m_duration{10};
    NeuralNetworkModelInfo m_model;
};

} // namespace Korvel::Proc
