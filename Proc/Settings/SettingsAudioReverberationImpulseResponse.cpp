/*
 * Reads, checks, compares and prints the settings of a reverb built on a synthesised impulse
 * response. Deserialize runs the table of Options(): numeric rows go through the setters and their
 * range checks, while the two curves and the noise colour are looked up in name tables and written
 * straight to their fields. The same name tables serve the stream operators, except that the
 * curves have a second one for printing. Printed curve names are therefore not always valid option
 * values, and a new enum value has to be added to each table concerned.
 */
#include <Proc/Settings/SettingsAudioReverberationImpulseResponse.h>

#include <Proc/Settings/EnumNames.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <ostream>
#include <typeinfo>

namespace Korvel::Proc
{

// The identifier is shorter than the class name, so code that looks the class up by its identifier
// must use this string.
const std::string SettingsAudioReverberationImpulseResponse::CLASS_ID = "SettingsAudioReverbIr";
KORVEL_REGISTER_SETTINGS(SettingsAudioReverberationImpulseResponse, NodeFamily::AudioReverb,
                         "Impulse-response reverb",
                         "Adds reverberation from an impulse response synthesised out of coloured "
                         "noise, with a decay curve and a sliding low-pass filter.")

namespace
{
using S = SettingsAudioReverberationImpulseResponse;

// Read from either the word or its initial; printed and written back as the word, the first
// name of its value.
constexpr EnumName<S::NoiseColor> kNoiseColorNames[] = {
    {"white", S::White}, {"w", S::White},     {"pink", S::Pink},
    {"p", S::Pink},      {"brown", S::Brown}, {"b", S::Brown},
};
// The names an option string reads and is written with: the half sine is read as "sin" ...
constexpr EnumName<S::ChangeFunction> kChangeFunctionNames[] = {
    {"tri", S::Triangular}, {"exp", S::Exponential}, {"qua", S::Quadratic},
    {"cub", S::Cubic},      {"sin", S::HalfSine},
};
// ... and printed as "hsin", which the option string does not accept. Intended.
constexpr EnumName<S::ChangeFunction> kChangeFunctionPrinted[] = {
    {"tri", S::Triangular}, {"exp", S::Exponential}, {"qua", S::Quadratic},
    {"cub", S::Cubic},      {"hsin", S::HalfSine},
};

// The row of a change function: exactly one of the reading names, no quote removal,
// case-sensitive.
Column<S> DeserializeChangeFunc(S::ChangeFunction S::*field)
{
    // The field comes as a pointer to member, so one function serves both the fade curve and the
    // low-pass curve. Text that matches no name throws EffectException with this message, which
    // does not say which of the two keys was wrong.
    return Name<EffectException>(field, kChangeFunctionNames, "Unknown value of change function");
}

// The name of `value`, or nothing at all for a value outside the table.
template <class T, std::size_t N>
std::ostream& PrintNameOrNothing(std::ostream& out, T value, const EnumName<T> (&names)[N])
{
    // Takes the first entry with the given value, so the order within a table matters. For Pink
    // the search passes "white" and "w" and stops at "pink"; with "p" listed ahead of it, the
    // initial would be printed.
    for (const auto& [name, named] : names)
    {
        // Names are not unique per value, so the comparison is by value and the first hit ends the
        // search.
        if (named == value)
            return out << name;
    }
    // The stream is returned untouched, with no error flag set, so an unnamed value leaves a gap
    // in the output and nothing else.
    return out;
}
} // namespace

// The private fields are named here because this is a member function; the helpers in the unnamed
// namespace could not name them and so receive pointers to members.
const OptionTable<SettingsAudioReverberationImpulseResponse>&
SettingsAudioReverberationImpulseResponse::Options()
{
    // Names exactly as written: no quote removal, case-sensitive.
    static const OptionTable<S> table{
        {"reverb_time", Set(&S::SetReverberationTime, &S::GetReverberationTime)
                            .Rejects(REVERBERATION_TIME_RANGE)
                            .About("Reverberation time",
                                   "Length of the synthesised impulse response, over which the "
                                   "reverberation dies away.",
                                   Unit::Seconds)},
        {"dry_gain", Set(&S::SetDryGain, &S::GetDryGain)
                         .Rejects(DRY_GAIN_RANGE)
                         .About("Dry gain",
                                "Gain of the unprocessed signal in the output; 0 leaves only the "
                                "reverberation.",
                                Unit::Factor)},
        {"wet_gain", Set(&S::SetWetGain, &S::GetWetGain)
                         .Rejects(WET_GAIN_RANGE)
                         .About("Wet gain",
                                "Gain of the reverberation in the output; 0 leaves only the "
                                "unprocessed signal.",
                                Unit::Factor)},
        {"delay",
         Set(&S::SetDelay, &S::GetDelay)
             .Rejects(DELAY_RANGE)
             .About("Delay", "Delay of the reverberation behind the signal.", Unit::Milliseconds)},
        {"slpf_freq", Set(&S::SetSlpfFrequency, &S::GetSlpfFrequency)
                          .Rejects(SLPF_FREQUENCY_RANGE)
                          .About("Sliding low-pass frequency",
                                 "Frequency of the low-pass filter that slides along the impulse "
                                 "response.",
                                 Unit::Hertz)},
        {"fade_func",
         DeserializeChangeFunc(&S::m_fadeFunction)
             .About("Fade curve", "Shape of the curve along which the impulse response fades out: "
                                  "triangular, exponential, quadratic, cubic or half sine.")},
        {"slpf_func", DeserializeChangeFunc(&S::m_slpfFunction)
                          .About("Low-pass slide curve",
                                 "Shape of the curve along which the low-pass filter slides: "
                                 "triangular, exponential, quadratic, cubic or half sine.")},
        {"noise_color",
         Name<EffectException>(&S::m_noiseColor, kNoiseColorNames, "Unknown value of noise color")
             .About("Noise colour", "Colour of the noise the impulse response is made from: white, "
                                    "pink or brown, each also read from its initial.")},
    };
    // Built on the first call from the name tables above, then shared by every later call.
    return table;
}

void SettingsAudioReverberationImpulseResponse::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // Both the setters and the name rows throw EffectException for a bad value, so a caller has to
    // expect it from here.
    Options().Deserialize(*this, options);
}

bool SettingsAudioReverberationImpulseResponse::IsEqualTo(const Settings& other) const
{
    // A reference cast throws std::bad_cast for settings of another type, so the result is never a
    // plain false in that case.
    const auto& o = dynamic_cast<const SettingsAudioReverberationImpulseResponse&>(other);
    // All eight fields are compared, the doubles exactly: gains of 0.1 + 0.2 and 0.3 count as
    // different. A field added to the class has to be added here as well, or changes to it go
    // unnoticed.
    return m_reverberationTime == o.m_reverberationTime && m_dryGain == o.m_dryGain &&
           m_wetGain == o.m_wetGain && m_delay == o.m_delay && m_noiseColor == o.m_noiseColor &&
           m_slpfFrequency == o.m_slpfFrequency && m_fadeFunction == o.m_fadeFunction &&
           m_slpfFunction == o.m_slpfFunction;
}

void SettingsAudioReverberationImpulseResponse::SetReverberationTime(double seconds)
{
    // As in the setters below, the check stands before the assignment, so a rejected value leaves
    // the object as it was.
    KORVEL_REQUIRE_IN(seconds, REVERBERATION_TIME_RANGE, EffectException,
                      "Reverberation time should be in range from 0.0001 to 30.0.");
    m_reverberationTime = seconds;
}

void SettingsAudioReverberationImpulseResponse::SetDryGain(double gain)
{
    // Looks at the dry gain alone; its balance with the wet gain is left to the caller.
    KORVEL_REQUIRE_IN(gain, DRY_GAIN_RANGE, EffectException,
                      "Dry gain should be in range from 0.0 to 10.0.");
    m_dryGain = gain;
}

void SettingsAudioReverberationImpulseResponse::SetWetGain(double gain)
{
    // Checked without regard to the dry gain, so both may be 0 at once.
    KORVEL_REQUIRE_IN(gain, WET_GAIN_RANGE, EffectException,
                      "Wet gain should be in range from 0.0 to 10.0.");
    m_wetGain = gain;
}

void SettingsAudioReverberationImpulseResponse::SetDelay(int delay)
{
    // The delay is an int, so it can only be set in whole milliseconds.
    KORVEL_REQUIRE_IN(delay, DELAY_RANGE, EffectException,
                      "Delay should be in range from 0 to 200.");
    m_delay = delay;
}

void SettingsAudioReverberationImpulseResponse::SetSlpfFrequency(int frequency)
{
    // No sample rate is known here, so the frequency is held only against a fixed range and not
    // against what a given signal can carry.
    KORVEL_REQUIRE_IN(frequency, SLPF_FREQUENCY_RANGE, EffectException,
                      "Sliding LPF frequency should be greater than 0.");
    m_slpfFrequency = frequency;
}

std::ostream& operator<<(std::ostream& out,
                         SettingsAudioReverberationImpulseResponse::NoiseColor value)
{
    // The reading table can be used for printing because each full word stands ahead of its
    // initial, so Brown comes out as "brown" and reads back as the same value.
    return PrintNameOrNothing(out, value, kNoiseColorNames);
}

std::ostream& operator<<(std::ostream& out,
                         SettingsAudioReverberationImpulseResponse::ChangeFunction value)
{
    // Uses the printing table, not the reading one: HalfSine comes out as "hsin", while an option
    // string needs "sin". Don't build option strings with this operator; the other four names are
    // the same in both tables.
    return PrintNameOrNothing(out, value, kChangeFunctionPrinted);
}

} // namespace Korvel::Proc
