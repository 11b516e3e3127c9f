/*
 * Maps an option string to the settings of a neural-network speech denoiser and back, and compares
 * such settings. Deserialize runs the table over the string: the rate and duration rows go through
 * setters that drop a value below 1 silently, while the two model rows write straight into the
 * model's fields. Writing is stricter than holding, as a duration that fits the field may be too
 * long for the string. The key names are public strings, gathered in a list as well.
 */
#include <Proc/Settings/SettingsAudioSpeechDenoiser.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <limits>
#include <typeinfo>

namespace Korvel::Proc
{

// Differs from the class's name: GetClassId returns this text, so a lookup by the C++ name doesn't
// match it.
const std::string SettingsAudioSpeechDenoiser::CLASS_ID = "SpeechDenoiser";
KORVEL_REGISTER_SETTINGS(SettingsAudioSpeechDenoiser, NodeFamily::AudioNoise, "Speech denoiser",
                         "Removes noise from speech with a neural-network model, working on chunks "
                         "of audio at a set sample rate.")

const std::string SettingsAudioSpeechDenoiser::s_sampleRate = "sample_rate";
const std::string SettingsAudioSpeechDenoiser::s_duration = "duration";
const std::string SettingsAudioSpeechDenoiser::s_modelPath = "nnm_file";
const std::string SettingsAudioSpeechDenoiser::s_modelType = "nnm_type";
// Copies the four key names, so it has to stay below them: statics of one source file are
// initialised in the order of their definitions, and higher up it would copy strings that are not
// yet constructed.
const std::vector<std::string> SettingsAudioSpeechDenoiser::s_params = {s_sampleRate, s_duration,
                                                                        s_modelPath, s_modelType};

const OptionTable<SettingsAudioSpeechDenoiser>& SettingsAudioSpeechDenoiser::Options()
{
    using S = SettingsAudioSpeechDenoiser;
    using T = OptionTable<S>;
    static const T table{
        {s_sampleRate, Set(&S::SetSampleRate, &S::GetSampleRate)
                           .Ignores(SAMPLE_RATE_RANGE)
                           .About("Sample rate",
                                  "Sample rate the model works at; a value of 0 or less is "
                                  "ignored.",
                                  Unit::Hertz)},
        // Read as a 32-bit count of milliseconds: a longer text throws std::out_of_range.
        {s_duration,
         T::Custom<int32_t>([](S& s, std::string_view v)
                            { s.SetDuration(std::chrono::milliseconds(ParseValue<int32_t>(v))); },
                            [](const S& s)
                            {
                                // SetDuration takes more milliseconds than 32 bits hold, so the
                                // count is tested before it is narrowed: 2147483647 is written,
                                // 2147483648 throws. Without the test the cast below would write a
                                // different number.
                                const auto count = s.m_duration.count();
                                KORVEL_ROW_REQUIRE(
                                    count <= std::numeric_limits<int32_t>::max(), SettingsException,
                                    "Can't write a duration of " + std::to_string(count) +
                                        " ms: the option string holds 32 bits");
                                return static_cast<int32_t>(count);
                            })
             .Ignores(DURATION_MS_RANGE)
             .About("Chunk duration",
                    "Length of each chunk of audio the model processes; a value of 0 or less is "
                    "ignored.",
                    Unit::Milliseconds)},
        // A model given by file always replaces one given by data.
        {s_modelPath,
         T::Custom<std::string>(
             [](S& s, std::string_view v)
             {
                 // Only this row drops the data; SetModel stores the model it is given whole, with
                 // both a path and data if it has both.
                 s.m_model.binaryData.clear();
                 s.m_model.path = ParseValue<std::string>(v);
             },
             [](const S& s) { return ModelFileToWrite(s.m_model); })
             .About("Model file", "Path of the neural-network model file; giving it drops a model "
                                  "held as data.")},
        {s_modelType, T::Custom<NeuralNetworkModelInfo::ExecutorType>(
                          [](S& s, std::string_view v)
                          {
                              s.m_model.executorType =
                                  ParseValue<NeuralNetworkModelInfo::ExecutorType>(v);
                          }, // integer code, unchecked
                          [](const S& s) { return s.m_model.executorType; })
                          .Choices(NeuralNetworkModelInfo::ExecutorChoices())
                          .About("Model executor",
                                 "Kind of device that runs the model: the processor, the graphics "
                                 "card, or chosen automatically.")},
    };
    return table;
}

// A dropped rate or duration leaves the value held before the call, not the default. On an object
// whose rate was set to 16000, a "sample_rate" of 0 keeps 16000.
void SettingsAudioSpeechDenoiser::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsAudioSpeechDenoiser::IsEqualTo(const Settings& other) const
{
    // A cast to a reference can't give null: settings of another class throw std::bad_cast instead
    // of comparing unequal, so the caller has to know that the classes match.
    const auto& o = dynamic_cast<const SettingsAudioSpeechDenoiser&>(other);
    return m_sampleRate == o.m_sampleRate && m_duration == o.m_duration && m_model == o.m_model;
}

// Gives no sign that a rate was dropped; a caller that needs to know has to read GetSampleRate
// back. On a new object, -1 leaves 48000.
void SettingsAudioSpeechDenoiser::SetSampleRate(int sampleRate)
{
    // Intended: a rate out of range is ignored, not an error.
    if (SAMPLE_RATE_RANGE.Contains(sampleRate))
        m_sampleRate = sampleRate;
}

// The check is made on the whole 64-bit count, before any narrowing. On a new object, 0 ms leaves
// the default of 10 ms.
void SettingsAudioSpeechDenoiser::SetDuration(const std::chrono::milliseconds& duration)
{
    // Intended: a duration out of range is ignored, not an error.
    if (DURATION_MS_RANGE.Contains(duration.count()))
        m_duration = duration;
}

} // namespace Korvel::Proc
