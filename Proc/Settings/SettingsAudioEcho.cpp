/*
 * Reads, checks, compares and describes the settings of an audio echo. The option table sends the
 * intensity straight to its setter but only collects the texts of delay, decay and gains in a
 * Reading, because an echo can be built only once both of its keys are known. Deserialize then
 * parses those texts and passes them through SetEchos and SetGainInOut. For writing, the table
 * reads the object itself and refuses one that does not hold exactly one echo.
 */
#include <Proc/Settings/SettingsAudioEcho.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <string>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsAudioEcho::CLASS_ID = "SettingsAudioEcho";
KORVEL_REGISTER_SETTINGS(SettingsAudioEcho, NodeFamily::AudioModulation, "Echo",
                         "Adds delayed, quieter repeats of the signal, the echoes, with input and "
                         "output gain.")

namespace
{
using S = SettingsAudioEcho;

// The one echo an option string carries; an echo of any other number of echoes has no option
// string.
const S::Echo& WrittenEcho(const S& s)
{
    // A new object holds one echo of 500 ms and 0.3, so it passes. After SetEchos with an empty
    // list or with two echoes the object is still valid, but it is refused here.
    KORVEL_ROW_REQUIRE(s.GetEchos().size() == 1, SettingsException,
                       "Can't write an echo of " + std::to_string(s.GetEchos().size()) +
                           " echoes: its option string holds exactly one");
    // front() needs a non-empty list, which the check above guarantees. The reference points into
    // the settings object and lasts only until its echoes are replaced.
    return s.GetEchos().front();
}
} // namespace

// The table is built on the first call and shared by all objects, so its lambdas keep no state of
// their own. They get the Reading when an option string is read and the settings object when one
// is written.
const OptionTable<SettingsAudioEcho::Reading, SettingsAudioEcho>& SettingsAudioEcho::Options()
{
    using R = Reading;
    using T = OptionTable<R, S>;
    // The echo is built from its two keys on every read, each absent one 0, so they are written
    // together whenever anything is; absent gains are 1.
    static const T table{
        {"intensity",
         T::Custom<float>([](R& r, std::string_view v)
                          { r.target.SetIntensity(ParseValue<float>(v)); },
                          &S::m_intensity)
             .Rejects(INTENSITY_RANGE)
             .About("Intensity", "How strongly the echo acts, from 0 (not at all) to 1 (fully).",
                    Unit::Fraction)},
        {"delay", T::Custom<int32_t>([](R& r, std::string_view v) { r.delay = v; },
                                     [](const S& s) { return WrittenEcho(s).delay; })
                      .Rejects(DELAY_RANGE)
                      .Group(1)
                      .Always()
                      .About("Echo delay",
                             "Time between the signal and its echo; an option string must give it "
                             "with the echo's decay.",
                             Unit::Milliseconds)},
        {"decay", T::Custom<double>([](R& r, std::string_view v) { r.decay = v; },
                                    [](const S& s) { return WrittenEcho(s).decay; })
                      .Rejects(DECAY_RANGE)
                      .Group(1)
                      .Always()
                      .About("Echo decay",
                             "Share of the signal's level that the echo keeps; larger values make "
                             "it louder.",
                             Unit::Fraction)},
        // Left out of a non-empty string, a gain becomes 1.
        {"gain_in",
         T::Custom<double>([](R& r, std::string_view v) { r.gainIn = v; }, &S::m_gainIn)
             .WhenAbsent(1.0)
             .About("Input gain",
                    "Gain applied to the signal entering the echo, stored unchecked; an option "
                    "string that leaves it out sets 1.",
                    Unit::Factor)},
        {"gain_out",
         T::Custom<double>([](R& r, std::string_view v) { r.gainOut = v; }, &S::m_gainOut)
             .WhenAbsent(1.0)
             .About("Output gain",
                    "Gain applied to the echo's output, stored unchecked; an option string that "
                    "leaves it out sets 1.",
                    Unit::Factor)},
    };
    return table;
}

// A string giving only delay 300 and decay 0.5 turns an object with two echoes and gains of 2 into
// one with the single echo {300, 0.5} and gains of 1.
void SettingsAudioEcho::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // The views own no text, so they are parsed within this call, while the option string is still
    // alive.
    Reading reading{*this, {}, {}, {}, {}};
    Options().Deserialize(reading, options);
    // An empty string keeps the current echoes and gains. Without this return it would build an
    // echo with delay 0, which SetEchos refuses.
    if (options.empty())
        return;
    // Every non-empty string replaces the echoes by exactly one, then stores both gains.
    const double gainIn = reading.gainIn ? ParseValue<double>(*reading.gainIn) : 1.0;
    // Both gains are parsed before the echo is stored, so an exception from either leaves the old
    // echoes and gains in place.
    const double gainOut = reading.gainOut ? ParseValue<double>(*reading.gainOut) : 1.0;
    Echo echo;
    // The fallback 0 lies below the smallest allowed delay, 1, so a non-empty string without a
    // delay ends in the exception from SetEchos.
    echo.delay = reading.delay ? ParseValue<int32_t>(*reading.delay) : 0;
    echo.decay = reading.decay ? ParseValue<double>(*reading.decay) : 0.0;
    // This call can throw, so it comes before the gains are stored: a refused echo leaves them
    // unchanged.
    SetEchos({echo});
    SetGainInOut(gainIn, gainOut);
}

// {500, 0.3} and {501, 0.3} differ, however close the delays are; only the decay has a tolerance.
bool SettingsAudioEcho::Echo::operator==(const Echo& other) const
{
    return delay == other.delay && AlmostEqual(decay, other.decay);
}

// The whole list is checked before any of it is stored, so a bad echo at the end cannot leave half
// a list behind.
void SettingsAudioEcho::SetEchos(const Echos& echos)
{
    for (const Echo& echo : echos)
    {
        KORVEL_REQUIRE_IN(echo.delay, DELAY_RANGE, SettingsException,
                          "Invalid Echo parameter: delay");
        KORVEL_REQUIRE_IN(echo.decay, DECAY_RANGE, SettingsException,
                          "Invalid Echo parameter: decay");
    }
    m_echos = echos;
}

// The two gains are replaced together; zero and negative values are stored as given.
void SettingsAudioEcho::SetGainInOut(double gainIn, double gainOut)
{
    m_gainIn = gainIn;
    m_gainOut = gainOut;
}

// A refused value throws EffectException, while a bad echo throws SettingsException, so a caller
// handling both needs to expect both types.
void SettingsAudioEcho::SetIntensity(float intensity)
{
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, EffectException,
                      "Intensity should be in range from 0.f to 1.f");
    m_intensity = intensity;
}

// The cast is to a reference, so settings of another class throw std::bad_cast instead of
// comparing unequal.
bool SettingsAudioEcho::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsAudioEcho&>(other) == *this;
}

// Comparing the vectors checks their sizes first and then uses Echo's own operator, so the
// tolerance for decays applies here too. Two empty lists are equal.
bool SettingsAudioEcho::operator==(const SettingsAudioEcho& other) const
{
    return m_echos == other.m_echos && AlmostEqual(m_gainIn, other.m_gainIn) &&
           AlmostEqual(m_gainOut, other.m_gainOut) && AlmostEqual(m_intensity, other.m_intensity);
}

} // namespace Korvel::Proc
