/*
 * Converts a chorus between its object form, a list of voices, and its option string, which has
 * room for one voice. While a string is read, intensity goes straight to its setter, but the
 * voice's values and the gains are only kept as text in a Reading. Deserialize parses those texts
 * once the table is done and applies them through SetVoices and SetGainInOut, which do the range
 * checks. Writing runs the other way: the voice's keys fetch their values through WrittenVoice,
 * which throws unless there is one voice.
 */
#include <Proc/Settings/SettingsAudioChorus.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <string>

namespace Korvel::Proc
{

const std::string SettingsAudioChorus::CLASS_ID = "SettingsAudioChorus";
KORVEL_REGISTER_SETTINGS(SettingsAudioChorus, NodeFamily::AudioModulation, "Chorus",
                         "Thickens the sound by mixing it with delayed copies whose delay is "
                         "modulated, the voices, with input and output gain.")

namespace
{
using S = SettingsAudioChorus;

// The one voice an option string carries; a chorus of any other number of voices has no
// option string.
const S::Voice& WrittenVoice(const S& s)
{
    // This also covers the empty list, which SetVoices accepts and on which front() would be
    // undefined. A new object holds one voice and passes.
    KORVEL_ROW_REQUIRE(s.GetVoices().size() == 1, SettingsException,
                       "Can't write a chorus of " + std::to_string(s.GetVoices().size()) +
                           " voices: its option string holds exactly one");
    return s.GetVoices().front();
}
} // namespace

// The rows for the voice and the gains store views, not numbers, so the text they point into must
// stay alive until Deserialize has parsed them. Their Rejects ranges are the same constants that
// Voice::IsOK and SetGainInOut test, so a changed limit reaches both places.
const OptionTable<SettingsAudioChorus::Reading, SettingsAudioChorus>& SettingsAudioChorus::Options()
{
    using R = Reading;
    using T = OptionTable<R, S>;
    // The voice is built from its four keys on every read, each absent one 0, so they are
    // written together whenever anything is; absent gains are 1.
    static const T table{
        {"intensity",
         T::Custom<float>([](R& r, std::string_view v)
                          { r.target.SetIntensity(ParseValue<float>(v)); },
                          &S::m_intensity)
             .Rejects(INTENSITY_RANGE)
             .About("Intensity", "How strongly the chorus acts, from 0 (not at all) to 1 (fully).",
                    Unit::Fraction)},
        {"delay", T::Custom<int32_t>([](R& r, std::string_view v) { r.delay = v; },
                                     [](const S& s) { return WrittenVoice(s).delay; })
                      .Rejects(DELAY_RANGE)
                      .Group(1)
                      .Always()
                      .About("Voice delay",
                             "Delay of the voice behind the input; an option string must give it "
                             "with the voice's decay, speed and depth.",
                             Unit::Milliseconds)},
        {"decay", T::Custom<double>([](R& r, std::string_view v) { r.decay = v; },
                                    [](const S& s) { return WrittenVoice(s).decay; })
                      .Rejects(DECAY_RANGE)
                      .Group(1)
                      .Always()
                      .About("Voice decay",
                             "Share of the input's level that the delayed voice keeps; larger "
                             "values make it louder.",
                             Unit::Fraction)},
        {"speed", T::Custom<double>([](R& r, std::string_view v) { r.speed = v; },
                                    [](const S& s) { return WrittenVoice(s).speed; })
                      .Rejects(SPEED_RANGE)
                      .Group(1)
                      .Always()
                      .About("Voice speed",
                             "Rate at which the voice's delay is modulated; larger values "
                             "modulate faster.",
                             Unit::Hertz)},
        {"depth", T::Custom<double>([](R& r, std::string_view v) { r.depth = v; },
                                    [](const S& s) { return WrittenVoice(s).depth; })
                      .Rejects(DEPTH_RANGE)
                      .Group(1)
                      .Always()
                      .About("Voice depth",
                             "How far the voice's delay is modulated around its value; larger "
                             "values swing wider.",
                             Unit::Milliseconds)},
        // Left out of a non-empty string, a gain becomes 1.
        {"gain_in", T::Custom<double>([](R& r, std::string_view v) { r.gainIn = v; }, &S::m_gainIn)
                        .Rejects(GAIN_RANGE)
                        .WhenAbsent(1.0)
                        .About("Input gain",
                               "Gain applied to the signal entering the chorus; an option string "
                               "that leaves it out sets 1.",
                               Unit::Factor)},
        {"gain_out",
         T::Custom<double>([](R& r, std::string_view v) { r.gainOut = v; }, &S::m_gainOut)
             .Rejects(GAIN_RANGE)
             .WhenAbsent(1.0)
             .About("Output gain",
                    "Gain applied to the chorus's output; an option string that leaves it out "
                    "sets 1.",
                    Unit::Factor)},
    };
    return table;
}

void SettingsAudioChorus::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // The six empty optionals follow the target in the order the struct declares them. One that is
    // still empty after the table has run marks a key that was left out.
    Reading reading{*this, {}, {}, {}, {}, {}, {}};
    // Intensity is stored during this call, ahead of the voice and the gains. If one of those is
    // refused further down, the new intensity stays.
    Options().Deserialize(reading, options);
    // An empty string leaves the voices and gains untouched. Without this return, the fallbacks
    // below would build a voice with delay 0, and SetVoices would throw.
    if (options.empty())
        return;
    // Every non-empty string replaces the voices by exactly one, then sets both gains.
    Voice voice;
    // The fallback 0 is not a usable delay, since DELAY_RANGE starts at 1. A string that gives
    // only the intensity therefore ends in a SettingsException from SetVoices.
    voice.delay = reading.delay ? ParseValue<int32_t>(*reading.delay) : 0;
    voice.decay = reading.decay ? ParseValue<double>(*reading.decay) : 0.0;
    voice.speed = reading.speed ? ParseValue<double>(*reading.speed) : 0.0;
    voice.depth = reading.depth ? ParseValue<double>(*reading.depth) : 0.0;
    // Both gains are parsed before the first setter runs, so a parse that throws leaves the voices
    // and gains as they were.
    const double gainIn = reading.gainIn ? ParseValue<double>(*reading.gainIn) : 1.0;
    const double gainOut = reading.gainOut ? ParseValue<double>(*reading.gainOut) : 1.0;
    // The braces make a list of one, whatever number of voices the object held before. The voice
    // is replaced before the gains are checked, so a refused gain leaves the new voice in place.
    SetVoices({voice});
    SetGainInOut(gainIn, gainOut);
}

// A default-constructed Voice fails because its delay is 0, while the voice a new chorus starts
// with passes: 55 lies in 1 to 89999, 0.4 is below 1, and 0.25 and 2.0 are below 9.9.
bool SettingsAudioChorus::Voice::IsOK() const
{
    return DELAY_RANGE.Contains(delay) && DECAY_RANGE.Contains(decay) &&
           SPEED_RANGE.Contains(speed) && DEPTH_RANGE.Contains(depth);
}

bool SettingsAudioChorus::Voice::operator==(const Voice& other) const
{
    return delay == other.delay && AlmostEqual(decay, other.decay) &&
           AlmostEqual(speed, other.speed) && AlmostEqual(depth, other.depth);
}

void SettingsAudioChorus::SetVoices(const Voices& voices)
{
    // The loop finishes before the assignment, which is what keeps the old list when, say, the
    // last of three voices is out of range.
    for (const Voice& voice : voices)
        KORVEL_REQUIRE(voice.IsOK(), SettingsException, "Invalid Voice");
    m_voices = voices;
}

void SettingsAudioChorus::SetGainInOut(double gainIn, double gainOut)
{
    // Both gains are tested before either is stored, so the pair changes together or not at all.
    KORVEL_REQUIRE(GAIN_RANGE.Contains(gainIn) && GAIN_RANGE.Contains(gainOut), SettingsException,
                   "Invalid gain parameters");
    m_gainIn = gainIn;
    m_gainOut = gainOut;
}

void SettingsAudioChorus::SetIntensity(float intensity)
{
    // This throws EffectException where the voices and gains throw SettingsException, so a caller
    // of Deserialize has to expect both types.
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, EffectException,
                      "Intensity should be in range from 0.f to 1.f");
    m_intensity = intensity;
}

bool SettingsAudioChorus::operator==(const SettingsAudioChorus& other) const
{
    // The vectors compare their sizes first, then element by element through Voice::operator==.
    // Order counts: the same two different voices in swapped positions make two choruses unequal.
    return m_voices == other.m_voices && AlmostEqual(m_gainIn, other.m_gainIn) &&
           AlmostEqual(m_gainOut, other.m_gainOut) && AlmostEqual(m_intensity, other.m_intensity);
}

} // namespace Korvel::Proc
