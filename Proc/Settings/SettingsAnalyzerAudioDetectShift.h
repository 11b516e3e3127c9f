#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/IAnalyzerResult.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <cstddef>
#include <cstdint>

namespace Korvel::Proc
{

// Audio shift detection: the sample rate of the comparison, the analysed window and the step of
// the pattern, both in seconds. Never empty; not comparable.
class KORVEL_SETTINGS_EXPORT SettingsAnalyzerAudioDetectShift : public Settings
{
public:
    // By how much one stream is shifted against the other, and how sure the analyzer is.
    class KORVEL_SETTINGS_EXPORT Result : public IAnalyzerResult
    {
    public:
        Result(long long shift, double score) : m_shift(shift), m_score(score) {}
        Result(const Result&) = default;
        Result& operator=(const Result&) = default;
        // Out of line: the library holds the class's virtual table and type information.
        ~Result() override;

        long long GetShift() const { return m_shift; }
        double GetScore() const { return m_score; }

    private:
        long long m_shift;
        double m_score;
    };

    static const std::string CLASS_ID;
    static constexpr auto SAMPLE_RATE_RANGE = Range<int>::AtLeast(0, true); // positive
    static constexpr auto WINDOW_RANGE = Range<size_t>::AtLeast(10);        // seconds
    static constexpr auto PATTERN_STEP_RANGE = Range<size_t>::AtLeast(1);   // seconds

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsAnalyzerAudioDetectShift(*this); }
    bool IsEmpty() const override { return false; }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsAnalyzerAudioDetectShift>& Options();

    // Values outside their range throw SettingsException.
    void SetSampleRate(int sampleRate);
    void SetWindow(size_t window);
    void SetPatternStep(size_t patternStep);

    int GetSampleRate() const { return m_sampleRate; }
    size_t GetWindow() const { return m_window; }
    size_t GetPatternStep() const { return m_patternStep; }

private:
    int32_t m_sampleRate = 48000;
    uint64_t m_window = WINDOW_RANGE.low;
    uint64_t m_patternStep = PATTERN_STEP_RANGE.low;
};

} // namespace Korvel::Proc
