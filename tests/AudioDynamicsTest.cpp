/*
 * Checks how the compressor, gate and noise gate settings validate values, read option text, print
 * their enumerations, compare, clone and register. Most tests are tables handed to a template
 * helper, which builds a new object for each case so that no case depends on another. The FieldsOf
 * overloads turn an object into a map of names and numbers, which both the reading tests and the
 * clone test compare. Reading applies keys in a fixed order, whatever the order in the text, and
 * stops at the first failure; the registration test at the end pins that same order. The classes
 * differ on purpose in limits, key names and error texts, so an expectation for one cannot be
 * copied to another.
 */
#include "Cli.h"
#include "ReadCheck.h"
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioCompressor.h>
#include <Proc/Settings/SettingsAudioGate.h>
#include <Proc/Settings/SettingsAudioNoiseGate.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::CheckReads;
using Korvel::Test::Fails;
using Korvel::Test::Fields;
using Korvel::Test::FunctionOf;
using Korvel::Test::ThrowsWith;
using Compressor = SettingsAudioCompressor;
using Gate = SettingsAudioGate;
using NoiseGate = SettingsAudioNoiseGate;

// NaN compares false with both bounds, so a check written as "below the minimum or above the
// maximum" would accept it. The rows using it make sure that a range check rejects it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---- Setters ------------------------------------------------------------------------------

// One setter call. An accepted value reads back as `stored`; a rejected one throws
// EffectException with `error` from the setter itself and leaves the field as it was. Float
// setters get float literals, so that `stored` is exact.
template <class S> struct SetterCase
{
    // Bare method name, made by the macros from the setter argument. It labels the trace and is
    // searched for in the location of the exception.
    const char* setter;
    // Takes a double for each setter. For a float setter the value is narrowed in the call, which
    // loses nothing when the row holds a float literal.
    std::function<void(S&, double)> set;
    // Need not belong to the same property as the setter: the gate rows set the range and read the
    // intensity.
    std::function<double(const S&)> get;
    double value;
    // Can differ from `value`, for instance where a small input is raised to a floor.
    double stored;     // when accepted
    const char* error; // null when accepted
};

// clang-format off
#define ACCEPT(S, set, get, value, stored) {#set, &S::set, &S::get, value, stored, nullptr}
// The 0.0 only fills `stored`. A rejected case does not read it, because the field is compared
// with its value before the call.
#define REJECT(S, set, get, value, error) {#set, &S::set, &S::get, value, 0.0, error}
// clang-format on

template <class S> void CheckSetters(const std::vector<SetterCase<S>>& cases)
{
    for (const SetterCase<S>& c : cases)
    {
        SCOPED_TRACE(std::string(c.setter) + "(" + std::to_string(c.value) + ")");
        S s;
        // The default of the fresh object, taken before any call, is what a rejected value must
        // leave in place.
        const double before = c.get(s);
        if (c.error == nullptr)
        {
            c.set(s, c.value);
            EXPECT_EQ(c.get(s), c.stored);
            continue;
        }
        EXPECT_TRUE(ThrowsWith<EffectException>([&] { c.set(s, c.value); }, c.error));
        EXPECT_EQ(c.get(s), before);
        // ThrowsWith is used only for its result, so the setter is called once more to get hold of
        // the exception itself. Repeating the call is harmless, since the first one left the field
        // unchanged.
        try
        {
            c.set(s, c.value);
        }
        catch (const EffectException& e)
        {
            // The location names the setter, not a helper.
            EXPECT_NE(FunctionOf(e).find(std::string("::") + c.setter + "("), std::string::npos)
                << FunctionOf(e);
        }
    }
}

TEST(AudioCompressor, SettersAcceptBoundsAndRejectOutside)
{
    using S = Compressor;
    // For levelIn and threshold the range is checked before the floor is applied: 0 is accepted
    // and raised, while even -1e-12 is rejected and not raised to the floor. The levelIn floor
    // 0.015625 is 1/64 and exact in binary, so the row at the floor must come back unchanged.
    // Threshold rows use double literals because that property keeps double precision: 0.000976564
    // must stay distinct from the floor 0.000976563.
    CheckSetters<S>({
        ACCEPT(S, SetLevelIn, GetLevelIn, 0.0f, 0.015625f), // raised to the floor
        ACCEPT(S, SetLevelIn, GetLevelIn, 0.01f, 0.015625f),
        ACCEPT(S, SetLevelIn, GetLevelIn, 0.015625f, 0.015625f),
        ACCEPT(S, SetLevelIn, GetLevelIn, 0.5f, 0.5f),
        ACCEPT(S, SetLevelIn, GetLevelIn, 64.0f, 64.0f),
        REJECT(S, SetLevelIn, GetLevelIn, -0.001f, "Invalid levelIn!"),
        REJECT(S, SetLevelIn, GetLevelIn, 64.001f, "Invalid levelIn!"),
        REJECT(S, SetLevelIn, GetLevelIn, kNaN, "Invalid levelIn!"),
        ACCEPT(S, SetThreshold, GetThreshold, 0.0, 0.000976563),
        // The floor is the decimal constant, above the power of two 2^-10.
        ACCEPT(S, SetThreshold, GetThreshold, 0.0009765625, 0.000976563),
        ACCEPT(S, SetThreshold, GetThreshold, 0.000976564, 0.000976564),
        ACCEPT(S, SetThreshold, GetThreshold, 1.0, 1.0),
        REJECT(S, SetThreshold, GetThreshold, -1e-12, "Invalid threshold!"),
        REJECT(S, SetThreshold, GetThreshold, 1.0001, "Invalid threshold!"),
        ACCEPT(S, SetRatio, GetRatio, 1.0f, 1.0f),
        ACCEPT(S, SetRatio, GetRatio, 20.0f, 20.0f),
        REJECT(S, SetRatio, GetRatio, 0.999f, "Invalid ratio!"),
        REJECT(S, SetRatio, GetRatio, 20.5f, "Invalid ratio!"),
        ACCEPT(S, SetAttack, GetAttack, 0.01f, 0.01f),
        ACCEPT(S, SetAttack, GetAttack, 2000.0f, 2000.0f),
        REJECT(S, SetAttack, GetAttack, 0.0099f, "Invalid attack!"),
        REJECT(S, SetAttack, GetAttack, 2001.0f, "Invalid attack!"),
        ACCEPT(S, SetRelease, GetRelease, 0.01f, 0.01f),
        ACCEPT(S, SetRelease, GetRelease, 9000.0f, 9000.0f),
        REJECT(S, SetRelease, GetRelease, 0.0099f, "Invalid release!"),
        REJECT(S, SetRelease, GetRelease, 9000.5f, "Invalid release!"),
        ACCEPT(S, SetMakeup, GetMakeup, 1.0f, 1.0f),
        ACCEPT(S, SetMakeup, GetMakeup, 64.0f, 64.0f),
        REJECT(S, SetMakeup, GetMakeup, 0.99f, "Invalid makeup!"),
        REJECT(S, SetMakeup, GetMakeup, 64.5f, "Invalid makeup!"),
        ACCEPT(S, SetKnee, GetKnee, 1.0f, 1.0f),
        ACCEPT(S, SetKnee, GetKnee, 8.0f, 8.0f),
        REJECT(S, SetKnee, GetKnee, 0.5f, "Invalid knee!"),
        REJECT(S, SetKnee, GetKnee, 8.01f, "Invalid knee!"),
        ACCEPT(S, SetIntensity, GetIntensity, 0.0f, 0.0f),
        ACCEPT(S, SetIntensity, GetIntensity, 1.0f, 1.0f),
        REJECT(S, SetIntensity, GetIntensity, -0.01f, "Invalid intensity!"),
        REJECT(S, SetIntensity, GetIntensity, 1.01f, "Invalid intensity!"),
        REJECT(S, SetIntensity, GetIntensity, kNaN, "Invalid intensity!"),
    });
}

TEST(AudioGate, SettersAcceptBoundsAndRejectOutside)
{
    using S = Gate;
    // The messages are compared as written, down to the "f" suffixes and the underscore in
    // "Level_in". The compressor reports the same kind of error with a short "Invalid levelIn!".
    const char* levelIn = "Level_in should be in range from 0.015625f to 64.f";
    const char* range = "Range should be in range from 0.f to 1.f";
    const char* intensity = "Intensity should be in range from 0.f to 1.f";
    const char* threshold = "Threshold should be in range from 0.f to 1.f";
    const char* ratio = "Ratio should be in range from 1.f to 9000.f";
    const char* attack = "Attack should be in range from 0.01f to 9000.f";
    const char* release = "Release should be in range from 0.01f to 9000.f";
    const char* makeup = "Makeup should be in range from 1.f to 64.f";
    const char* knee = "Knee should be in range from 1.f to 8.f";
    // Rows that pair SetRange with GetIntensity, or the reverse, show that each setter updates the
    // other property: a range of 0.25 gives 1 - 0.25 = 0.75. These numbers are exact in binary, so
    // equality can be tested directly. The limits are wider than in the compressor: ratio and
    // attack go up to 9000, and an attack of 2001, rejected there, is accepted here.
    CheckSetters<S>({
        ACCEPT(S, SetLevelIn, GetLevelIn, 0.0f, 0.015625f),
        ACCEPT(S, SetLevelIn, GetLevelIn, 0.01f, 0.015625f),
        ACCEPT(S, SetLevelIn, GetLevelIn, 64.0f, 64.0f),
        REJECT(S, SetLevelIn, GetLevelIn, -0.001f, levelIn),
        REJECT(S, SetLevelIn, GetLevelIn, 64.001f, levelIn),
        // Range and intensity are one value: intensity = 1 - range.
        ACCEPT(S, SetRange, GetIntensity, 0.0f, 1.0f),
        ACCEPT(S, SetRange, GetIntensity, 0.25f, 0.75f),
        ACCEPT(S, SetRange, GetIntensity, 1.0f, 0.0f),
        ACCEPT(S, SetRange, GetRange, 0.25f, 0.25f),
        REJECT(S, SetRange, GetIntensity, -0.1f, range),
        REJECT(S, SetRange, GetIntensity, 1.1f, range),
        REJECT(S, SetRange, GetIntensity, kNaN, range),
        ACCEPT(S, SetIntensity, GetIntensity, 0.0f, 0.0f),
        ACCEPT(S, SetIntensity, GetRange, 0.75f, 0.25f),
        REJECT(S, SetIntensity, GetIntensity, -0.1f, intensity),
        REJECT(S, SetIntensity, GetIntensity, 1.1f, intensity),
        ACCEPT(S, SetThreshold, GetThreshold, 0.0f, 0.0f), // no floor in the gate
        ACCEPT(S, SetThreshold, GetThreshold, 1.0f, 1.0f),
        REJECT(S, SetThreshold, GetThreshold, -0.001f, threshold),
        REJECT(S, SetThreshold, GetThreshold, 1.001f, threshold),
        ACCEPT(S, SetRatio, GetRatio, 1.0f, 1.0f),
        ACCEPT(S, SetRatio, GetRatio, 9000.0f, 9000.0f),
        REJECT(S, SetRatio, GetRatio, 0.999f, ratio),
        REJECT(S, SetRatio, GetRatio, 9001.0f, ratio),
        ACCEPT(S, SetAttackMs, GetAttackMs, 0.01f, 0.01f),
        ACCEPT(S, SetAttackMs, GetAttackMs, 2001.0f, 2001.0f),
        ACCEPT(S, SetAttackMs, GetAttackMs, 9000.0f, 9000.0f),
        REJECT(S, SetAttackMs, GetAttackMs, 0.0099f, attack),
        REJECT(S, SetAttackMs, GetAttackMs, 9000.5f, attack),
        ACCEPT(S, SetReleaseMs, GetReleaseMs, 0.01f, 0.01f),
        ACCEPT(S, SetReleaseMs, GetReleaseMs, 9000.0f, 9000.0f),
        REJECT(S, SetReleaseMs, GetReleaseMs, 0.0099f, release),
        REJECT(S, SetReleaseMs, GetReleaseMs, 9000.5f, release),
        ACCEPT(S, SetMakeup, GetMakeup, 1.0f, 1.0f),
        ACCEPT(S, SetMakeup, GetMakeup, 64.0f, 64.0f),
        REJECT(S, SetMakeup, GetMakeup, 0.99f, makeup),
        REJECT(S, SetMakeup, GetMakeup, 64.5f, makeup),
        ACCEPT(S, SetKnee, GetKnee, 1.0f, 1.0f),
        ACCEPT(S, SetKnee, GetKnee, 8.0f, 8.0f),
        REJECT(S, SetKnee, GetKnee, 0.5f, knee),
        REJECT(S, SetKnee, GetKnee, 8.01f, knee),
    });
}

TEST(AudioNoiseGate, OnlyIntensityIsChecked)
{
    using S = NoiseGate;
    const char* intensity = "Intensity should be in range from 0.f to 1.f";
    // Negative and huge values come back unchanged for the four unchecked properties. 1e300 is far
    // beyond the float range, which ends near 3.4e38, so these rows also fail if a value passes
    // through a float on its way.
    CheckSetters<S>({
        ACCEPT(S, SetThreshold, GetThreshold, -5.0, -5.0),
        ACCEPT(S, SetAttack, GetAttack, -1e300, -1e300),
        ACCEPT(S, SetDecay, GetDecay, 100000.0, 100000.0),
        ACCEPT(S, SetSoftKnee, GetSoftKnee, 1e300, 1e300),
        ACCEPT(S, SetIntensity, GetIntensity, 0.0f, 0.0f),
        ACCEPT(S, SetIntensity, GetIntensity, 1.0f, 1.0f),
        REJECT(S, SetIntensity, GetIntensity, -0.01f, intensity),
        REJECT(S, SetIntensity, GetIntensity, 1.01f, intensity),
        REJECT(S, SetIntensity, GetIntensity, kNaN, intensity),
    });
}

#undef ACCEPT
#undef REJECT

// ---- Deserialize --------------------------------------------------------------------------

Fields FieldsOf(const Compressor& s)
{
    // Holds one entry for each option key of the compressor, so a key that changes the wrong
    // property shows up. The two enumerations are entered as their numeric codes.
    return {{"levelIn", s.GetLevelIn()},     {"threshold", s.GetThreshold()},
            {"ratio", s.GetRatio()},         {"attack", s.GetAttack()},
            {"release", s.GetRelease()},     {"makeup", s.GetMakeup()},
            {"knee", s.GetKnee()},           {"link", s.GetLink()},
            {"detection", s.GetDetection()}, {"intensity", s.GetIntensity()}};
}

// The range has no entry because it is the same value as the intensity, and the tests expect
// "range=0.25" as an intensity of 0.75. The names here belong to the tests: "levelIn" stands for
// the option key "level_in".
Fields FieldsOf(const Gate& s)
{
    return {{"levelIn", s.GetLevelIn()},     {"intensity", s.GetIntensity()},
            {"threshold", s.GetThreshold()}, {"ratio", s.GetRatio()},
            {"attack", s.GetAttackMs()},     {"release", s.GetReleaseMs()},
            {"makeup", s.GetMakeup()},       {"knee", s.GetKnee()},
            {"detection", s.GetDetection()}, {"link", s.GetLink()}};
}

// "softKnee" is the name used in the expectations; the option key is "soft_knee".
Fields FieldsOf(const NoiseGate& s)
{
    return {{"threshold", s.GetThreshold()},
            {"attack", s.GetAttack()},
            {"decay", s.GetDecay()},
            {"softKnee", s.GetSoftKnee()},
            {"intensity", s.GetIntensity()}};
}

// Values set before the failing key stay and later ones are not reached, so the fields listed in a
// failing row show how far the reading got.
TEST(AudioCompressor, DeserializeAppliesKeysInOrderAndStopsAtFirstFailure)
{
    const char* detection = "Unknown value of detection type";
    const char* link = "Unknown value of link type";
    // Unknown keys are ignored and case matters, so "LevelIn" changes nothing. In
    // "attack=2001:ratio=3" the ratio is applied first and stays 3, then the attack fails above
    // 2000. Both enumerations are read as numbers, so "peak" is an invalid argument here.
    // 4294967297 is 2^32 + 1, which would turn into the valid code 1 if it were cut to 32 bits,
    // and 1e39 is too large for a float.
    CheckReads<Compressor>(
        {
            {"", {}},
            {"speed=2:level_in=3:LevelIn=3", {}},
            {"link=1:detection=1:intensity=0.5:knee=4:makeup=2:release=100:attack=10:ratio=4:"
             "threshold=0.5:levelIn=2",
             {{"levelIn", 2},
              {"threshold", 0.5},
              {"ratio", 4},
              {"attack", 10},
              {"release", 100},
              {"makeup", 2},
              {"knee", 4},
              {"intensity", 0.5},
              {"detection", 1},
              {"link", 1}}},
            {"levelIn=0.001:threshold=0", {{"levelIn", 0.015625}, {"threshold", 0.000976563}}},
            // Read in single precision, then widened.
            {"threshold=0.3", {{"threshold", static_cast<double>(0.3f)}}},
            {"detection=1.9", {{"detection", 1}}}, // the integer prefix
            // ratio comes before knee and link whatever the text's order; levelIn before ratio.
            {"link=1:knee=4:ratio=30:levelIn=2", {{"levelIn", 2}}, Fails::Effect, "Invalid ratio!"},
            {"attack=2001:ratio=3", {{"ratio", 3}}, Fails::Effect, "Invalid attack!"},
            {"levelIn=nan", {}, Fails::Effect, "Invalid levelIn!"},
            {"intensity=0.5:link=1:detection=peak", {{"intensity", 0.5}}, Fails::InvalidArgument},
            {"detection=-1", {}, Fails::Effect, detection},
            {"detection=2", {}, Fails::Effect, detection},
            {"link=2:detection=1", {{"detection", 1}}, Fails::Effect, link},
            {"link=-2147483648", {}, Fails::Effect, link},
            {"detection=4294967297", {}, Fails::OutOfRange}, // never narrowed to 1
            {"ratio=1e39", {}, Fails::OutOfRange},
            {"knee=", {}, Fails::InvalidArgument},
            // A failure keeps the old value, not the default.
            {"ratio=30", {}, Fails::Effect, "Invalid ratio!", "ratio=4"},
            {"detection=0:link=0",
             {{"detection", 0}, {"link", 0}},
             Fails::No,
             "",
             "detection=1:link=1"},
        },
        FieldsOf);
}

// The same rules as for the compressor, but with the gate's own keys: "level_in" is known here and
// "levelIn" is ignored.
TEST(AudioGate, DeserializeAppliesKeysInOrderAndStopsAtFirstFailure)
{
    const char* detection = "Unknown value of detection type";
    const char* link = "Unknown value of link type";
    // With both keys given, "intensity=0.5:range=0.25" first stores 1 - 0.25 = 0.75 and then
    // overwrites it with 0.5. The enumerations are read by name, and a number, a capital letter,
    // quotes or a leading space make the name unknown. "link" is the last key, so a bad link still
    // leaves the level and the knee applied, whereas a bad detection stops the reading before the
    // link is stored.
    CheckReads<Gate>(
        {
            {"", {}},
            {"levelIn=2:speed=2", {}},
            {"link=maximum:detection=peak:knee=8:makeup=64:release=9000:attack=2001:ratio=9000:"
             "threshold=0.5:range=0.25:level_in=2",
             {{"levelIn", 2},
              {"intensity", 0.75},
              {"threshold", 0.5},
              {"ratio", 9000},
              {"attack", 2001},
              {"release", 9000},
              {"makeup", 64},
              {"knee", 8},
              {"detection", Gate::Peak},
              {"link", Gate::Maximum}}},
            // "intensity" is applied after "range", whatever their order in the text.
            {"range=0.25", {{"intensity", 0.75}}},
            {"intensity=0.5:range=0.25", {{"intensity", 0.5}}},
            {"level_in=0", {{"levelIn", 0.015625}}},
            {"detection=rms:link=average",
             {{"detection", Gate::Rms}, {"link", Gate::Average}},
             Fails::No,
             "",
             "detection=peak:link=maximum"},
            // Names only, exactly as written.
            {"detection=1", {}, Fails::Effect, detection},
            {"detection=Peak", {}, Fails::Effect, detection},
            {"detection='peak'", {}, Fails::Effect, detection},
            {"detection= peak", {}, Fails::Effect, detection},
            {"link=max", {}, Fails::Effect, link},
            {"link=0", {}, Fails::Effect, link},
            {"link=bad:knee=4:level_in=2", {{"levelIn", 2}, {"knee", 4}}, Fails::Effect, link},
            {"link=maximum:detection=loud", {}, Fails::Effect, detection},
            {"attack=5:ratio=9001:threshold=0.5",
             {{"threshold", 0.5}},
             Fails::Effect,
             "Ratio should be in range from 1.f to 9000.f"},
            {"attack=0.001", {}, Fails::Effect, "Attack should be in range from 0.01f to 9000.f"},
            {"range=2", {}, Fails::Effect, "Range should be in range from 0.f to 1.f"},
            {"release=fast", {}, Fails::InvalidArgument},
            {"knee=1e39", {}, Fails::OutOfRange},
        },
        FieldsOf);
}

TEST(AudioNoiseGate, DeserializeAppliesKeysInOrderAndStopsAtFirstFailure)
{
    // Only the exact spelling "soft_knee" is a key; the variants with a hyphen or a capital are
    // ignored. Values are read in double precision, so 0.1 is compared with the double 0.1, unlike
    // the compressor's threshold, which passes through a float. 1e400 exceeds even the double
    // range, which ends near 1.8e308.
    CheckReads<NoiseGate>(
        {
            {"", {}},
            {"soft-knee=1:softKnee=1", {}},
            {"intensity=0.25:soft_knee=4:decay=3:attack=2:threshold=1",
             {{"threshold", 1}, {"attack", 2}, {"decay", 3}, {"softKnee", 4}, {"intensity", 0.25}}},
            {"threshold=-5:decay=100000", {{"threshold", -5}, {"decay", 100000}}},
            {"threshold=0.1", {{"threshold", 0.1}}}, // double precision
            {"soft_knee=0.5:intensity=2",
             {{"softKnee", 0.5}},
             Fails::Effect,
             "Intensity should be in range from 0.f to 1.f"},
            {"attack=abc:threshold=3", {{"threshold", 3}}, Fails::InvalidArgument},
            {"decay=1e400", {}, Fails::OutOfRange},
        },
        FieldsOf);
}

// ---- Printing -----------------------------------------------------------------------------

struct PrintCase
{
    // Returns the stream that the operator returned, so that CheckPrints can test its identity.
    std::function<std::ostream&(std::ostream&)> print;
    const char* text;  // when printed
    // Decides which branch of CheckPrints runs; `text` is not looked at when this is set.
    const char* error; // null when printed
};

void CheckPrints(const std::vector<PrintCase>& cases)
{
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE("case " + std::to_string(i));
        const PrintCase& c = cases[i];
        std::ostringstream out;
        if (c.error == nullptr)
        {
            // Compares addresses: the operator must hand back the very stream it was given, or
            // chained output would go elsewhere.
            EXPECT_EQ(&c.print(out), &out);
            EXPECT_EQ(out.str(), c.text);
        }
        else
        {
            EXPECT_TRUE(ThrowsWith<EffectException>([&] { c.print(out); }, c.error));
            // The value must be rejected before anything is written, so that a failure leaves no
            // partial text in the stream.
            EXPECT_EQ(out.str(), "");
        }
    }
}

// Takes an int so that a table can also hold values that no enumerator has. The type E decides
// which class's operator is tested, as the compressor and the gate each have their own
// DetectionType and LinkType.
template <class E> std::function<std::ostream&(std::ostream&)> Printing(int value)
{
    // The return type is spelled out because a deduced one would drop the reference, and a stream
    // cannot be copied.
    return [value](std::ostream& out) -> std::ostream& { return out << static_cast<E>(value); };
}

TEST(AudioDynamics, EnumerationsPrintTheirNames)
{
    const char* detection = "Unknown detection type";
    const char* link = "Unknown link type";
    // Codes 0 and 1 have names. The others, on both sides of that range, must throw instead of
    // printing a number or a default name.
    CheckPrints({
        {Printing<Compressor::DetectionType>(0), "rms", nullptr},
        {Printing<Compressor::DetectionType>(1), "peak", nullptr},
        {Printing<Compressor::DetectionType>(7), "", detection},
        {Printing<Compressor::DetectionType>(-1), "", detection},
        {Printing<Compressor::LinkType>(0), "average", nullptr},
        {Printing<Compressor::LinkType>(1), "maximum", nullptr},
        {Printing<Compressor::LinkType>(2), "", link},
        {Printing<Gate::DetectionType>(0), "rms", nullptr},
        {Printing<Gate::DetectionType>(1), "peak", nullptr},
        {Printing<Gate::DetectionType>(7), "", detection},
        {Printing<Gate::LinkType>(0), "average", nullptr},
        {Printing<Gate::LinkType>(1), "maximum", nullptr},
        {Printing<Gate::LinkType>(-5), "", link},
    });
}

// ---- Contract -----------------------------------------------------------------------------

TEST(AudioCompressor, CannotBeCompared)
{
    Compressor a;
    Compressor b;
    // Even two default objects, whose values are the same, must not be reported as equal. The
    // message is checked too, since it names the class that lacks the comparison.
    try
    {
        a.IsEqualTo(b);
        ADD_FAILURE() << "did not throw";
    }
    catch (const std::logic_error& e)
    {
        EXPECT_STREQ(e.what(), "Not implemented comparison for settings CLASS_ID="
                               "SettingsAudioCompressor");
    }
}

// Each change, made to one of two default objects, makes them unequal both ways round.
template <class S> void CheckEveryFieldCompared(const std::vector<std::function<void(S&)>>& changes)
{
    const S reference;
    // Comes first because the inequalities below would prove nothing if two default objects
    // already differed.
    EXPECT_TRUE(reference.IsEqualTo(S()));
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        SCOPED_TRACE("change " + std::to_string(i));
        S changed;
        changes[i](changed);
        // Both directions are tested, as IsEqualTo is called on one object with the other as
        // argument and could treat the two differently.
        EXPECT_FALSE(changed.IsEqualTo(reference));
        EXPECT_FALSE(reference.IsEqualTo(changed));
        // A copy with the same change must be equal again. This shows that the inequality came
        // from the changed value and not from a comparison that fails for such an object in
        // general.
        EXPECT_TRUE(changed.IsEqualTo(S(changed)));
    }
}

TEST(AudioGate, ComparesEveryField)
{
    // Each entry must choose a value other than the default, or the helper reports a failure. The
    // helper knows only the changes listed here, so a new property needs its own entry to be
    // covered. The range has none because it shares its value with the intensity.
    CheckEveryFieldCompared<Gate>({
        [](Gate& s) { s.SetLevelIn(2.f); },
        [](Gate& s) { s.SetIntensity(0.5f); },
        [](Gate& s) { s.SetThreshold(0.5f); },
        [](Gate& s) { s.SetRatio(4.f); },
        [](Gate& s) { s.SetAttackMs(5.f); },
        [](Gate& s) { s.SetReleaseMs(5.f); },
        [](Gate& s) { s.SetMakeup(2.f); },
        [](Gate& s) { s.SetKnee(4.f); },
        [](Gate& s) { s.SetDetection(Gate::Peak); },
        [](Gate& s) { s.SetLink(Gate::Maximum); },
    });
    // The same state reached by two routes: 1 - 0.25 is exactly 0.75 in binary, so the exact
    // comparison holds.
    Gate byRange;
    byRange.SetRange(0.25f);
    Gate byIntensity;
    byIntensity.SetIntensity(0.75f);
    EXPECT_TRUE(byRange.IsEqualTo(byIntensity));
}

TEST(AudioNoiseGate, ComparesEveryField)
{
    // The noise gate accepts -5 as a threshold, because only its intensity has a range check.
    CheckEveryFieldCompared<NoiseGate>({
        [](NoiseGate& s) { s.SetThreshold(-5); },
        [](NoiseGate& s) { s.SetAttack(1); },
        [](NoiseGate& s) { s.SetDecay(1); },
        [](NoiseGate& s) { s.SetSoftKnee(1); },
        [](NoiseGate& s) { s.SetIntensity(0.5f); },
    });
}

TEST(AudioDynamics, ComparingAnotherClassThrowsBadCast)
{
    const Gate gate;
    const NoiseGate noiseGate;
    // Used only as an argument. Calling its own IsEqualTo would throw std::logic_error, since the
    // compressor has no comparison at all.
    const Compressor compressor;
    EXPECT_THROW(gate.IsEqualTo(noiseGate), std::bad_cast);
    EXPECT_THROW(gate.IsEqualTo(compressor), std::bad_cast);
    EXPECT_THROW(noiseGate.IsEqualTo(gate), std::bad_cast);
}

// A clone is a copy of every field, of the same class, independent of its source.
template <class S> void CheckClone(const std::string& options)
{
    SCOPED_TRACE(S::CLASS_ID);
    S source;
    source.Deserialize(options);
    const Fields before = FieldsOf(source);
    // Guards against options that leave the object at its defaults, where a clone that copied
    // nothing would pass. It proves only that some field differs, so the options should give each
    // field a value other than its default.
    ASSERT_NE(before, FieldsOf(S()));
    const std::unique_ptr<Settings> clone(source.Clone());
    ASSERT_EQ(clone->GetClassId(), S::CLASS_ID);
    // The identifier alone does not prove the type. The cast must succeed before the copy is
    // dereferenced, hence ASSERT and not EXPECT on the result.
    const S* copy = dynamic_cast<const S*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(FieldsOf(*copy), before);
    // Changes the source after cloning; a clone that shared state with it would change too. This
    // works for the three classes because each knows the "intensity" key, and it needs options
    // that leave the intensity above 0.
    source.Deserialize("intensity=0");
    EXPECT_EQ(FieldsOf(*copy), before);
}

TEST(AudioDynamics, CloneCopiesEveryField)
{
    CheckClone<Compressor>("levelIn=2:threshold=0.5:ratio=4:attack=10:release=100:makeup=2:"
                           "knee=4:intensity=0.5:detection=1:link=1");
    // "range=0.5" sets the intensity to 1 - 0.5 = 0.5, so the later "intensity=0" is a real change
    // for the gate as well.
    CheckClone<Gate>("level_in=2:range=0.5:threshold=0.5:ratio=4:attack=10:release=100:"
                     "makeup=2:knee=4:detection=peak:link=maximum");
    CheckClone<NoiseGate>("threshold=1:attack=2:decay=3:soft_knee=4:intensity=0.5");
}

TEST(AudioDynamics, NeverEmpty)
{
    // Objects come from the registry by identifier, so the check runs through the base class, as
    // it would for code that knows only the name.
    for (const std::string& id : {Compressor::CLASS_ID, Gate::CLASS_ID, NoiseGate::CLASS_ID})
    {
        SCOPED_TRACE(id);
        const std::unique_ptr<Settings> s = Registry::Create(id);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->IsEmpty());
        // At zero intensity the settings could be mistaken for "no effect", but they still must
        // not count as empty.
        s->Deserialize("intensity=0");
        EXPECT_FALSE(s->IsEmpty());
    }
}

// ---- Registration -------------------------------------------------------------------------

TEST(AudioDynamics, RegisteredWithTheirKeysInApplyOrder)
{
    const struct
    {
        // A reference to the class's own static identifier, which outlives this table.
        const std::string& id;
        const char* className;
        // The expected output of the "keys" command, one key to a line, in the order in which
        // Deserialize applies them. For the gate, "range" stands before "intensity", which is why
        // the intensity wins when a text gives both.
        const char* keys;
    } classes[] = {
        {Compressor::CLASS_ID, "SettingsAudioCompressor",
         "levelIn\nthreshold\nratio\nattack\nrelease\nmakeup\nknee\nintensity\ndetection\nlink\n"},
        {Gate::CLASS_ID, "SettingsAudioGate",
         "level_in\nrange\nintensity\nthreshold\nratio\nattack\nrelease\nmakeup\nknee\n"
         "detection\nlink\n"},
        {NoiseGate::CLASS_ID, "SettingsAudioNoiseGate",
         "threshold\nattack\ndecay\nsoft_knee\nintensity\n"},
    };
    // Fetched once, since the same list must contain a line for each of the classes.
    const std::string list = Korvel::Test::CommandOutput({"list"});
    for (const auto& c : classes)
    {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(c.id, c.className);
        const std::unique_ptr<Settings> created = Registry::Create(c.id);
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->GetClassId(), c.id);
        // The tab and the line end are part of the search, so a longer class name that merely
        // begins the same way does not match.
        EXPECT_NE(list.find(c.id + "\t" + c.className + "\n"), std::string::npos) << list;
        // The whole output is compared, so a key that is added, removed or moved fails here. A
        // change of the apply order must be made in this table and in the reading tests together.
        EXPECT_EQ(Korvel::Test::CommandOutput({"keys", c.id}), c.keys);
    }
}

} // namespace
