// Reverb and impulse-response reverberation: setters, option strings with their names, printing
// and comparison.

#include "ReadCheck.h"
#include "SetterCheck.h"
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioReverb.h>
#include <Proc/Settings/SettingsAudioReverberationImpulseResponse.h>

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
using Reverb = SettingsAudioReverb;
using Ir = SettingsAudioReverberationImpulseResponse;

// NaN makes every ordered comparison false, so a check written as "below low or above high" would
// let it through. The rows that use it hold the setters to a check that NaN fails.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Unlike the noise suppressor's setter, these throw on a bad value, and the exact message is part
// of what is checked.
TEST(AudioReverb, SettersAcceptBoundsAndRejectOutside)
{
    {
        using S = Reverb;
        CheckSetters<S>({
            STORES(S, SetIntensity, GetIntensity, 0.0f, 0.0f),
            STORES(S, SetIntensity, GetIntensity, 1.0f, 1.0f),
            REJECTS(S, SetIntensity, GetIntensity, 1.01f, Effect, "Invalid intensity!"),
            REJECTS(S, SetIntensity, GetIntensity, kNaN, Effect, "Invalid intensity!"),
        });
    }
    using S = Ir;
    // Each text states the range that the rows below probe, so a changed limit needs a new text,
    // new bounds and new rows together.
    const char* time = "Reverberation time should be in range from 0.0001 to 30.0.";
    const char* dry = "Dry gain should be in range from 0.0 to 10.0.";
    const char* wet = "Wet gain should be in range from 0.0 to 10.0.";
    const char* delay = "Delay should be in range from 0 to 200.";
    const char* slpf = "Sliding LPF frequency should be greater than 0.";
    // Both ends of a range are accepted and the nearest values outside are not: -1e-300 shows that
    // the lower gain limit has no tolerance. The sliding LPF frequency has only a lower limit, so
    // 2147483647 is stored.
    CheckSetters<S>({
        STORES(S, SetReverberationTime, GetReverberationTime, 0.0001, 0.0001),
        STORES(S, SetReverberationTime, GetReverberationTime, 30.0, 30.0),
        REJECTS(S, SetReverberationTime, GetReverberationTime, 0.00009, Effect, time),
        REJECTS(S, SetReverberationTime, GetReverberationTime, 30.0001, Effect, time),
        REJECTS(S, SetReverberationTime, GetReverberationTime, kNaN, Effect, time),
        STORES(S, SetDryGain, GetDryGain, 0.0, 0.0),
        STORES(S, SetDryGain, GetDryGain, 10.0, 10.0),
        REJECTS(S, SetDryGain, GetDryGain, -1e-300, Effect, dry),
        REJECTS(S, SetDryGain, GetDryGain, 10.5, Effect, dry),
        STORES(S, SetWetGain, GetWetGain, 10.0, 10.0),
        REJECTS(S, SetWetGain, GetWetGain, 10.0000001, Effect, wet),
        REJECTS(S, SetWetGain, GetWetGain, -2, Effect, wet),
        STORES(S, SetDelay, GetDelay, 0, 0),
        STORES(S, SetDelay, GetDelay, 200, 200),
        REJECTS(S, SetDelay, GetDelay, 201, Effect, delay),
        REJECTS(S, SetDelay, GetDelay, -1, Effect, delay),
        STORES(S, SetSlpfFrequency, GetSlpfFrequency, 1, 1),
        STORES(S, SetSlpfFrequency, GetSlpfFrequency, 2147483647, 2147483647),
        REJECTS(S, SetSlpfFrequency, GetSlpfFrequency, 0, Effect, slpf),
        REJECTS(S, SetSlpfFrequency, GetSlpfFrequency, -100, Effect, slpf),
    });
}

Fields FieldsOf(const Reverb& s)
{
    return {{"intensity", s.GetIntensity()}};
}

// The colour and the two change functions are unscoped enumerations, so they convert to numbers
// here, and the rows can name them as Ir::Brown or Ir::Cubic.
Fields FieldsOf(const Ir& s)
{
    return {{"time", s.GetReverberationTime()},
            {"dry", s.GetDryGain()},
            {"wet", s.GetWetGain()},
            {"delay", s.GetDelay()},
            {"color", s.GetNoiseColor()},
            {"slpf", s.GetSlpfFrequency()},
            {"fade", s.GetFadeFunction()},
            {"slpfFunc", s.GetSlpfFunction()}};
}

TEST(AudioReverb, DeserializeReadsTheIntensity)
{
    // An unknown key such as "level" is skipped without an error, while a known key with a bad
    // value throws and leaves the intensity as it was.
    CheckReads<Reverb>(
        {
            {"", {}},
            {"intensity=0.25", {{"intensity", 0.25}}},
            {"level=0.25", {}},
            {"intensity=1.5", {}, Fails::Effect, "Invalid intensity!"},
            {"intensity=much", {}, Fails::InvalidArgument},
        },
        FieldsOf);
}

// Two rules meet here: the order of the keys in the string doesn't matter, and names must match
// letter for letter.
TEST(AudioReverbIr, DeserializeAppliesKeysInOrderAndReadsNamesExactly)
{
    const char* function = "Unknown value of change function";
    const char* color = "Unknown value of noise color";
    // Colours have a short and a long name, change functions just one; capitals, quotes and digits
    // are refused. In "noise_color=p:fade_func=sin:slpf_func=x:delay=5" the delay and the fade are
    // stored, slpf_func throws, and pink is never reached. The delay 4294967297 must fail in the
    // conversion, since its low 32 bits are 1, a valid delay.
    CheckReads<Ir>(
        {
            {"", {}},
            {"noise_color=b:slpf_func=qua:fade_func=tri:slpf_freq=8000:delay=200:wet_gain=0:"
             "dry_gain=10:reverb_time=30",
             {{"time", 30},
              {"dry", 10},
              {"wet", 0},
              {"delay", 200},
              {"color", Ir::Brown},
              {"slpf", 8000},
              {"fade", Ir::Triangular},
              {"slpfFunc", Ir::Quadratic}}},
            {"fade_func=exp:slpf_func=cub",
             {{"fade", Ir::Exponential}, {"slpfFunc", Ir::Cubic}},
             Fails::No,
             "",
             "fade_func=tri:slpf_func=tri"},
            // The half sine is read as "sin", never as the "hsin" it prints as.
            {"fade_func=sin", {{"fade", Ir::HalfSine}}},
            {"fade_func=hsin", {}, Fails::Effect, function},
            {"slpf_func=Exp", {}, Fails::Effect, function},
            {"slpf_func='cub'", {}, Fails::Effect, function},
            {"slpf_func=3", {}, Fails::Effect, function},
            {"noise_color=p", {{"color", Ir::Pink}}},
            {"noise_color=pink", {{"color", Ir::Pink}}},
            {"noise_color=brown", {{"color", Ir::Brown}}},
            {"noise_color=w", {{"color", Ir::White}}, Fails::No, "", "noise_color=b"},
            {"noise_color=white", {{"color", Ir::White}}, Fails::No, "", "noise_color=p"},
            {"noise_color=Pink", {}, Fails::Effect, color},
            {"noise_color=1", {}, Fails::Effect, color},
            {"noise_color=\"pink\"", {}, Fails::Effect, color},
            // Stored in order until the first failure; the noise colour comes last.
            {"reverb_time=2:noise_color=green", {{"time", 2}}, Fails::Effect, color},
            {"noise_color=p:fade_func=sin:slpf_func=x:delay=5",
             {{"delay", 5}, {"fade", Ir::HalfSine}},
             Fails::Effect,
             function},
            {"slpf_freq=0:dry_gain=2",
             {{"dry", 2}},
             Fails::Effect,
             "Sliding LPF frequency should be greater than 0."},
            {"delay=-1", {}, Fails::Effect, "Delay should be in range from 0 to 200."},
            {"delay=2.9", {{"delay", 2}}},
            {"delay=4294967297", {}, Fails::OutOfRange},
            {"wet_gain=x", {}, Fails::InvalidArgument},
        },
        FieldsOf);
}

// Printing goes through operator<<, which is separate from the option writer. A number without a
// name prints nothing and raises no error.
TEST(AudioReverbIr, EnumerationsPrintTheirNamesAndNothingForOthers)
{
    // The lambda is generic, so it serves both enumerations. The bar after the value shows that
    // the stream still takes output when the name was empty.
    const auto print = [](auto value)
    {
        std::ostringstream out;
        out << value << "|";
        return out.str();
    };
    EXPECT_EQ(print(Ir::White), "white|");
    EXPECT_EQ(print(Ir::Pink), "pink|");
    EXPECT_EQ(print(Ir::Brown), "brown|");
    EXPECT_EQ(print(static_cast<Ir::NoiseColor>(7)), "|");
    EXPECT_EQ(print(static_cast<Ir::NoiseColor>(-1)), "|");
    EXPECT_EQ(print(Ir::Triangular), "tri|");
    EXPECT_EQ(print(Ir::Exponential), "exp|");
    EXPECT_EQ(print(Ir::Quadratic), "qua|");
    EXPECT_EQ(print(Ir::Cubic), "cub|");
    // This name is for display only: the option reader refuses "hsin" and takes "sin".
    EXPECT_EQ(print(Ir::HalfSine), "hsin|");
    EXPECT_EQ(print(static_cast<Ir::ChangeFunction>(5)), "|");
}

// The writer must not reuse the printed names, or the half sine would come out as "hsin" and fail
// to read back. A short colour name is written in its long form, and the keys come out in apply
// order, not in the order they were read.
TEST(AudioReverbIr, WritesNamesTheReaderTakes)
{
    Ir ir;
    ir.Deserialize("fade_func=sin:noise_color=b:slpf_func=tri");
    EXPECT_EQ(WriteOptions(ir), "fade_func=sin:slpf_func=tri:noise_color=brown");
}

// The two classes differ: the impulse response compares all its fields, while the plain reverb has
// no comparison and throws.
TEST(AudioReverb, ComparisonEmptinessAndClones)
{
    // One entry for each of the eight option keys. Each value must differ from the default of its
    // field, or the changed object would equal the reference and the test would fail. A changed
    // default may need another value here.
    const std::vector<std::string> changes{"reverb_time=2", "dry_gain=2",   "wet_gain=2",
                                           "delay=5",       "slpf_freq=5",  "fade_func=tri",
                                           "slpf_func=tri", "noise_color=p"};
    const Ir reference;
    EXPECT_TRUE(reference.IsEqualTo(Ir()));
    for (const std::string& change : changes)
    {
        SCOPED_TRACE(change);
        Ir changed;
        changed.Deserialize(change);
        EXPECT_FALSE(changed.IsEqualTo(reference));
        // Checked from both sides, so a field compared in only one direction would show.
        EXPECT_FALSE(reference.IsEqualTo(changed));
        const std::unique_ptr<Settings> clone(changed.Clone());
        EXPECT_TRUE(clone->IsEqualTo(changed));
    }
    Ir slightly;
    // Moves the time by the smallest step a double allows, so a comparison with any tolerance
    // would call the two equal.
    slightly.SetReverberationTime(std::nextafter(reference.GetReverberationTime(), 2.0));
    EXPECT_FALSE(slightly.IsEqualTo(reference)); // doubles compare exactly
    // The type is checked before any field, so another settings class gives bad_cast and not
    // false.
    EXPECT_THROW(reference.IsEqualTo(Reverb()), std::bad_cast);

    Reverb reverb;
    reverb.SetIntensity(0.5f);
    const std::unique_ptr<Settings> clone(reverb.Clone());
    // The clone is checked through the getter because IsEqualTo can't be used on this class, as
    // the next lines show.
    EXPECT_EQ(dynamic_cast<const Reverb&>(*clone).GetIntensity(), 0.5f);
    // Both objects have the same type, so the throw comes from the missing comparison and not from
    // a failed cast. The catch is needed to read the text, which ends with the CLASS_ID.
    try
    {
        reverb.IsEqualTo(*clone);
        ADD_FAILURE() << "did not throw";
    }
    catch (const std::logic_error& e)
    {
        EXPECT_STREQ(e.what(), "Not implemented comparison for settings CLASS_ID="
                               "SettingsAudioReverb");
    }
    EXPECT_FALSE(reverb.IsEmpty());
    EXPECT_FALSE(reference.IsEmpty());
    // The identifier is shorter than the class name, so lookups must use this one; the registry
    // entry keeps the full class name.
    EXPECT_EQ(Ir::CLASS_ID, "SettingsAudioReverbIr");
    // Stops the test on a null entry, because the next check dereferences the result of the same
    // lookup.
    ASSERT_NE(Registry::Find("SettingsAudioReverbIr"), nullptr);
    EXPECT_STREQ(Registry::Find("SettingsAudioReverbIr")->className,
                 "SettingsAudioReverberationImpulseResponse");
}

} // namespace

namespace
{

// This order decides what stays stored when a string fails halfway: keys before the bad one are
// applied, keys after it are not. Moving a key changes the results expected in the reader tests
// above.
TEST(AudioReverb, KeysInApplyOrder)
{
    using namespace Korvel::Proc;
    EXPECT_EQ(SettingsAudioReverb::Options().Keys(), std::vector<std::string>{"intensity"});
    // The noise colour is applied last, after both change functions.
    EXPECT_EQ(SettingsAudioReverberationImpulseResponse::Options().Keys(),
              (std::vector<std::string>{"reverb_time", "dry_gain", "wet_gain", "delay", "slpf_freq",
                                        "fade_func", "slpf_func", "noise_color"}));
}

} // namespace
