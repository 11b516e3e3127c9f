// Artistic effect settings: the neon lamp's pattern search and its written form, the halftone
// colours from key triplets, the derived mosaic counts and glass curve, emptiness and equality.

#include "ReadCheck.h"
#include "RoundTrip.h"
#include "TestSupport.h"

#include <Core/Utils/Options.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsEffectDiffuse.h>
#include <Proc/Settings/SettingsEffectEdgeDetect.h>
#include <Proc/Settings/SettingsEffectEmboss.h>
#include <Proc/Settings/SettingsEffectErosion.h>
#include <Proc/Settings/SettingsEffectFindEdges.h>
#include <Proc/Settings/SettingsEffectGlassMosaic.h>
#include <Proc/Settings/SettingsEffectHalfTone.h>
#include <Proc/Settings/SettingsEffectMosaic.h>
#include <Proc/Settings/SettingsEffectNeonLamp.h>
#include <Proc/Settings/SettingsEffectOilPaint.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::CheckReads;
using Korvel::Test::Fails;
using Korvel::Test::Fields;
using Korvel::Test::RoundTripFailure;

// Drives settings objects through their setters, option strings and comparisons, and checks the
// values that come out. Small helpers turn an object into a map of named numbers, and a shared
// table-driven reader compares that map after reading a text; the colour helper takes a prefix so
// that two colours can share one map. Besides its table, the lamp is read by two routes over
// thousands of generated texts, whose outcomes must agree. The other tests call getters directly,
// and the objects are local to each test, so the order of the tests does not matter.
Fields ColorFields(const Color& c, const std::string& prefix)
{
    return {{prefix + "r", c.r}, {prefix + "g", c.g}, {prefix + "b", c.b}, {prefix + "a", c.a}};
}

// Every row goes through creation, identifier, registry lookup and cloning, then the comparable
// flag picks one of two contracts. A comparable class must equal its clone and throw std::bad_cast
// for a foreign class; the others must throw a std::logic_error that carries their identifier.
TEST(ArtisticFamily, IdentifiersComparisonAndEmptiness)
{
    struct Case
    {
        // Hands over a new object through a raw pointer, so the caller owns it; the loop puts it
        // into a unique_ptr at once.
        std::function<Settings*()> make;
        const char* id;
        bool comparable;
    };
    const std::vector<Case> cases = {
        {[] { return new SettingsEffectNeonLamp; }, "EffectNeonLamp", true},
        {[] { return new SettingsEffectHalfTone; }, "$$EffectHalfTone$$", true},
        {[] { return new SettingsEffectOilPaint; }, "EFFECT_OIL_PAINT", true},
        {[] { return new SettingsEffectGlassMosaic; }, "$$EffectGlassMosaic$$", false},
        {[] { return new SettingsEffectMosaic; }, "$$EffectMosaic$$", false},
        {[] { return new SettingsEffectDiffuse; }, "$$EffectDiffuse$$", false},
        {[] { return new SettingsEffectErosion; }, "$$EffectErosion$$", false},
        {[] { return new SettingsEffectFindEdges; }, "$$EffectFindEdges$$", false},
        {[] { return new SettingsEffectEdgeDetect; }, "EFFECT_EDGE_DETECT", true},
        {[] { return new SettingsEffectEmboss; }, "EFFECT_EMBOSS", true},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<Settings> settings(c.make());
        SCOPED_TRACE(c.id);
        EXPECT_EQ(settings->GetClassId(), c.id);
        EXPECT_NE(Registry::Create(c.id), nullptr);
        const std::unique_ptr<Settings> copy(settings->Clone());
        if (c.comparable)
        {
            EXPECT_TRUE(copy->IsEqualTo(*settings));
            // No comparable row is itself a SettingsEffectMosaic, so the argument is a foreign
            // type in each of them. The mismatch has to surface as an exception, not as a plain
            // false.
            EXPECT_THROW(settings->IsEqualTo(SettingsEffectMosaic()), std::bad_cast);
            // Skips the emptiness check below. The lamp and the halftone, which are comparable,
            // get theirs after the loop, and the oil paint has a test of its own.
            continue;
        }
        // A try block rather than EXPECT_THROW, because the message must be examined too. If the
        // comparison returns normally, the failure has to be recorded by hand.
        try
        {
            settings->IsEqualTo(*copy);
            ADD_FAILURE() << "compared";
        }
        catch (const std::logic_error& e)
        {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Not implemented comparison for settings CLASS_ID=") + c.id);
        }
        EXPECT_FALSE(settings->IsEmpty());
    }
    // A default lamp counts as not empty although its intensity is 0, the value its full written
    // form shows further down.
    EXPECT_FALSE(SettingsEffectNeonLamp().IsEmpty());
    EXPECT_FALSE(SettingsEffectHalfTone().IsEmpty());
}

// The colour keys have no prefix, so tables name the components just as the option string does.
// Alpha shows up as "a" even though the text has no key for it.
Fields NeonFields(const SettingsEffectNeonLamp& s)
{
    Fields fields = ColorFields(s.GetColor(), "");
    fields["intensity"] = s.GetIntensity();
    return fields;
}

TEST(EffectNeonLamp, FindsItsValuesAnywhereInTheText)
{
    // Every value here differs from the lamp's default of 0, so a field that was left alone can be
    // told from one that was reset.
    const char* start = "r=1:g=2:b=3:intensity=0.5";
    // Components wrap to eight bits and lose their fraction: 256 becomes 0, -1 becomes 255 and 7.9
    // becomes 7. Intensity is clamped instead, so 2 is stored as 1.0 and -0.5 as 0.0. When a
    // component cannot be converted, intensity=0.125 has no effect either, whether it stands
    // before or after the colour in the text.
    CheckReads<SettingsEffectNeonLamp>(
        {
            {"r=10, g=20; b=30 and intensity=2",
             {{"r", 10}, {"g", 20}, {"b", 30}, {"a", 255}, {"intensity", 1.0}}},
            {"xr=10:g=20:b=30:intensity=0.25",
             {{"r", 10}, {"g", 20}, {"b", 30}, {"a", 255}, {"intensity", 0.25}}},
            {"r=5 g=6", {}, Fails::No, "", start},
            {"intensity=-0.5", {{"intensity", 0.0}}, Fails::No, "", start},
            {"r=ff:g=2:b=3", {}, Fails::No, "", start}, // letters: "r" is not found
            {"r=256:g=-1:b=7.9", {{"r", 0}, {"g", 255}, {"b", 7}}, Fails::No, "", start},
            {"intensity=1,5", {{"intensity", 1.0}}, Fails::No, "", start},
            {"intensity=0.125:r=,:g=1:b=1", {}, Fails::InvalidArgument, "", start},
            {"r=1:g=1:b=99999999999:intensity=0.125", {}, Fails::OutOfRange, "", start},
            {"intensity=-", {}, Fails::InvalidArgument, "", start},
            {"", {}, Fails::No, "", start},
        },
        &NeonFields);

    SettingsEffectNeonLamp neon;
    // Values outside the range land on the nearer bound, and 0.3 passes through. NaN needs its own
    // row because ordered comparisons with it are false, so a clamp built from them could let it
    // through; it has to become 0.0.
    for (const auto& [value, stored] : std::vector<std::pair<double, double>>{
             {1.5, 1.0}, {-0.1, 0.0}, {0.3, 0.3}, {std::numeric_limits<double>::quiet_NaN(), 0.0}})
    {
        neon.SetIntensity(value);
        EXPECT_EQ(neon.GetIntensity(), stored) << value;
    }
}

// What reading `text` leaves in a lamp that held other values: its fields, and the type and
// message of what it threw.
std::string NeonOutcome(const std::function<void(SettingsEffectNeonLamp&)>& read)
{
    SettingsEffectNeonLamp neon;
    // Non-zero components that differ from one another make both a skipped write and a swap
    // visible in the outcome.
    neon.Deserialize("r=1:g=2:b=3:intensity=0.5");
    std::string thrown;
    try
    {
        read(neon);
    }
    catch (const std::exception& e)
    {
        // Taking typeid of the caught reference gives the dynamic type, so an invalid argument and
        // an out-of-range value stay distinct. The spelling of the name depends on the compiler,
        // which does no harm because both sides of the comparison come from the same program.
        thrown = std::string(typeid(e).name()) + ": " + e.what();
    }
    const Color c = neon.GetColor();
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " +
           std::to_string(c.a) + " " + std::to_string(neon.GetIntensity()) + " " + thrown;
}

// The lamp reads what a regular-expression search of its pattern finds, applied through its
// table: random texts over the characters that matter, read both ways.
TEST(EffectNeonLamp, FindsExactlyWhatTheRegularExpressionSearchFinds)
{
    // The key may start anywhere, even inside a longer word: "xintensity=0.25" matches from its
    // second character. At least one value character must follow the equals sign, so in
    // "intensity=r=1" the first key finds nothing and only "r=1" matches.
    const std::string pattern = "(r|g|b|intensity)=[0-9\\.\\,\\-]+";
    const auto expected = [&](const std::string& text)
    {
        return NeonOutcome(
            [&](SettingsEffectNeonLamp& neon)
            {
                // Returns before the table is applied, so the lamp keeps its starting values. This
                // mirrors the empty-string row of the table test, where reading changes nothing.
                if (text.empty())
                    return;
                // Both optionals start empty for every text, so nothing found in one text can
                // carry over to the next.
                SettingsEffectNeonLamp::Reading reading{neon, std::nullopt, std::nullopt};
                // Conversion and assignment come from the class's own table instead of being
                // restated here, so a mismatch points to how keys and values are found.
                SettingsEffectNeonLamp::Options().Apply(
                    reading, Korvel::Core::Utils::StringRegexSearch(text, pattern, '='));
            });
    };
    // Goes through NeonOutcome like the expected side, so the starting values and the way
    // exceptions are recorded are the same for both.
    const auto actual = [](const std::string& text)
    { return NeonOutcome([&](SettingsEffectNeonLamp& neon) { neon.Deserialize(text); }); };

    // Keys at the very end, with nothing or only '=' after them, inside other words, given
    // twice, and runs of value characters that end the text.
    const std::vector<std::string> fixed = {"r",
                                            "r=",
                                            "r=1",
                                            "intensity",
                                            "intensity=",
                                            "intensity=0.5",
                                            "intensit=1",
                                            "iintensity=1",
                                            "xintensity=0.25",
                                            "intensityr=1",
                                            "intensity=r=1",
                                            "r==1",
                                            "r=1=2",
                                            "rr=1:g=2:b=3",
                                            "r=1g=2b=3",
                                            "r=1:g=2:b=3:r=4",
                                            "b=3:g=2:r=1",
                                            "r=-:g=,:b=.",
                                            "r=1-2",
                                            "=r=1",
                                            "r=1:g=2:b=3:intensity=0.1:intensity=0.9",
                                            "g=2:b=3",
                                            "r=1:b=3",
                                            "R=1:g=2:b=3"};
    for (const std::string& text : fixed)
        EXPECT_EQ(actual(text), expected(text)) << text;

    // A constant seed gives the same texts on every run, so a reported text can be reproduced. The
    // standard defines the output sequence of std::mt19937, and the indexes use a remainder
    // instead of a distribution, whose results may vary between libraries.
    std::mt19937 random(20270102);
    // Whole tokens make complete pairs likely. The partial key "intens", the doubled equals sign
    // and the eleven-digit number lead to near misses and conversion errors.
    const std::vector<std::string> pieces = {
        "r",   "g",   "b", "intensity", "intens", "i",   "x",   "=", "==", "0",           "1", "7",
        "255", "256", ".", ",",         "-",      "0.5", "1,5", ":", " ",  "99999999999", "e"};
    // Holds every letter of the four keys, so odd rounds can form the short ones by chance and try
    // out key and value boundaries that whole tokens rarely produce.
    const std::string characters = "rgbintesy=0123456789.,-: x";
    for (int round = 0; round < 20000; ++round)
    {
        std::string text;
        // Lengths run from 0 to 11, counted in tokens in even rounds and in characters in odd
        // ones, so empty texts come up as well.
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i)
        {
            if (round % 2 == 0)
                text += pieces[random() % pieces.size()];
            else
                text += characters[random() % characters.size()];
        }
        // ASSERT ends the test at the first mismatch; otherwise one systematic difference could
        // print thousands of failures.
        ASSERT_EQ(actual(text), expected(text)) << text;
    }
}

TEST(EffectNeonLamp, WritesWhatItsPatternFindsAgain)
{
    SettingsEffectNeonLamp neon;
    neon.Deserialize("r=200:g=100:b=50:intensity=0.00001");
    // No exponent: the pattern would stop at the "e" of 1e-05.
    EXPECT_EQ(WriteOptions(neon), "r=200:g=100:b=50:intensity=0.00001");
    // The helper reports a problem as text, so an empty string means that the written form read
    // back as the same settings.
    EXPECT_EQ(RoundTripFailure(neon), "");
    // Inside the allowed range, so it is not clamped, yet it takes about 300 decimal places to
    // write without an exponent.
    neon.SetIntensity(5e-300);
    EXPECT_EQ(RoundTripFailure(neon), "");
    // The three components are written together, also those at their default.
    SettingsEffectNeonLamp blue;
    blue.Deserialize("r=0:g=0:b=9");
    EXPECT_EQ(WriteOptions(blue), "r=0:g=0:b=9");
    EXPECT_EQ(WriteOptions(SettingsEffectNeonLamp(), WriteForm::Full), "r=0:g=0:b=0:intensity=0");

    SettingsEffectNeonLamp a;
    SettingsEffectNeonLamp b;
    // The other components match the default of 0, so alpha alone tells the two lamps apart. It
    // has no key in the text and has to be set through SetColor.
    b.SetColor(Color(0, 0, 0, 254));
    EXPECT_FALSE(a.IsEqualTo(b));
    // Takes the colour out of the comparison, leaving intensity as the sole difference for the
    // next check.
    b.SetColor(a.GetColor());
    b.SetIntensity(0.5);
    EXPECT_FALSE(a.IsEqualTo(b));
}

// The prefixes keep the two colours apart. Without them both would use the keys "r", "g", "b" and
// "a", and the dot colour would overwrite the background in the map.
Fields HalfToneFields(const SettingsEffectHalfTone& s)
{
    Fields fields = ColorFields(s.GetBackgroundColor(), "bg.");
    for (const auto& [key, value] : ColorFields(s.GetDotColor(), "dot."))
        fields[key] = value;
    fields["colorsize"] = s.GetColourSize();
    fields["threshold"] = s.GetThreshold();
    fields["dotsize"] = s.GetDotSize();
    fields["angle"] = s.GetAngle();
    return fields;
}

TEST(EffectHalfTone, ColoursChangeOnlyWithAllThreeComponents)
{
    // Six different values, so mixing up the two colours or two components of one colour would
    // show.
    const char* start = "rbg=1:gbg=2:bbg=3:rdot=4:gdot=5:bdot=6";
    // Components wrap here too: 300 - 256 = 44, and -1 gives 255. In the last row the bad dotsize
    // keeps the angle from being stored although the angle comes first in the text, so keys are
    // not applied in text order.
    CheckReads<SettingsEffectHalfTone>(
        {
            {"rbg=255:gbg=128:bbg=0",
             {{"bg.r", 255}, {"bg.g", 128}, {"bg.b", 0}},
             Fails::No,
             "",
             start},
            {"rbg=255:gbg=128", {}, Fails::No, "", start},
            // Any one component missing leaves the colour, not only the last one.
            {"gbg=7:bbg=9", {}, Fails::No, "", start},
            {"rdot=7:bdot=9", {}, Fails::No, "", start},
            {"bdot=9:gdot=8:rdot=7",
             {{"dot.r", 7}, {"dot.g", 8}, {"dot.b", 9}},
             Fails::No,
             "",
             start},
            {"rdot=300:gdot=-1:bdot=0",
             {{"dot.r", 44}, {"dot.g", 255}, {"dot.b", 0}},
             Fails::No,
             "",
             start},
            {"colorsize=1.5:threshold=0.25:dotsize=3:angle=45",
             {{"colorsize", 1.5}, {"threshold", 0.25}, {"dotsize", 3.0}, {"angle", 45}}},
            // The background colour is set before the dot colour fails, the sizes never.
            {"rbg=9:gbg=9:bbg=9:rdot=x:gdot=1:bdot=1:colorsize=2",
             {{"bg.r", 9}, {"bg.g", 9}, {"bg.b", 9}},
             Fails::InvalidArgument,
             "",
             start},
            {"angle=7.5:dotsize=big", {}, Fails::InvalidArgument},
        },
        &HalfToneFields);

    SettingsEffectHalfTone read;
    // Alpha has no key in this text either. The halftone is expected to end with 0, where the
    // lamp's table expects 255 after a complete colour.
    read.Deserialize(start);
    EXPECT_EQ(read.GetBackgroundColor(), Color(1, 2, 3, 0)); // transparent
    EXPECT_EQ(read.GetDotColor(), Color(4, 5, 6, 0));
    // A colour is written with all three components, also those that keep their default:
    // fewer read back as nothing.
    for (const char* options :
         {"rbg=0:gbg=0:bbg=9", "rdot=0:gdot=8:bdot=9", "rdot=7:gdot=0:bdot=0"})
    {
        SettingsEffectHalfTone one;
        one.Deserialize(options);
        EXPECT_EQ(RoundTripFailure(one), "") << options;
    }

    SettingsEffectHalfTone params;
    // Four distinct values pin down the parameter order: colour size, threshold, dot size, angle.
    params.SetParam(1.0, 2.0, 3.0, 4);
    EXPECT_EQ(params.GetColourSize(), 1.0);
    EXPECT_EQ(params.GetThreshold(), 2.0);
    EXPECT_EQ(params.GetDotSize(), 3.0);
    EXPECT_EQ(params.GetAngle(), 4);

    using H = SettingsEffectHalfTone;
    // Each entry changes one setting of a fresh object and must be enough on its own to break
    // equality. The colours go through Deserialize and therefore need all three components, two of
    // which stay at 0.
    const std::vector<std::function<void(H&)>> changes = {
        [](H& h) { h.Deserialize("rbg=0:gbg=0:bbg=1"); },
        [](H& h) { h.Deserialize("rdot=1:gdot=0:bdot=0"); },
        [](H& h) { h.SetColourSize(1.0); },
        [](H& h) { h.SetThreshold(1.0); },
        [](H& h) { h.SetDotSize(1.0); },
        [](H& h) { h.SetAngle(1); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        H changed;
        changes[i](changed);
        EXPECT_FALSE(H().IsEqualTo(changed)) << i;
    }
}

TEST(EffectOilPaint, EmptyAtRadiusZeroOrIntensityNearZero)
{
    struct Case
    {
        int radius;
        float intensity;
        bool empty;
    };
    // Either condition alone is enough for emptiness. 1e-40f lies below the smallest normal float,
    // about 1.18e-38, and counts as zero, while 1e-30f lies above it and does not. Negative values
    // count as non-empty, as the last row shows.
    for (const Case& c : std::vector<Case>{{0, 1.f, true},
                                           {3, 0.f, true},
                                           {3, 1e-40f, true},
                                           {3, 1e-30f, false},
                                           {3, 0.5f, false},
                                           {-1, -0.5f, false}})
    {
        SCOPED_TRACE(testing::Message() << c.radius << " " << c.intensity);
        SettingsEffectOilPaint oil;
        oil.SetRadius(c.radius);
        oil.SetIntensity(c.intensity);
        EXPECT_EQ(oil.IsEmpty(), c.empty);
    }
    SettingsEffectOilPaint oil;
    oil.Deserialize("intensity=0.5:radius=4");
    EXPECT_EQ(oil.GetRadius(), 4);
    EXPECT_EQ(oil.GetIntensity(), 0.5f);
    SettingsEffectOilPaint other;
    // Matches the intensity first, so the radius is what keeps the two unequal until it is set to
    // 4 as well.
    other.SetIntensity(0.5f);
    EXPECT_FALSE(oil.IsEqualTo(other));
    other.SetRadius(4);
    EXPECT_TRUE(oil.IsEqualTo(other));
}

TEST(EffectMosaic, CountsMoveFromFullToTheAmountWithTheIntensity)
{
    struct Case
    {
        int amount;
        float intensity;
        int full;
        int expected;
    };
    // At intensity 1 the count is the amount, as in 100 - 1 × 92 = 8, and at 0 it stays at the
    // full count. The row for 0.5 shows truncation: 19.909 gives 19, not 20. The gap between the
    // two int limits does not fit in an int. Raising a negative intensity to a fractional power
    // yields NaN, and both the NaN row and the negative one end at 1.
    const std::vector<Case> cases = {
        {8, 1.f, 100, 8},
        {8, 0.f, 100, 100},
        {0, 1.f, 100, 1},
        {1, 1.f, 100, 1}, // below 2 gives 1
        {2, 1.f, 100, 2},
        // powf(0.5, 0.2) = 0.870550563...; 100 - 0.8705506 × 92 = 19.909...
        {8, 0.5f, 100, 19},
        // Extreme values: no overflow, no conversion out of range.
        {std::numeric_limits<int>::min(), 1.f, std::numeric_limits<int>::max(), 1},
        {std::numeric_limits<int>::max(), 1.f, std::numeric_limits<int>::min(),
         std::numeric_limits<int>::max()},
        {8, std::numeric_limits<float>::quiet_NaN(), 100, 1},
        {8, -1.f, 100, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.amount << " " << c.intensity << " " << c.full);
        SettingsEffectMosaic vertical;
        // Horizontal comes first, vertical second. The other axis holds 3, which no row expects,
        // so reading the wrong axis at intensity 1 would return 3 and fail.
        vertical.SetAmount(3, c.amount);
        vertical.SetIntensity(c.intensity);
        EXPECT_EQ(vertical.GetAmountVer(c.full), c.expected);
        SettingsEffectMosaic horizontal;
        horizontal.SetAmount(c.amount, 3);
        horizontal.SetIntensity(c.intensity);
        EXPECT_EQ(horizontal.GetAmountHor(c.full), c.expected);
    }
    SettingsEffectMosaic read;
    read.Deserialize("intensity=0.5:amountHor=4:amountVer=6:type=2");
    EXPECT_EQ(read.GetType(), 2);
    // The stored getters return the amounts as read; the intensity of 0.5 affects only the counts
    // derived from a full size.
    EXPECT_EQ(read.GetStoredAmountVer(), 6);
    EXPECT_EQ(read.GetStoredAmountHor(), 4);
    EXPECT_EQ(read.GetIntensity(), 0.5f);
}

TEST(EffectGlassMosaic, CurveIsPulledTowardOneHalfAsTheIntensityFalls)
{
    SettingsEffectGlassMosaic glass;
    glass.SetParams(10.0, 0.9, 3.0, 4.0);
    glass.SetIntensity(0.5f);
    // The derived value is 0.5 + (0.9 - 0.5) × 0.5 = 0.7. The comparison allows a few rounding
    // steps because the arithmetic is inexact, whereas at intensity 0 the result must be exactly
    // 0.5.
    EXPECT_DOUBLE_EQ(glass.GetCurve(), 0.7);
    EXPECT_EQ(glass.GetStoredCurve(), 0.9);
    glass.SetIntensity(0.f);
    EXPECT_EQ(glass.GetCurve(), 0.5);
    glass.SetIntensity(1.f);
    EXPECT_DOUBLE_EQ(glass.GetCurve(), 0.9);

    // The stored curve is what is written back, not the derived one.
    SettingsEffectGlassMosaic read;
    read.Deserialize("angle=30:curve=0.25:repeatsh=2:repeatsv=5:intensity=0.5");
    EXPECT_EQ(read.GetAngle(), 30.0);
    EXPECT_EQ(read.GetStoredCurve(), 0.25);
    EXPECT_EQ(read.GetRepeatsHorizontal(), 2.0);
    EXPECT_EQ(read.GetRepeatsVertical(), 5.0);
    // At intensity 0.5 the derived curve would be 0.5 + (0.25 - 0.5) × 0.5 = 0.375, so writing
    // that one by mistake would show.
    EXPECT_EQ(WriteOptions(read), "angle=30:curve=0.25:repeatsh=2:repeatsv=5:intensity=0.5");
}

TEST(ArtisticEffects, PlainValuesAreStoredUnchanged)
{
    SettingsEffectDiffuse diffuse;
    // A negative probability and an intensity of 3 are kept as given; unlike the lamp, this class
    // does not clamp.
    diffuse.Deserialize("level=2.5:probability=-1:intensity=3");
    EXPECT_EQ(diffuse.GetLevel(), 2.5);
    EXPECT_EQ(diffuse.GetProbability(), -1.0);
    EXPECT_EQ(diffuse.GetIntensity(), 3.f);
    diffuse.SetParams(1.0, 0.5);
    EXPECT_EQ(diffuse.GetLevel(), 1.0);
    EXPECT_EQ(diffuse.GetProbability(), 0.5);

    SettingsEffectErosion erosion;
    erosion.Deserialize("radius=2.5:mode=7"); // any mode code
    EXPECT_EQ(erosion.GetRadius(), 2.5);
    EXPECT_EQ(static_cast<int>(erosion.GetMode()), 7);
    // Leaves a known state for the failing read below: the mode must then change from Dilate to
    // Erode while the radius remains 1.0.
    erosion.SetParams(1.0, SettingsEffectErosion::Dilate);
    EXPECT_EQ(erosion.GetMode(), SettingsEffectErosion::Dilate);
    // "mode" is read first: it stays when "radius" fails.
    EXPECT_THROW(erosion.Deserialize("mode=0:radius=wide"), std::invalid_argument);
    EXPECT_EQ(erosion.GetMode(), SettingsEffectErosion::Erode);
    EXPECT_EQ(erosion.GetRadius(), 1.0);

    SettingsEffectFindEdges edges;
    edges.Deserialize("type=1:blend=0.5:sensibility=2");
    EXPECT_EQ(edges.GetType(), SettingsEffectFindEdges::Laplacian);
    EXPECT_EQ(edges.GetBlend(), 0.5);
    EXPECT_EQ(edges.GetSensibility(), 2.0);
    // "type" is read last: it stays when "sensibility" fails.
    EXPECT_THROW(edges.Deserialize("type=0:blend=0.25:sensibility=x"), std::invalid_argument);
    EXPECT_EQ(edges.GetType(), SettingsEffectFindEdges::Laplacian);
    // Blend is applied before the failing key and keeps its new value, so a failed read can leave
    // the object partly updated.
    EXPECT_EQ(edges.GetBlend(), 0.25);
}

TEST(EdgeDetectAndEmboss, CompareEveryValue)
{
    SettingsEffectEdgeDetect edge;
    edge.SetParams(1, 0.5, 2.0);
    SettingsEffectEdgeDetect same;
    same.SetParams(1, 0.5, 2.0);
    EXPECT_TRUE(edge.IsEqualTo(same));
    // Each change differs from the reference 1, 0.5, 2.0 in a single parameter, so a comparison
    // that ignored any one of them would be caught.
    for (const auto& change :
         std::vector<std::function<void(SettingsEffectEdgeDetect&)>>{
             [](auto& e) { e.SetParams(2, 0.5, 2.0); }, [](auto& e) { e.SetParams(1, 0.6, 2.0); },
             [](auto& e) { e.SetParams(1, 0.5, 2.1); }})
    {
        SettingsEffectEdgeDetect changed;
        change(changed);
        EXPECT_FALSE(edge.IsEqualTo(changed));
    }
    SettingsEffectEdgeDetect nan;
    nan.SetParams(1, std::numeric_limits<double>::quiet_NaN(), 0.0);
    // NaN is unequal to itself, so this object does not equal itself either. The comparison must
    // look at the values and may not return early when both sides are the same object.
    EXPECT_FALSE(nan.IsEqualTo(nan));

    SettingsEffectEmboss emboss;
    emboss.SetValue(0x0000000100000002ull);
    SettingsEffectEmboss other;
    other.SetValue(0x0000000100000002ull);
    EXPECT_TRUE(emboss.IsEqualTo(other));
    // The values are equal at this point, so the flag alone decides; it is cleared again before
    // the value is changed.
    other.SetFlag(true);
    EXPECT_FALSE(emboss.IsEqualTo(other));
    other.SetFlag(false);
    // Only the upper 32 bits differ from the first object's value, so a comparison cut down to the
    // lower half would miss it.
    other.SetValue(0x0000000200000002ull);
    EXPECT_FALSE(emboss.IsEqualTo(other));
    // Even an empty string is refused here, while the lamp accepts one and changes nothing.
    EXPECT_TRUE(Korvel::Test::ThrowsWith<SettingsException>(
        [&] { emboss.Deserialize(""); },
        "Not implemented fill from string for settings CLASS_ID=EFFECT_EMBOSS"));
}

} // namespace
