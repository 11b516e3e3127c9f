/*
 * Holds and checks the parameters for finding the time shift between two audio streams. An option
 * string is read through a key table bound to the public setters, and each setter tests its value
 * against the range constant that the table row also names. A value out of range is refused with
 * an exception, not adjusted to the nearest limit.
 */
#include <Proc/Settings/SettingsAnalyzerAudioDetectShift.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <string>

namespace Korvel::Proc
{

// Defined ahead of the registration on purpose: objects in one source file are initialised in the
// order of their definitions, so the string is already built when the registration below is
// initialised.
const std::string SettingsAnalyzerAudioDetectShift::CLASS_ID = "SettingsAnalyzerAudioDetectShift";
KORVEL_REGISTER_SETTINGS(SettingsAnalyzerAudioDetectShift, NodeFamily::Analyzers,
                         "Audio shift detection",
                         "Finds by how much one audio stream is shifted in time against another, "
                         "reporting the shift with a score.")

const OptionTable<SettingsAnalyzerAudioDetectShift>& SettingsAnalyzerAudioDetectShift::Options()
{
    using S = SettingsAnalyzerAudioDetectShift;
    // The window and the step are read as unsigned 64-bit: a negative text becomes a very large
    // number of seconds, which is accepted.
    static const OptionTable<S> table{
        {"sampleRate",
         Set(&S::SetSampleRate, &S::GetSampleRate)
             .Rejects(SAMPLE_RATE_RANGE)
             .About("Sample rate", "Sample rate at which the two streams are compared.",
                    Unit::Hertz)},
        {"window", Set(&S::SetWindow, &S::GetWindow)
                       .Rejects(WINDOW_RANGE)
                       .About("Window",
                              "Length of the stretch of audio that is analysed, at least "
                              "10 seconds.",
                              Unit::Seconds)},
        {"patternStep", Set(&S::SetPatternStep, &S::GetPatternStep)
                            .Rejects(PATTERN_STEP_RANGE)
                            .About("Pattern step",
                                   "Step by which the pattern is moved along the other stream "
                                   "while searching for the shift.",
                                   Unit::Seconds)},
    };
    return table;
}

void SettingsAnalyzerAudioDetectShift::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsAnalyzerAudioDetectShift::SetSampleRate(int sampleRate)
{
    // The lower limit is itself excluded: 0 is refused and 1 is accepted. The check comes before
    // the assignment, so a refused rate leaves the old one in place.
    KORVEL_REQUIRE_IN(sampleRate, SAMPLE_RATE_RANGE, SettingsException, "Invalid sample rate");
    m_sampleRate = sampleRate;
}

void SettingsAnalyzerAudioDetectShift::SetWindow(size_t window)
{
    // The limit is included: 10 passes and 9 throws. The message takes its number from the range,
    // so changing the constant keeps the text right.
    KORVEL_REQUIRE_IN(window, WINDOW_RANGE, SettingsException,
                      "Invalid window (less than " + std::to_string(WINDOW_RANGE.low) + " sec)");
    m_window = window;
}

void SettingsAnalyzerAudioDetectShift::SetPatternStep(size_t patternStep)
{
    // Only a step of 0 can fail here, as the type is unsigned and the limit is 1.
    KORVEL_REQUIRE_IN(patternStep, PATTERN_STEP_RANGE, SettingsException,
                      "Invalid pattern step (less than " + std::to_string(PATTERN_STEP_RANGE.low) +
                          " sec)");
    m_patternStep = patternStep;
}

SettingsAnalyzerAudioDetectShift::Result::~Result() = default;

} // namespace Korvel::Proc
