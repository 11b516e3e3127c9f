// Chorus, echo, flanger and vibrato: setters, voice and echo lists, option strings, printing,
// comparison and write-back limits.

#include "Cli.h"
#include "ReadCheck.h"
#include "SetterCheck.h"
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioChorus.h>
#include <Proc/Settings/SettingsAudioEcho.h>
#include <Proc/Settings/SettingsAudioFlanger.h>
#include <Proc/Settings/SettingsAudioVibrato.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::CheckReads;
using Korvel::Test::CheckSetters;
using Korvel::Test::Fails;
using Korvel::Test::Fields;
using Korvel::Test::ThrowsWith;
using Chorus = SettingsAudioChorus;
using Echo = SettingsAudioEcho;
using Flanger = SettingsAudioFlanger;
using Vibrato = SettingsAudioVibrato;

// Takes four audio effect classes along a common route: setters, reading option strings,
// comparing, cloning, and finally the key lists and groups that a host sees. Overloads of one
// function name turn each class into a map of named numbers, so a single table-driven reader
// serves them all. Tables hold the exact error text together with the values expected to remain
// afterwards, which pins down how far a failing call gets before it stops. NaN is shared by
// several tables because ordered comparisons with it are false, so a careless range check would
// let it pass.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// All four classes reject a bad intensity with this same text.
const char* const kIntensity = "Intensity should be in range from 0.f to 1.f";

// ---- Setters ------------------------------------------------------------------------------

TEST(AudioModulation, SingleValueSettersAcceptBoundsAndRejectOutside)
{
    {
        using S = Flanger;
        // The bounds themselves are accepted and values slightly past them are not, such as 30.001
        // for the delay. The NaN rows catch a check written as below the minimum or above the
        // maximum, since both tests are false for NaN.
        CheckSetters<S>({
            STORES(S, SetDelay, GetDelay, 0.0f, 0.0f),
            STORES(S, SetDelay, GetDelay, 30.0f, 30.0f),
            REJECTS(S, SetDelay, GetDelay, -0.001f, Effect,
                    "Delay should be in range from 0.0f to 30.f"),
            REJECTS(S, SetDelay, GetDelay, 30.001f, Effect,
                    "Delay should be in range from 0.0f to 30.f"),
            STORES(S, SetDepth, GetDepth, 10.0f, 10.0f),
            REJECTS(S, SetDepth, GetDepth, 10.5f, Effect,
                    "Depth should be in range from 0.f to 10.f"),
            REJECTS(S, SetDepth, GetDepth, -1.0f, Effect,
                    "Depth should be in range from 0.f to 10.f"),
            STORES(S, SetRegen, GetRegen, -95.0f, -95.0f),
            STORES(S, SetRegen, GetRegen, 95.0f, 95.0f),
            REJECTS(S, SetRegen, GetRegen, -95.5f, Effect,
                    "Regen should be in range from -95.f to 95.f"),
            REJECTS(S, SetRegen, GetRegen, 95.5f, Effect,
                    "Regen should be in range from -95.f to 95.f"),
            STORES(S, SetIntensity, GetIntensity, 0.0f, 0.0f),
            REJECTS(S, SetIntensity, GetIntensity, 1.01f, Effect, kIntensity),
            REJECTS(S, SetIntensity, GetIntensity, kNaN, Effect, kIntensity),
            STORES(S, SetSpeed, GetSpeed, 0.1f, 0.1f),
            STORES(S, SetSpeed, GetSpeed, 10.0f, 10.0f),
            REJECTS(S, SetSpeed, GetSpeed, 0.09f, Effect,
                    "Speed should be in range from 0.1f to 10.f"),
            REJECTS(S, SetSpeed, GetSpeed, 10.1f, Effect,
                    "Speed should be in range from 0.1f to 10.f"),
            STORES(S, SetPhase, GetPhase, 0.0f, 0.0f),
            STORES(S, SetPhase, GetPhase, 100.0f, 100.0f),
            REJECTS(S, SetPhase, GetPhase, 100.5f, Effect,
                    "Phase should be in range from 0.f to 100.f"),
            REJECTS(S, SetPhase, GetPhase, kNaN, Effect,
                    "Phase should be in range from 0.f to 100.f"),
        });
    }
    {
        using S = Vibrato;
        // The lower bound of the frequency is 0.1, not 0, so 0.09 has to fail even though it is
        // positive.
        CheckSetters<S>({
            STORES(S, SetFrequency, GetFrequency, 0.1f, 0.1f),
            STORES(S, SetFrequency, GetFrequency, 20000.0f, 20000.0f),
            REJECTS(S, SetFrequency, GetFrequency, 20001.0f, Effect,
                    "Frequency should be in range from 0.1f to 20000.f"),
            REJECTS(S, SetFrequency, GetFrequency, 0.09f, Effect,
                    "Frequency should be in range from 0.1f to 20000.f"),
            STORES(S, SetIntensity, GetIntensity, 1.0f, 1.0f),
            REJECTS(S, SetIntensity, GetIntensity, -0.01f, Effect, kIntensity),
        });
    }
    {
        using S = Chorus;
        // Intensity is the one value set on its own here. Voices are set as a list and the two
        // gains as a pair, and they have separate tests.
        CheckSetters<S>({
            STORES(S, SetIntensity, GetIntensity, 0.5f, 0.5f),
            REJECTS(S, SetIntensity, GetIntensity, 1.5f, Effect, kIntensity),
        });
    }
    {
        using S = Echo;
        CheckSetters<S>({
            STORES(S, SetIntensity, GetIntensity, 0.0f, 0.0f),
            REJECTS(S, SetIntensity, GetIntensity, -0.5f, Effect, kIntensity),
        });
    }
}

TEST(AudioChorus, VoiceIsValidOnlyInsideEveryRange)
{
    struct Case
    {
        Chorus::Voice voice;
        bool ok;
    };
    // Accepted delays run from 1 to 89999, decay lies above 0 and up to 1, and speed and depth go
    // up to 9.9. Each failing row spoils a single value, so no check can hide behind another.
    const std::vector<Case> cases{
        {{89999, 1.0, 9.9, 9.9}, true}, {{1, 1e-300, 1e-300, 1e-300}, true},
        {{90000, 0.5, 1, 1}, false},    {{0, 0.5, 1, 1}, false},
        {{-5, 0.5, 1, 1}, false},       {{std::numeric_limits<int32_t>::min(), 0.5, 1, 1}, false},
        {{40, 0.0, 1, 1}, false},       {{40, 1.0001, 1, 1}, false},
        {{40, 0.5, 9.91, 1}, false},    {{40, 0.5, 0.0, 1}, false},
        {{40, 0.5, 1, 9.91}, false},    {{40, 0.5, 1, -1}, false},
        {{40, kNaN, 1, 1}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.voice.delay) + " " + std::to_string(c.voice.decay) + " " +
                     std::to_string(c.voice.speed) + " " + std::to_string(c.voice.depth));
        // The voice's own verdict and the setter's must agree, so each row is tried both ways.
        EXPECT_EQ(c.voice.IsOK(), c.ok);
        Chorus chorus;
        // A copy, not a reference, so it still shows the old list if a rejected call were to
        // change the object.
        const Chorus::Voices before = chorus.GetVoices();
        if (c.ok)
        {
            chorus.SetVoices({c.voice});
            EXPECT_EQ(chorus.GetVoices(), Chorus::Voices{c.voice});
            continue;
        }
        EXPECT_TRUE(
            ThrowsWith<SettingsException>([&] { chorus.SetVoices({c.voice}); }, "Invalid Voice"));
        EXPECT_EQ(chorus.GetVoices(), before);
    }
}

TEST(AudioChorus, SetVoicesChecksTheWholeListBeforeReplacingIt)
{
    Chorus chorus;
    const Chorus::Voices two{{40, 0.5, 0.25, 2}, {60, 0.3, 0.5, 1}};
    chorus.SetVoices(two);
    EXPECT_EQ(chorus.GetVoices(), two);
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] {
            // The first voice is valid and the second has a delay of 0. A setter that stored
            // voices while checking them would already have altered the list by the time it
            // throws.
            chorus.SetVoices({{40, 0.5, 0.25, 2}, {0, 0.5, 0.25, 2}});
        },
        "Invalid Voice"));
    EXPECT_EQ(chorus.GetVoices(), two);
    // An empty list holds no voice to reject, so it is accepted. It becomes an error later, when
    // the chorus is written as an option string.
    chorus.SetVoices({});
    EXPECT_TRUE(chorus.GetVoices().empty());
}

// Checks run entry by entry, delay before decay, and stop at the first bad value. For {10, 0.5},
// {10, 2.0}, {0, 0.5} the error names the decay of the second entry, although the third has a bad
// delay.
TEST(AudioEcho, SetEchosNamesTheFirstBadParameterAndKeepsTheOldList)
{
    struct Case
    {
        Echo::Echos echos;
        const char* error; // null when accepted
    };
    const char* delay = "Invalid Echo parameter: delay";
    const char* decay = "Invalid Echo parameter: decay";
    const std::vector<Case> cases{
        {{}, nullptr},
        {{{1, 1.0}, {89999, 1e-300}}, nullptr},
        {{{0, 0.5}}, delay},
        {{{90000, 0.5}}, delay},
        {{{-1, 0.5}}, delay},
        {{{10, 1.5}}, decay},
        {{{10, 0.0}}, decay},
        {{{10, kNaN}}, decay},
        {{{0, 1.5}}, delay},                       // the delay is checked first
        {{{10, 0.5}, {10, 2.0}, {0, 0.5}}, decay}, // list order
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE("case " + std::to_string(i));
        const Case& c = cases[i];
        Echo echo;
        const Echo::Echos before = echo.GetEchos();
        if (c.error == nullptr)
        {
            echo.SetEchos(c.echos);
            EXPECT_EQ(echo.GetEchos(), c.echos);
            continue;
        }
        EXPECT_TRUE(ThrowsWith<SettingsException>([&] { echo.SetEchos(c.echos); }, c.error));
        EXPECT_EQ(echo.GetEchos(), before);
    }
}

TEST(AudioModulation, GainsAreCheckedByTheChorusOnly)
{
    Chorus chorus;
    // Both gains must be greater than 0, however small the miss: -1e-300 fails just as -1 does,
    // and NaN fails too.
    for (const auto& [in, out] :
         std::vector<std::pair<double, double>>{{1, 0}, {0, 1}, {-1, 2}, {kNaN, 1}, {1, -1e-300}})
    {
        SCOPED_TRACE(std::to_string(in) + " " + std::to_string(out));
        EXPECT_TRUE(ThrowsWith<SettingsException>([&] { chorus.SetGainInOut(in, out); },
                                                  "Invalid gain parameters"));
        // Neither gain may change when one is bad. With -1 and 2 the second value is acceptable by
        // itself, yet the output gain stays at 1.0.
        EXPECT_EQ(chorus.GetGainIn(), 1.0);
        EXPECT_EQ(chorus.GetGainOut(), 1.0);
    }
    // Extreme but positive values pass, so tiny and huge gains are stored as they are.
    chorus.SetGainInOut(1e-300, 1e300);
    EXPECT_EQ(chorus.GetGainIn(), 1e-300);
    EXPECT_EQ(chorus.GetGainOut(), 1e300);

    Echo echo;
    // The same kind of values that the chorus refuses are simply stored by the echo.
    echo.SetGainInOut(-1, 0);
    EXPECT_EQ(echo.GetGainIn(), -1.0);
    EXPECT_EQ(echo.GetGainOut(), 0.0);
}

// ---- Deserialize --------------------------------------------------------------------------

Fields FieldsOf(const Chorus& s)
{
    Fields fields{{"voices", static_cast<double>(s.GetVoices().size())},
                  {"gainIn", s.GetGainIn()},
                  {"gainOut", s.GetGainOut()},
                  {"intensity", s.GetIntensity()}};
    // Calling front() on an empty vector is undefined, hence the guard. Without a voice its four
    // keys are absent from the map instead of being 0, and the count under "voices" reveals any
    // further voices that are not spelled out.
    if (!s.GetVoices().empty())
    {
        const Chorus::Voice& v = s.GetVoices().front();
        fields.insert(
            {{"delay", v.delay}, {"decay", v.decay}, {"speed", v.speed}, {"depth", v.depth}});
    }
    return fields;
}

Fields FieldsOf(const Echo& s)
{
    Fields fields{{"echos", static_cast<double>(s.GetEchos().size())},
                  {"gainIn", s.GetGainIn()},
                  {"gainOut", s.GetGainOut()},
                  {"intensity", s.GetIntensity()}};
    // Follows the chorus version: the first echo is spelled out if there is one, and the count
    // covers the rest.
    if (!s.GetEchos().empty())
        fields.insert(
            {{"delay", s.GetEchos().front().delay}, {"decay", s.GetEchos().front().decay}});
    return fields;
}

// The two enumerations go into the map as numbers, so table rows can name the enumerators
// directly.
Fields FieldsOf(const Flanger& s)
{
    return {{"delay", s.GetDelay()}, {"depth", s.GetDepth()},
            {"regen", s.GetRegen()}, {"intensity", s.GetIntensity()},
            {"speed", s.GetSpeed()}, {"phase", s.GetPhase()},
            {"shape", s.GetShape()}, {"interpolation", s.GetInterpolation()}};
}

Fields FieldsOf(const Vibrato& s)
{
    return {{"frequency", s.GetFrequency()}, {"intensity", s.GetIntensity()}};
}

// The rows pin down an order: intensity is applied, the voice is built and stored, and the gains
// are checked last. A failure keeps what was applied before it, so "intensity=0.3" alone throws
// for the missing voice but leaves 0.3 behind. An empty string builds no voice and changes
// nothing.
TEST(AudioChorus, DeserializeBuildsExactlyOneVoiceThenSetsTheGains)
{
    const char* voice = "Invalid Voice";
    // A delay of 40.9 loses its fraction and becomes 40. 4294967297 is 2^32 + 1, which would turn
    // into a valid 1 if it wrapped to 32 bits, so it must be refused as out of range. The unclosed
    // quote is at position 6 counted from zero, right after the six characters of "delay=".
    CheckReads<Chorus>(
        {
            {"", {}},
            {"delay=40:decay=0.5:speed=0.25:depth=2:gain_in=0.9:gain_out=0.8",
             {{"delay", 40},
              {"decay", 0.5},
              {"speed", 0.25},
              {"depth", 2},
              {"gainIn", 0.9},
              {"gainOut", 0.8}}},
            // Absent gains are 1, whatever the object held.
            {"depth=2:speed=0.25:decay=0.5:delay=40",
             {{"delay", 40},
              {"decay", 0.5},
              {"speed", 0.25},
              {"depth", 2},
              {"gainIn", 1},
              {"gainOut", 1}},
             Fails::No,
             "",
             "delay=1:decay=1:speed=1:depth=1:gain_in=3:gain_out=4"},
            {"delay=89999:decay=1:speed=9.9:depth=9.9:intensity=0",
             {{"delay", 89999}, {"decay", 1}, {"speed", 9.9}, {"depth", 9.9}, {"intensity", 0}}},
            // The voice is built from every non-empty string: absent values are 0.
            {"intensity=0.3", {{"intensity", 0.3f}}, Fails::Settings, voice},
            {"gain_in=2", {}, Fails::Settings, voice},
            {"unknown=1", {}, Fails::Settings, voice},
            {"delay=40:decay=0.5:speed=0.25", {}, Fails::Settings, voice},
            {"decay=0.5:speed=0.25:depth=2", {}, Fails::Settings, voice},
            {"delay=40:speed=0.25:depth=2", {}, Fails::Settings, voice},
            {"delay=40:decay=0.5:depth=2", {}, Fails::Settings, voice},
            {"delay=90000:decay=0.5:speed=0.25:depth=2", {}, Fails::Settings, voice},
            {"delay=-5:decay=0.5:speed=0.25:depth=2", {}, Fails::Settings, voice},
            {"delay=40:decay=0.5:speed=9.91:depth=2", {}, Fails::Settings, voice},
            // The voice is stored before the gains are checked.
            {"delay=40:decay=0.5:speed=0.25:depth=2:gain_out=0",
             {{"delay", 40}, {"decay", 0.5}, {"speed", 0.25}, {"depth", 2}},
             Fails::Settings,
             "Invalid gain parameters"},
            // Intensity is applied first, so a bad intensity changes nothing.
            {"intensity=2:delay=40:decay=0.5:speed=0.25:depth=2", {}, Fails::Effect, kIntensity},
            // Every value is converted before the voice is stored.
            {"delay=40:decay=0.5:speed=0.25:depth=2:gain_in=loud", {}, Fails::InvalidArgument},
            {"delay=4294967297:decay=0.5:speed=0.25:depth=2", {}, Fails::OutOfRange},
            {"delay=40.9:decay=0.5:speed=0.25:depth=2",
             {{"delay", 40}, {"decay", 0.5}, {"speed", 0.25}, {"depth", 2}}},
            {"delay=\"40:decay=0.5",
             {},
             Fails::Settings,
             "Can't parse option string: the quote \" at position 6 is never closed"},
        },
        FieldsOf);

    Chorus chorus;
    // Starts with three voices to show that reading replaces the whole list; changing just the
    // first one would leave two behind.
    chorus.SetVoices({{40, 0.5, 0.25, 2}, {60, 0.3, 0.5, 1}, {70, 0.3, 0.5, 1}});
    chorus.Deserialize("delay=10:decay=0.1:speed=0.2:depth=0.3");
    EXPECT_EQ(chorus.GetVoices(), (Chorus::Voices{{10, 0.1, 0.2, 0.3}}));
}

TEST(AudioEcho, DeserializeBuildsExactlyOneEchoThenStoresTheGains)
{
    const char* delay = "Invalid Echo parameter: delay";
    const char* decay = "Invalid Echo parameter: decay";
    // An absent value counts as 0, so "delay=10" is rejected for its decay and "decay=0.5" for its
    // delay. A bad echo also keeps gain_in=2 from being stored, since the echo comes before the
    // gains. An unreadable gain changes nothing at all, because the values are converted before
    // the echo is stored.
    CheckReads<Echo>(
        {
            {"", {}},
            {"delay=500:decay=0.4:gain_out=0.7",
             {{"delay", 500}, {"decay", 0.4}, {"gainIn", 1.0}, {"gainOut", 0.7}},
             Fails::No,
             "",
             "delay=1:decay=1:gain_in=3:gain_out=4"},
            // Gains are not checked.
            {"gain_in=-3:gain_out=0:decay=1:delay=1",
             {{"delay", 1}, {"decay", 1}, {"gainIn", -3}, {"gainOut", 0}}},
            {"intensity=0.5", {{"intensity", 0.5}}, Fails::Settings, delay},
            {"delay=10", {}, Fails::Settings, decay},
            {"decay=0.5", {}, Fails::Settings, delay},
            {"delay=10:decay=1.5:gain_in=2", {}, Fails::Settings, decay},
            {"delay=0:decay=1.5", {}, Fails::Settings, delay},
            {"intensity=-1:delay=10:decay=0.5", {}, Fails::Effect, kIntensity},
            {"delay=10:decay=0.5:gain_out=x", {}, Fails::InvalidArgument},
            {"delay=10:decay=1e999", {}, Fails::OutOfRange},
        },
        FieldsOf);
}

// Keys take effect one at a time in the class's order, not the order of the text. In
// "phase=200:delay=5" the delay is stored before the phase fails, and it stays. The same holds for
// the depth before a bad regen and the shape before a bad interpolation.
TEST(AudioFlanger, DeserializeAppliesKeysInOrderAndReadsNamesExactly)
{
    const char* shape = "Unknown value of shape type";
    const char* interpolation = "Unknown value of interpolation type";
    // Shape names are case-sensitive, and a number or a quoted name is refused as well. 1e39 would
    // fit in a double but exceeds the largest float, about 3.4e38, so the out-of-range error shows
    // that the depth is converted as a float.
    CheckReads<Flanger>(
        {
            {"", {}},
            {"interpolation=quadratic:shape=triangular:phase=100:speed=10:intensity=0:regen=-95:"
             "depth=10:delay=30",
             {{"delay", 30},
              {"depth", 10},
              {"regen", -95},
              {"intensity", 0},
              {"speed", 10},
              {"phase", 100},
              {"shape", Flanger::Triangular},
              {"interpolation", Flanger::Quadratic}}},
            {"shape=sinusoidal:interpolation=linear",
             {{"shape", Flanger::Sinusoidal}, {"interpolation", Flanger::Linear}},
             Fails::No,
             "",
             "shape=triangular:interpolation=quadratic"},
            {"shape=Sinusoidal", {}, Fails::Effect, shape},
            {"shape=1", {}, Fails::Effect, shape},
            {"shape=\"sinusoidal\"", {}, Fails::Effect, shape},
            {"interpolation=cubic:shape=triangular",
             {{"shape", Flanger::Triangular}},
             Fails::Effect,
             interpolation},
            {"phase=200:delay=5",
             {{"delay", 5}},
             Fails::Effect,
             "Phase should be in range from 0.f to 100.f"},
            {"regen=-95.5:depth=3",
             {{"depth", 3}},
             Fails::Effect,
             "Regen should be in range from -95.f to 95.f"},
            {"speed=0.09", {}, Fails::Effect, "Speed should be in range from 0.1f to 10.f"},
            {"delay=fast", {}, Fails::InvalidArgument},
            {"depth=1e39", {}, Fails::OutOfRange},
        },
        FieldsOf);
}

TEST(AudioVibrato, DeserializeAppliesFrequencyThenIntensity)
{
    const char* frequency = "Frequency should be in range from 0.1f to 20000.f";
    // A bad frequency stops the read before the intensity is stored, even when the intensity comes
    // first in the text. In the opposite case the frequency of 100 remains. An empty value is a
    // conversion error; it is not treated as an absent key.
    CheckReads<Vibrato>(
        {
            {"", {}},
            {"intensity=0.5:frequency=20000", {{"frequency", 20000}, {"intensity", 0.5}}},
            {"intensity=0.5:frequency=20001", {}, Fails::Effect, frequency},
            {"frequency=100:intensity=2", {{"frequency", 100}}, Fails::Effect, kIntensity},
            {"frequency=", {}, Fails::InvalidArgument},
        },
        FieldsOf);
}

// ---- Printing -----------------------------------------------------------------------------

TEST(AudioFlanger, EnumerationsPrintTheirNames)
{
    // Generic over the type, so both enumerations share it. Each call uses a fresh stream, and an
    // exception thrown by the output operator passes straight to the caller.
    const auto print = [](auto value)
    {
        std::ostringstream out;
        out << value;
        return out.str();
    };
    EXPECT_EQ(print(Flanger::Triangular), "triangular");
    EXPECT_EQ(print(Flanger::Sinusoidal), "sinusoidal");
    EXPECT_EQ(print(Flanger::Linear), "linear");
    EXPECT_EQ(print(Flanger::Quadratic), "quadratic");
    // The casts produce values that belong to no named shape or interpolation. They must throw, so
    // that neither a number nor an empty name ends up in an option string.
    EXPECT_TRUE(ThrowsWith<EffectException>([&] { print(static_cast<Flanger::ShapeType>(2)); },
                                            "Unknown shape type"));
    EXPECT_TRUE(ThrowsWith<EffectException>(
        [&] { print(static_cast<Flanger::InterpolationType>(2)); }, "Unknown interpolation type"));
    EXPECT_TRUE(ThrowsWith<EffectException>(
        [&] { print(static_cast<Flanger::InterpolationType>(-1)); }, "Unknown interpolation type"));
}

// ---- Comparison, copies -------------------------------------------------------------------

TEST(AudioChorus, ComparesWithTolerancesButCannotBeComparedAsSettings)
{
    Chorus a;
    Chorus b;
    EXPECT_TRUE(a == b);
    const double gain = 0.9;
    a.SetGainInOut(gain, 1.0);
    // std::nextafter gives the neighbouring double, a single rounding step away, and this must
    // still count as equal. Adding 1e-9 must not, so near 0.9 the tolerance lies somewhere between
    // the two.
    b.SetGainInOut(std::nextafter(gain, 2.0), 1.0);
    EXPECT_TRUE(a == b);
    b.SetGainInOut(gain + 1e-9, 1.0);
    EXPECT_FALSE(a == b);
    // Makes the gains equal again, so that the checks on whole objects below depend on the voices.
    b.SetGainInOut(gain, 1.0);

    const Chorus::Voice voice{40, 0.5, 0.25, 2};
    Chorus::Voice close = voice;
    // Decay, speed and depth each move by one rounding step together and the voices remain equal.
    // Delay is a whole number and gets no tolerance: 40 and 41 differ.
    close.decay = std::nextafter(close.decay, 1.0);
    close.speed = std::nextafter(close.speed, 1.0);
    close.depth = std::nextafter(close.depth, 1.0);
    EXPECT_TRUE(voice == close);
    Chorus::Voice later = voice;
    later.delay = 41;
    EXPECT_FALSE(voice == later);
    a.SetVoices({voice});
    b.SetVoices({close});
    EXPECT_TRUE(a == b);
    // Both voices here equal the single voice in the other object, so it is the count that has to
    // break equality.
    b.SetVoices({close, voice});
    EXPECT_FALSE(a == b);
    // Restores matching voices so that the intensity set next is the only difference.
    b.SetVoices({voice});
    b.SetIntensity(0.5f);
    EXPECT_FALSE(a == b);

    // Although operator== works for this class, comparing through the settings interface must
    // throw. The try block is needed to check the message as well as the type.
    try
    {
        a.IsEqualTo(b);
        ADD_FAILURE() << "did not throw";
    }
    catch (const std::logic_error& e)
    {
        EXPECT_STREQ(e.what(), "Not implemented comparison for settings CLASS_ID="
                               "SettingsAudioChorus");
    }
}

TEST(AudioEcho, ComparesListsExactlyInCountAndApproximatelyInValues)
{
    Echo a;
    Echo b;
    EXPECT_TRUE(a.IsEqualTo(b));
    a.SetEchos({{500, 0.4}});
    // One rounding step in the decay is tolerated, while a delay of 501 against 500 is not.
    b.SetEchos({{500, std::nextafter(0.4, 1.0)}});
    EXPECT_TRUE(a.IsEqualTo(b));
    b.SetEchos({{501, 0.4}});
    EXPECT_FALSE(a.IsEqualTo(b));
    // Repeats the same echo, so a comparison that stopped at the end of the shorter list would
    // wrongly report equality.
    b.SetEchos({{500, 0.4}, {500, 0.4}});
    EXPECT_FALSE(a.IsEqualTo(b));
    b.SetEchos({{500, 0.4}});
    // The tolerance covers the gains too: the double next to 1.0 counts as equal, 1.001 does not.
    b.SetGainInOut(1.0, std::nextafter(1.0, 2.0));
    EXPECT_TRUE(a.IsEqualTo(b));
    b.SetGainInOut(1.0, 1.001);
    EXPECT_FALSE(b.IsEqualTo(a));
    b.SetGainInOut(1.0, 1.0);
    b.SetIntensity(0.25f);
    EXPECT_FALSE(b.IsEqualTo(a));
    EXPECT_THROW(a.IsEqualTo(Flanger()), std::bad_cast);
}

TEST(AudioModulation, FlangerAndVibratoCompareEveryFieldExactly)
{
    // Every entry changes one field. The steps made with std::nextafter are the smallest a float
    // can take, so any tolerance like the chorus's would be caught. They head for targets inside
    // the allowed ranges, which keeps the setters from throwing.
    const std::vector<std::function<void(Flanger&)>> changes{
        [](Flanger& s) { s.SetDelay(std::nextafter(s.GetDelay(), 30.f)); },
        [](Flanger& s) { s.SetDepth(3.f); },
        [](Flanger& s) { s.SetRegen(std::nextafter(s.GetRegen(), 1.f)); },
        [](Flanger& s) { s.SetIntensity(0.5f); },
        [](Flanger& s) { s.SetSpeed(std::nextafter(s.GetSpeed(), 1.f)); },
        [](Flanger& s) { s.SetPhase(50.f); },
        [](Flanger& s) { s.SetShape(Flanger::Triangular); },
        [](Flanger& s) { s.SetInterpolation(Flanger::Quadratic); },
    };
    const Flanger reference;
    EXPECT_TRUE(reference.IsEqualTo(Flanger()));
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        SCOPED_TRACE("change " + std::to_string(i));
        Flanger changed;
        changes[i](changed);
        // Checked in both directions, because a field missed on one side could make the result
        // depend on which object is asked.
        EXPECT_FALSE(changed.IsEqualTo(reference));
        EXPECT_FALSE(reference.IsEqualTo(changed));
    }
    Vibrato vibrato;
    EXPECT_TRUE(vibrato.IsEqualTo(Vibrato()));
    vibrato.SetFrequency(std::nextafter(vibrato.GetFrequency(), 100.f));
    EXPECT_FALSE(vibrato.IsEqualTo(Vibrato()));
    // Discards the changed frequency, so the next comparison depends on the intensity alone.
    vibrato = Vibrato();
    vibrato.SetIntensity(0.f);
    EXPECT_FALSE(Vibrato().IsEqualTo(vibrato));
    // Crossing the two classes must throw from either side, not return false.
    EXPECT_THROW(reference.IsEqualTo(vibrato), std::bad_cast);
    EXPECT_THROW(vibrato.IsEqualTo(reference), std::bad_cast);
}

TEST(AudioModulation, ClonesCopyListsAndAreNeverEmpty)
{
    Chorus chorus;
    chorus.SetVoices({{40, 0.5, 0.25, 2}, {60, 0.3, 0.5, 1}});
    chorus.SetGainInOut(0.5, 0.6);
    std::unique_ptr<Settings> chorusClone(chorus.Clone());
    // Emptying the source after cloning shows that the clone holds its own list instead of sharing
    // one.
    chorus.SetVoices({});
    // A cast to a reference throws std::bad_cast if the clone is of another class, so a wrong type
    // fails the test here.
    const auto& chorusCopy = dynamic_cast<const Chorus&>(*chorusClone);
    EXPECT_EQ(chorusCopy.GetVoices().size(), 2u);
    EXPECT_EQ(chorusCopy.GetGainOut(), 0.6);

    Echo echo;
    echo.SetEchos({{1, 0.1}, {2, 0.2}});
    std::unique_ptr<Settings> echoClone(echo.Clone());
    echo.SetEchos({});
    EXPECT_EQ(dynamic_cast<const Echo&>(*echoClone).GetEchos(), (Echo::Echos{{1, 0.1}, {2, 0.2}}));

    Flanger flanger;
    flanger.Deserialize("delay=3:shape=triangular");
    std::unique_ptr<Settings> flangerClone(flanger.Clone());
    EXPECT_TRUE(flangerClone->IsEqualTo(flanger));

    for (const std::string& id :
         {Chorus::CLASS_ID, Echo::CLASS_ID, Flanger::CLASS_ID, Vibrato::CLASS_ID})
    {
        SCOPED_TRACE(id);
        const auto object = Registry::Create(id);
        // ASSERT is needed because the lines below dereference the object; a null would crash the
        // test program instead of reporting a failure.
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(object->IsEmpty());
        // The temporary unique_ptr keeps the clone alive until its identifier has been compared,
        // then frees it.
        EXPECT_EQ(std::unique_ptr<Settings>(object->Clone())->GetClassId(), id);
    }
}

// ---- Write-back ---------------------------------------------------------------------------

TEST(AudioModulation, OnlyOneVoiceOrEchoCanBeWrittenBack)
{
    Chorus chorus;
    chorus.Deserialize("intensity=0.5:delay=40:decay=0.5:speed=0.25:depth=2");
    // The voice's keys are always written: absent, they would read as 0.
    EXPECT_EQ(WriteOptions(chorus), "intensity=0.5:delay=40:decay=0.5:speed=0.25:depth=2");
    // An input gain of 0.9 must now appear, while the output gain of 1.0 stays out of the text, as
    // 1 is what an absent gain reads as. Intensity goes back to its default of 1 and drops out
    // too.
    chorus.SetGainInOut(0.9, 1.0);
    chorus.SetIntensity(1.f);
    chorus.SetVoices({{55, 0.4, 0.25, 2.0}});
    EXPECT_EQ(WriteOptions(chorus), "delay=55:decay=0.4:speed=0.25:depth=2:gain_in=0.9");

    // Writing the first voice alone would silently lose the second, so the writer has to refuse.
    chorus.SetVoices({{40, 0.5, 0.25, 2}, {60, 0.3, 0.5, 1}});
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { WriteOptions(chorus); },
        "Can't write a chorus of 2 voices: its option string holds exactly one"));
    // No voice is refused as well, and asking for the full form does not change that.
    chorus.SetVoices({});
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { WriteOptions(chorus, WriteForm::Full); },
        "Can't write a chorus of 0 voices: its option string holds exactly one"));

    Echo echo;
    echo.Deserialize("delay=500:decay=0.3:gain_in=-2");
    // The negative gain is written like any other value, since the echo does not check gains when
    // reading it back.
    EXPECT_EQ(WriteOptions(echo), "delay=500:decay=0.3:gain_in=-2");
    echo.SetEchos({});
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { WriteOptions(echo); },
        "Can't write an echo of 0 echoes: its option string holds exactly one"));
}

// ---- Registration -------------------------------------------------------------------------

TEST(AudioModulation, RegisteredWithTheirKeysInApplyOrder)
{
    const struct
    {
        const std::string& id;
        const char* keys;
    } classes[] = {
        {Chorus::CLASS_ID, "intensity\ndelay\ndecay\nspeed\ndepth\ngain_in\ngain_out\n"},
        {Echo::CLASS_ID, "intensity\ndelay\ndecay\ngain_in\ngain_out\n"},
        {Flanger::CLASS_ID, "delay\ndepth\nregen\nintensity\nspeed\nphase\nshape\ninterpolation\n"},
        {Vibrato::CLASS_ID, "frequency\nintensity\n"},
    };
    // Fetched once, because a single listing has to contain all four classes.
    const std::string list = Korvel::Test::CommandOutput({"list"});
    for (const auto& c : classes)
    {
        SCOPED_TRACE(c.id);
        // Looks for the identifier, a tab, the same identifier and the end of the line. The
        // closing newline keeps a longer name that merely begins the same way from matching.
        EXPECT_NE(list.find(c.id + "\t" + c.id + "\n"), std::string::npos) << list;
        // The whole text is compared, so a key that moves, disappears or is added fails the test.
        // The order matters because reading applies keys in it: for the chorus, intensity precedes
        // the voice and the gains follow.
        EXPECT_EQ(Korvel::Test::CommandOutput({"keys", c.id}), c.keys);
    }
}

// An option string carries one whole voice or echo, so a host must apply its keys together: they
// are described as one group, and the keys set on their own as none.
TEST(AudioModulation, TheKeysOfTheOneVoiceOrEchoAreOneGroup)
{
    const struct
    {
        const std::string& id;
        std::vector<std::string> grouped;
    } classes[] = {
        {Chorus::CLASS_ID, {"delay", "decay", "speed", "depth"}},
        {Echo::CLASS_ID, {"delay", "decay"}},
    };
    for (const auto& c : classes)
    {
        SCOPED_TRACE(c.id);
        // -1 stands for no grouped key seen so far. The first grouped key replaces it with its own
        // number, and the later ones must match that number.
        int group = -1;
        for (const KeyDescription& key : DescribeOptions(c.id))
        {
            SCOPED_TRACE(key.key);
            const bool inVoice =
                std::find(c.grouped.begin(), c.grouped.end(), key.key) != c.grouped.end();
            if (!inVoice)
            {
                // Group 0 marks a key that can be set by itself, such as the intensity or a gain.
                EXPECT_EQ(key.group, 0);
                continue;
            }
            EXPECT_NE(key.group, 0);
            if (group == -1)
                group = key.group;
            EXPECT_EQ(key.group, group);
        }
        // Without this check a class whose grouped keys were missing from the description would
        // pass, because the loop would never reach the comparison of groups.
        EXPECT_NE(group, -1);
    }
}

} // namespace
