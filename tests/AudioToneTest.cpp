// Equalizer, distortion, pitch, radio and robot: setters, bands read as pairs of keys, the
// composed radio and robot read from one string with keys of both levels, comparison and
// write-back.

#include "Cli.h"
#include "ReadCheck.h"
#include "SetterCheck.h"
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioDistortion.h>
#include <Proc/Settings/SettingsAudioEqualizer.h>
#include <Proc/Settings/SettingsAudioPitch.h>
#include <Proc/Settings/SettingsAudioRadio.h>
#include <Proc/Settings/SettingsAudioRobot.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::CheckReads;
using Korvel::Test::CheckSetters;
using Korvel::Test::Fails;
using Korvel::Test::Fields;
using Korvel::Test::ThrowsWith;
using Equalizer = SettingsAudioEqualizer;
using Distortion = SettingsAudioDistortion;
using Pitch = SettingsAudioPitch;
using Radio = SettingsAudioRadio;
using Robot = SettingsAudioRobot;

// Used for the distortion's boost, the pitch and the robot's level: NaN is neither below nor above
// a limit, so the setters need a check that it can't pass.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Shared by the equalizer, pitch, radio and robot. The distortion has its own text, "Invalid
// intensity!", so the two must not be mixed up in the rows.
const char* const kIntensity = "Intensity should be in range from 0.f to 1.f";
// The same text is expected whether a bad band comes through SetMultiband or through an option
// string.
const char* const kBand = "Invalid band frequency: it should be 0 or more";

// The rows also fix which kind of exception each setter throws, and one class can use two: the
// pitch's own range fails with a settings exception, its intensity with an effect exception. Code
// that catches one kind depends on this.
TEST(AudioTone, SettersAcceptBoundsAndRejectOutside)
{
    {
        using S = Equalizer;
        CheckSetters<S>({
            STORES(S, SetIntensity, GetIntensity, 0.0f, 0.0f),
            REJECTS(S, SetIntensity, GetIntensity, 1.5f, Effect, kIntensity),
        });
    }
    {
        using S = Distortion;
        // The type runs from 0 to 4 and is unsigned: 4294967295 is what -1 turns into, and it is
        // refused like 5. Intensity, boost and tone are each limited to 0 to 1.
        CheckSetters<S>({
            STORES(S, SetType, GetType, 0, 0),
            STORES(S, SetType, GetType, 4, 4),
            REJECTS(S, SetType, GetType, 5, Effect, "Invalid type!"),
            REJECTS(S, SetType, GetType, 4294967295.0, Effect, "Invalid type!"),
            STORES(S, SetIntensity, GetIntensity, 0.0f, 0.0f),
            REJECTS(S, SetIntensity, GetIntensity, 1.01f, Effect, "Invalid intensity!"),
            STORES(S, SetBoost, GetBoost, 1.0f, 1.0f),
            REJECTS(S, SetBoost, GetBoost, -0.01f, Effect, "Invalid boost!"),
            REJECTS(S, SetBoost, GetBoost, kNaN, Effect, "Invalid boost!"),
            STORES(S, SetTone, GetTone, 0.0f, 0.0f),
            REJECTS(S, SetTone, GetTone, 1.01f, Effect, "Invalid tone!"),
        });
    }
    {
        using S = Pitch;
        // The pitch factor runs from 0.5 to 2.0 with both ends included.
        CheckSetters<S>({
            STORES(S, SetPitch, GetPitch, 0.5, 0.5),
            STORES(S, SetPitch, GetPitch, 2.0, 2.0),
            REJECTS(S, SetPitch, GetPitch, 0.49, Settings, "Invalid pitch"),
            REJECTS(S, SetPitch, GetPitch, 2.01, Settings, "Invalid pitch"),
            REJECTS(S, SetPitch, GetPitch, kNaN, Settings, "Invalid pitch"),
            STORES(S, SetIntensity, GetIntensity, 0.0f, 0.0f),
            REJECTS(S, SetIntensity, GetIntensity, -0.5f, Effect, kIntensity),
        });
    }
    {
        using S = Radio;
        // The crackle precision takes the whole unsigned 32-bit range except 0. The noise level
        // takes 0 to 1 without tolerance, so even -1e-300 is refused.
        CheckSetters<S>({
            STORES(S, SetCracklePrecision, GetCracklePrecision, 1, 1),
            STORES(S, SetCracklePrecision, GetCracklePrecision, 4294967295.0, 4294967295.0),
            REJECTS(S, SetCracklePrecision, GetCracklePrecision, 0, Settings,
                    "Invalid crackle precision"),
            STORES(S, SetNoiseLevel, GetNoiseLevel, 0.0, 0.0),
            STORES(S, SetNoiseLevel, GetNoiseLevel, 1.0, 1.0),
            REJECTS(S, SetNoiseLevel, GetNoiseLevel, 1.01, Settings, "Invalid noise level"),
            REJECTS(S, SetNoiseLevel, GetNoiseLevel, -1e-300, Settings, "Invalid noise level"),
            STORES(S, SetIntensity, GetIntensity, 0.25f, 0.25f),
            REJECTS(S, SetIntensity, GetIntensity, 2.0f, Effect, kIntensity),
        });
    }
    {
        using S = Robot;
        CheckSetters<S>({
            STORES(S, SetLevel, GetLevel, 0.0, 0.0),
            STORES(S, SetLevel, GetLevel, 1.0, 1.0),
            REJECTS(S, SetLevel, GetLevel, 1.5, Settings, "Invalid level"),
            REJECTS(S, SetLevel, GetLevel, kNaN, Settings, "Invalid level"),
            STORES(S, SetIntensity, GetIntensity, 0.75f, 0.75f),
            REJECTS(S, SetIntensity, GetIntensity, -1.0f, Effect, kIntensity),
        });
    }
    // The robot's setter leaves the pitch's intensity alone.
    Robot robot;
    // The robot holds a pitch object with an intensity of its own. The setter changes only the
    // outer one, while the "intensity" key of an option string sets both, so the two can differ
    // only through the setters.
    robot.SetIntensity(0.25f);
    EXPECT_EQ(robot.GetPitch().GetIntensity(), 1.0f);
}

// The whole list is checked first and stored afterwards, so a bad band anywhere leaves the old
// list untouched.
TEST(AudioEqualizer, SetMultibandChecksEveryBandBeforeReplacing)
{
    Equalizer equalizer;
    EXPECT_TRUE(equalizer.GetMultiband().empty());
    EXPECT_EQ(equalizer.GetIntensity(), 1.0f);
    // A frequency of 0 is allowed, and gains have no limits, so -100 and 1e300 are both stored.
    const Equalizer::Multiband bands{{0, -100}, {1000, 1e300}};
    equalizer.SetMultiband(bands);
    EXPECT_EQ(equalizer.GetMultiband(), bands);
    // The second list starts with a valid band, so storing bands one by one would be noticed: the
    // old list would be gone before the bad one was met. The lowest int is written as a
    // subtraction because 2147483648 doesn't fit an int literal.
    for (const Equalizer::Multiband& bad :
         std::vector<Equalizer::Multiband>{{{-1, 3}}, {{100, 3}, {-2147483647 - 1, 0}}})
    {
        EXPECT_TRUE(ThrowsWith<SettingsException>([&] { equalizer.SetMultiband(bad); }, kBand));
        EXPECT_EQ(equalizer.GetMultiband(), bands);
    }
    EXPECT_TRUE((Equalizer::BandEq{-1, 0}).IsOK() == false);
    EXPECT_TRUE((Equalizer::BandEq{0, kNaN}).IsOK()); // the gain is not checked
    // An empty list is valid and is the way to remove all bands.
    equalizer.SetMultiband({});
    EXPECT_TRUE(equalizer.GetMultiband().empty());
}

// ---- Deserialize --------------------------------------------------------------------------

// The band count and three band slots, 0 past the last band.
void AddBands(Fields& fields, const Equalizer& e)
{
    // Fills the caller's map instead of returning one, so the radio can add its inner equalizer to
    // its own fields. The name "eqIntensity" keeps this value apart from the radio's "intensity"
    // in the same map.
    fields["bands"] = static_cast<double>(e.GetMultiband().size());
    fields["eqIntensity"] = e.GetIntensity();
    // All slots are filled even without bands, so a row sees 0 for a band that is gone. A longer
    // list shows its full size in "bands" but only its first OPTION_BANDS entries here.
    for (std::size_t n = 0; n < Equalizer::OPTION_BANDS; ++n)
    {
        const bool has = n < e.GetMultiband().size();
        fields["freq" + std::to_string(n)] = has ? e.GetMultiband()[n].frequency : 0;
        fields["gain" + std::to_string(n)] = has ? e.GetMultiband()[n].gain : 0;
    }
}

Fields FieldsOf(const Equalizer& s)
{
    Fields fields;
    AddBands(fields, s);
    return fields;
}

Fields FieldsOf(const Distortion& s)
{
    return {{"type", s.GetType()},
            {"intensity", s.GetIntensity()},
            {"boost", s.GetBoost()},
            {"tone", s.GetTone()}};
}

Fields FieldsOf(const Pitch& s)
{
    return {{"pitch", s.GetPitch()}, {"intensity", s.GetIntensity()}};
}

// The radio's own values and those of its equalizer go into one map, so a row can check that a
// failure in one left the other alone.
Fields FieldsOf(const Radio& s)
{
    Fields fields{{"crackle", s.GetCracklePrecision()},
                  {"noise", s.GetNoiseLevel()},
                  {"intensity", s.GetIntensity()}};
    AddBands(fields, s.GetEqualizer());
    return fields;
}

// Both intensities are listed under separate names, because one key in the string sets them both.
Fields FieldsOf(const Robot& s)
{
    return {{"pitch", s.GetPitch().GetPitch()},
            {"pitchIntensity", s.GetPitch().GetIntensity()},
            {"level", s.GetLevel()},
            {"intensity", s.GetIntensity()}};
}

// A band needs both freqN and gainN with the same N. Complete pairs are taken by rising N,
// wherever they stand in the string, and packed without gaps.
TEST(AudioEqualizer, DeserializeReadsCompleteBandPairsOnly)
{
    // Failing rows start from these two bands, so they also prove that a failed read keeps the old
    // bands.
    const char* two = "freq0=100:gain0=3:freq1=200:gain1=4";
    // In the second row only pair 0 is complete: freq2 has no gain and gain1 has no frequency, so
    // one band results. "freq1=50:gain1=1e300" gives a single band that lands in slot 0. The
    // intensity is applied before the bands, so 0.5 stays when a band then fails, and an intensity
    // of 2 stops the read before the bands are touched.
    CheckReads<Equalizer>(
        {
            {"", {}},
            {"freq0=100:gain0=3:freq2=5000:gain1=-2",
             Fields{{"bands", 1}, {"freq0", 100}, {"gain0", 3}}},
            {"gain2=-6:freq2=8000:gain1=0:freq1=1000:gain0=6:freq0=0:intensity=0.5",
             Fields{{"bands", 3},
                    {"freq0", 0},
                    {"gain0", 6},
                    {"freq1", 1000},
                    {"gain1", 0},
                    {"freq2", 8000},
                    {"gain2", -6},
                    {"eqIntensity", 0.5}}},
            // A band's gain may be anything; its frequency must not be negative.
            {"freq1=50:gain1=1e300", Fields{{"bands", 1}, {"freq0", 50}, {"gain0", 1e300}}},
            {"freq0=-1:gain0=3", {}, Fails::Settings, kBand, two},
            {"intensity=0.5:freq0=-1:gain0=3", {{"eqIntensity", 0.5}}, Fails::Settings, kBand, two},
            {"intensity=2:freq0=1:gain0=3", {}, Fails::Effect, kIntensity, two},
            {"freq0=1:gain0=loud", {}, Fails::InvalidArgument, "", two},
            {"freq0=4294967297:gain0=1", {}, Fails::OutOfRange, "", two},
            // An incomplete pair is skipped unconverted.
            {"freq0=100:gain1=x", Fields{{"bands", 0}}},
        },
        FieldsOf);

    // Every non-empty string replaces the bands: one without a complete pair empties them.
    for (const char* options : {"intensity=0.5", "freq0=100", "unknown=1"})
    {
        SCOPED_TRACE(options);
        Equalizer e;
        e.Deserialize(two);
        e.Deserialize(options);
        EXPECT_TRUE(e.GetMultiband().empty());
    }
    Equalizer e;
    e.Deserialize(two);
    // Emptying the bands doesn't stop the other key: the intensity from the same string is still
    // applied.
    e.Deserialize("intensity=0.5");
    EXPECT_EQ(e.GetIntensity(), 0.5f);
}

TEST(AudioDistortion, DeserializeAppliesKeysInOrder)
{
    // The order is intensity, boost, tone, type. So "type=2:tone=2:boost=0.25" stores the boost,
    // throws at the tone and never reaches the type. The type 4294967297 fails in the conversion;
    // cut to 32 bits it would be 1, a valid type.
    CheckReads<Distortion>(
        {
            {"", {}},
            {"type=4:tone=0:boost=1:intensity=0.5",
             {{"type", 4}, {"tone", 0}, {"boost", 1}, {"intensity", 0.5}}},
            {"type=5", {}, Fails::Effect, "Invalid type!"},
            {"type=-1", {}, Fails::Effect, "Invalid type!"}, // taken as unsigned
            {"type=4294967297", {}, Fails::OutOfRange},
            {"type=2:tone=2:boost=0.25", {{"boost", 0.25}}, Fails::Effect, "Invalid tone!"},
            {"boost=3:intensity=0.5", {{"intensity", 0.5}}, Fails::Effect, "Invalid boost!"},
            {"intensity=1.5", {}, Fails::Effect, "Invalid intensity!"},
            {"type=2.7", {{"type", 2}}},
            {"type=soft", {}, Fails::InvalidArgument},
        },
        FieldsOf);
}

TEST(AudioPitch, DeserializeAppliesPitchThenIntensity)
{
    // With "intensity=0.5:pitch=3" nothing is stored: the pitch is applied first and throws,
    // although the valid intensity stands before it in the string.
    CheckReads<Pitch>(
        {
            {"", {}},
            {"intensity=0.5:pitch=2", {{"pitch", 2}, {"intensity", 0.5}}},
            {"intensity=0.5:pitch=3", {}, Fails::Settings, "Invalid pitch"},
            {"pitch=1.5:intensity=3", {{"pitch", 1.5}}, Fails::Effect, kIntensity},
            {"pitch=high", {}, Fails::InvalidArgument},
        },
        FieldsOf);
}

// The results fit 1 + (pitch - 1) * intensity: a pitch of 2.0 at intensity 0.5 gives 1.5. At
// intensity 0 the factor is 1 whatever the pitch, and at 1 it is the pitch itself.
TEST(AudioPitch, CalculatePitchScalesTheFactorByTheIntensity)
{
    struct Case
    {
        double pitch;
        float intensity;
        double factor;
    };
    // The last case is built from 0.1f because the float, once widened, isn't the double 0.1, and
    // the comparison below is exact.
    for (const Case& c : std::vector<Case>{{2.0, 0.5f, 1.5},
                                           {0.5, 0.f, 1.0},
                                           {0.5, 1.f, 0.5},
                                           {2.0, 1.f, 2.0},
                                           {1.0, 0.3f, 1.0},
                                           // the intensity widened from float
                                           {2.0, 0.1f, static_cast<double>(0.1f) + 1.0}})
    {
        SCOPED_TRACE(std::to_string(c.pitch) + " " + std::to_string(c.intensity));
        Pitch p;
        p.SetPitch(c.pitch);
        p.SetIntensity(c.intensity);
        EXPECT_EQ(p.CalculatePitch(), c.factor);
    }
}

// The same string is read twice: first for the radio's keys, then by an equalizer that starts from
// its defaults and replaces the old one. Even a string with nothing but "noise_level" therefore
// clears the bands and sets the equalizer's intensity back to 1.
TEST(AudioRadio, ReadsItsKeysThenTheWholeEqualizerFromTheSameString)
{
    const char* crackle = "Invalid crackle precision";
    // Gives the equalizer two bands and an intensity of 0.5 before the rows that fail inside it,
    // so losing any part of it would show.
    const char* bands = "freq0=100:gain0=3:freq1=200:gain1=4:intensity=0.5";
    // The crackle precision is converted in a type wider than 32 bits and checked afterwards:
    // 4294967297 would narrow to 1 and be accepted, but it gets the range error. Only
    // 18446744073709551616, which is 2 to the power of 64, fails in the conversion itself. An
    // intensity of 2 stops at the radio's own key, before the equalizer is read.
    CheckReads<Radio>(
        {
            {"", {}},
            // Keys of both levels in one string; "intensity" reaches both.
            {"crackle_precision=5:noise_level=0.3:intensity=0.5:freq0=100:gain0=3:freq1=200:"
             "gain1=-1",
             {{"crackle", 5},
              {"noise", 0.3},
              {"intensity", 0.5},
              {"eqIntensity", 0.5},
              {"bands", 2},
              {"freq0", 100},
              {"gain0", 3},
              {"freq1", 200},
              {"gain1", -1}}},
            // What the string does not give, the equalizer takes from a fresh one.
            {"noise_level=0.2",
             {{"noise", 0.2}, {"bands", 0}, {"freq0", 0}, {"gain0", 0}, {"eqIntensity", 1}},
             Fails::No,
             "",
             "freq0=1:gain0=1:intensity=0.5"},
            {"crackle_precision=4294967295", {{"crackle", 4294967295.0}}},
            // A value beyond 32 bits is rejected as 0 is, not narrowed to its low bits.
            {"crackle_precision=0", {}, Fails::Settings, crackle},
            {"crackle_precision=4294967296", {}, Fails::Settings, crackle},
            {"crackle_precision=4294967297", {}, Fails::Settings, crackle},
            {"crackle_precision=-1", {}, Fails::Settings, crackle},
            {"crackle_precision=18446744073709551616", {}, Fails::OutOfRange},
            {"noise_level=1.5:crackle_precision=9",
             {{"crackle", 9}},
             Fails::Settings,
             "Invalid noise level"},
            {"intensity=2:freq0=1:gain0=1", {}, Fails::Effect, kIntensity},
            // A failure inside the equalizer keeps the radio's keys and the old equalizer.
            {"noise_level=0.3:freq0=-5:gain0=1", {{"noise", 0.3}}, Fails::Settings, kBand, bands},
            {"crackle_precision=7:gain0=x:freq0=1",
             {{"crackle", 7}},
             Fails::InvalidArgument,
             "",
             bands},
        },
        FieldsOf);
}

// The order is the reverse of the radio's: the inner object is read first. A bad pitch or
// intensity therefore throws before the level is stored, while a bad level leaves the new pitch in
// place.
TEST(AudioRobot, ReadsThePitchFirstThenItsOwnKeys)
{
    // The intensities are expected as 0.4f, because a stored float widened to double isn't equal
    // to the double 0.4.
    CheckReads<Robot>(
        {
            {"", {}},
            {"pitch=1.5:intensity=0.4",
             {{"pitch", 1.5}, {"pitchIntensity", 0.4f}, {"intensity", 0.4f}}},
            {"level=0.25", {{"level", 0.25}}},
            // The pitch is read before the robot's keys.
            {"level=2:pitch=1.5", {{"pitch", 1.5}}, Fails::Settings, "Invalid level"},
            {"pitch=3:level=0.5", {}, Fails::Settings, "Invalid pitch"},
            {"intensity=2:level=0.5", {}, Fails::Effect, kIntensity},
            {"level=x:pitch=0.5", {{"pitch", 0.5}}, Fails::InvalidArgument},
        },
        FieldsOf);
}

// ---- Comparison, copies -------------------------------------------------------------------

TEST(AudioTone, OnlyTheRadioAndTheRobotCompareAndOnlyThroughTheirOperators)
{
    // The objects come from the registry by identifier, so the comparison goes through the base
    // class. It throws for the radio and the robot too: their operator== isn't reached from
    // IsEqualTo.
    for (const std::string& id : {Equalizer::CLASS_ID, Distortion::CLASS_ID, Pitch::CLASS_ID,
                                  Radio::CLASS_ID, Robot::CLASS_ID})
    {
        SCOPED_TRACE(id);
        const auto a = Registry::Create(id);
        const auto b = Registry::Create(id);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->IsEmpty());
        // Two objects of the same class are compared, so the throw can't come from mismatched
        // types. The text must end with the class's own identifier, which shows that it isn't
        // fixed.
        try
        {
            a->IsEqualTo(*b);
            ADD_FAILURE() << "did not throw";
        }
        catch (const std::logic_error& e)
        {
            EXPECT_EQ(std::string(e.what()),
                      "Not implemented comparison for settings CLASS_ID=" + id);
        }
    }
}

// Floating-point values of the radio itself and the band gains compare with a small tolerance; the
// crackle precision, the band frequencies and the number of bands must match exactly.
TEST(AudioRadio, ComparesTheEqualizerBandsAndTheOwnFields)
{
    Radio a;
    a.Deserialize("crackle_precision=5:noise_level=0.3:intensity=0.5:freq0=100:gain0=3");
    // Each pair holds a change and whether the radios should still be equal after it. The
    // nextafter entries make the smallest possible step and must be tolerated, while 0.3 against
    // 0.31 must not.
    const std::vector<std::pair<std::function<void(Radio&)>, bool>> changes{
        {[](Radio& r) { r.SetNoiseLevel(std::nextafter(0.3, 1.0)); }, true},
        {[](Radio& r) { r.SetNoiseLevel(0.31); }, false},
        {[](Radio& r) { r.SetIntensity(std::nextafter(0.5f, 1.f)); }, true},
        {[](Radio& r) { r.SetIntensity(0.6f); }, false},
        {[](Radio& r) { r.SetCracklePrecision(6); }, false},
        {[](Radio& r) {
             r.GetEqualizer().SetMultiband({{100, std::nextafter(3.0, 4.0)}});
         },
         true},
        {[](Radio& r) {
             r.GetEqualizer().SetMultiband({{101, 3}});
         },
         false},
        {[](Radio& r) {
             r.GetEqualizer().SetMultiband({{100, 3}, {100, 3}});
         },
         false},
        // The equalizer's intensity compares exactly.
        {[](Radio& r) { r.GetEqualizer().SetIntensity(std::nextafter(0.5f, 1.f)); }, false},
    };
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        SCOPED_TRACE("change " + std::to_string(i));
        // A new copy for each change keeps the changes apart, and it shows that altering the
        // copy's equalizer doesn't reach back into a.
        Radio b(a);
        EXPECT_TRUE(a == b);
        changes[i].first(b);
        // Both directions are checked because a tolerance scaled by just one operand could give
        // different answers when the operands are swapped.
        EXPECT_EQ(a == b, changes[i].second);
        EXPECT_EQ(b == a, changes[i].second);
    }
}

// The rule differs between the levels of the object: a smallest step in the robot's own level or
// intensity is ignored, but the same step in the inner pitch object makes the robots unequal.
TEST(AudioRobot, ComparesThePitchExactlyAndTheOwnFieldsApproximately)
{
    Robot a;
    a.Deserialize("pitch=1.5:level=0.3:intensity=0.4");
    // The second entry limits the tolerance from above: 0.3 and 0.301 must differ, so it has to
    // stay below 0.001.
    const std::vector<std::pair<std::function<void(Robot&)>, bool>> changes{
        {[](Robot& r) { r.SetLevel(std::nextafter(0.3, 1.0)); }, true},
        {[](Robot& r) { r.SetLevel(0.301); }, false},
        {[](Robot& r) { r.SetIntensity(std::nextafter(0.4f, 1.f)); }, true},
        {[](Robot& r) { r.GetPitch().SetPitch(std::nextafter(1.5, 2.0)); }, false},
        {[](Robot& r) { r.GetPitch().SetIntensity(std::nextafter(0.4f, 1.f)); }, false},
    };
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        SCOPED_TRACE("change " + std::to_string(i));
        Robot b(a);
        EXPECT_TRUE(a == b);
        changes[i].first(b);
        EXPECT_EQ(a == b, changes[i].second);
        EXPECT_EQ(b == a, changes[i].second);
    }
}

// Each clone is taken first and the original changed afterwards. If both shared an inner object,
// the change would show up in the clone.
TEST(AudioTone, ClonesCopyTheInnerObjects)
{
    Radio radio;
    radio.Deserialize("crackle_precision=5:freq0=100:gain0=3");
    const std::unique_ptr<Settings> radioClone(radio.Clone());
    // This string has no bands, so it empties the original's equalizer; the clone must keep its
    // band of 100 and 3.
    radio.Deserialize("noise_level=0.5");
    const auto& radioCopy = dynamic_cast<const Radio&>(*radioClone);
    EXPECT_EQ(radioCopy.GetEqualizer().GetMultiband(), (Equalizer::Multiband{{100, 3}}));
    EXPECT_EQ(radioCopy.GetCracklePrecision(), 5u);
    EXPECT_TRUE(radio.GetEqualizer().GetMultiband().empty());

    Robot robot;
    robot.Deserialize("pitch=0.75");
    const std::unique_ptr<Settings> robotClone(robot.Clone());
    robot.Deserialize("pitch=2");
    EXPECT_EQ(dynamic_cast<const Robot&>(*robotClone).GetPitch().GetPitch(), 0.75);

    Equalizer equalizer;
    // Four bands are more than an option string can hold, so a clone made by writing and reading
    // back a string would not work here. The copy has to go through the list itself.
    equalizer.SetMultiband({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    const std::unique_ptr<Settings> equalizerClone(equalizer.Clone());
    EXPECT_EQ(dynamic_cast<const Equalizer&>(*equalizerClone).GetMultiband().size(), 4u);
}

// ---- Write-back ---------------------------------------------------------------------------

TEST(AudioTone, TheRadioAndTheRobotWriteTheirInnerKeysInlineInTheSameString)
{
    // The keys are given out of order on purpose: the writer follows the key table, with the
    // radio's keys first, then all frequencies, then all gains. The intensity is written once,
    // although the radio and its equalizer both hold 0.5.
    Radio radio;
    radio.Deserialize("freq1=200:gain1=-1:freq0=100:gain0=3:intensity=0.5:crackle_precision=5");
    EXPECT_EQ(WriteOptions(radio), "crackle_precision=5:intensity=0.5:freq0=100:freq1=200:"
                                   "gain0=3:gain1=-1");
    // The full form adds keys that still have their default, here noise_level=0.1. The third band
    // stays out even so, because band keys have no default to write.
    EXPECT_EQ(WriteOptions(radio, WriteForm::Full),
              "crackle_precision=5:noise_level=0.1:intensity=0.5:freq0=100:freq1=200:gain0=3:"
              "gain1=-1");
    Robot robot;
    robot.Deserialize("intensity=0.4:pitch=1.5");
    // The short form leaves out the level, which is still at its default of 0.5; the full form
    // puts it between the pitch and the intensity.
    EXPECT_EQ(WriteOptions(robot), "pitch=1.5:intensity=0.4");
    EXPECT_EQ(WriteOptions(robot, WriteForm::Full), "pitch=1.5:level=0.5:intensity=0.4");

    // The inner keys are described in their place, with their ranges and groups.
    std::vector<std::string> keys;
    // The descriptions come in the same order as the written keys, with the equalizer's keys
    // placed after the radio's own and "intensity" listed once.
    for (const KeyDescription& key : DescribeOptions(Radio::CLASS_ID))
        keys.push_back(key.key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"crackle_precision", "noise_level", "intensity", "freq0",
                                        "freq1", "freq2", "gain0", "gain1", "gain2"}));
    // Index 3 is freq0 and index 6 below is gain0, so these numbers must move if a key is added
    // before them. The shared group, which isn't 0, marks the two keys as a pair that belongs
    // together.
    const KeyDescription freq0 = DescribeOptions(Radio::CLASS_ID)[3];
    EXPECT_EQ(freq0.kind, ValueKind::Integer);
    // Stops the test if there isn't exactly one range, since the next line reads the first.
    ASSERT_EQ(freq0.ranges.size(), 1u);
    EXPECT_EQ(freq0.ranges[0].low, 0.0);
    EXPECT_FALSE(freq0.hasDefault);
    EXPECT_EQ(freq0.group, DescribeOptions(Radio::CLASS_ID)[6].group);
    EXPECT_NE(freq0.group, 0);
}

// When a string could not give the same settings back, the writer throws instead of dropping the
// difference.
TEST(AudioTone, WhatOneStringCannotCarryIsNotWritten)
{
    Equalizer equalizer;
    // SetMultiband has no limit of three bands, so the limit of the option string has to be
    // checked when writing.
    equalizer.SetMultiband({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { WriteOptions(equalizer); },
        "Can't write an equalizer of 4 bands: its option string holds at most 3"));

    // One "intensity" gives both the outer and the inner intensity.
    Radio radio;
    // The setter changes only the radio, so its equalizer still has an intensity of 1. Writing
    // "intensity=0.5" would set both to 0.5 when read back, so the writer refuses.
    radio.SetIntensity(0.5f);
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { WriteOptions(radio); },
        "Can't write a radio whose equalizer has another intensity: one key gives both"));
    // With both intensities at 0.5, one key describes them correctly and writing succeeds.
    radio.GetEqualizer().SetIntensity(0.5f);
    EXPECT_EQ(WriteOptions(radio), "intensity=0.5");

    Robot robot;
    // The same conflict from the inside: here the pitch's intensity is moved away from the
    // robot's.
    robot.GetPitch().SetIntensity(0.5f);
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { WriteOptions(robot); },
        "Can't write a robot whose pitch has another intensity: one key gives both"));
}

// Compares the command-line output with the key order that the reader tests above depend on. The
// robot starts with its pitch's key, the radio ends with its equalizer's keys, and a shared
// "intensity" is printed once.
TEST(AudioTone, RegisteredWithTheirKeysInApplyOrder)
{
    // The expected keys are written as the command prints them, one per line with a line break
    // after the last.
    const struct
    {
        const std::string& id;
        const char* keys;
    } classes[] = {
        {Equalizer::CLASS_ID, "intensity\nfreq0\nfreq1\nfreq2\ngain0\ngain1\ngain2\n"},
        {Distortion::CLASS_ID, "intensity\nboost\ntone\ntype\n"},
        {Pitch::CLASS_ID, "pitch\nintensity\n"},
        {Radio::CLASS_ID,
         "crackle_precision\nnoise_level\nintensity\nfreq0\nfreq1\nfreq2\ngain0\ngain1\ngain2\n"},
        {Robot::CLASS_ID, "pitch\nlevel\nintensity\n"},
    };
    // The list is fetched once and searched for each class.
    const std::string list = Korvel::Test::CommandOutput({"list"});
    for (const auto& c : classes)
    {
        SCOPED_TRACE(c.id);
        // A line of the list has two columns separated by a tab, and for these classes both hold
        // the same text. Including the tab and the line break keeps a longer name with the same
        // start from matching.
        EXPECT_NE(list.find(c.id + "\t" + c.id + "\n"), std::string::npos) << list;
        EXPECT_EQ(Korvel::Test::CommandOutput({"keys", c.id}), c.keys);
    }
}

} // namespace
