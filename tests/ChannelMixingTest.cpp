// Channel and chroma mixing: the channel mixers, the chroma balance, the colour correction, the
// chroma and luma shifts, the saturation and the colorspace converter's pad colour.

#include "ReadCheck.h"
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsColorspaceConverter.h>
#include <Proc/Settings/SettingsEffectBalanceChroma.h>
#include <Proc/Settings/SettingsEffectChannelMixer.h>
#include <Proc/Settings/SettingsEffectColorChannelMixer.h>
#include <Proc/Settings/SettingsEffectGIMPColorCorrection.h>
#include <Proc/Settings/SettingsEffectSaturation.h>
#include <Proc/Settings/SettingsEffectShiftLuma.h>
#include <Proc/Settings/SettingsEffectShiftUV.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::CheckReads;
using Korvel::Test::Fails;
using Korvel::Test::Fields;
using Mixer = SettingsEffectChannelMixer;

// Flattens the nine weights into named fields, so a case in the read table can list just the
// weights that change. The key is the output row, then the source: "greenred" is how much red goes
// into green.
Fields MixerOf(const Mixer& s)
{
    Fields fields;
    const char* rows[] = {"red", "green", "blue"};
    // The pointers must stand in the same order as the names in rows, and that order must also
    // match the source index within a row, since one name table serves for both halves of the key.
    const Mixer::Row* values[] = {&s.GetRedChannel(), &s.GetGreenChannel(), &s.GetBlueChannel()};
    for (int row = 0; row < 3; ++row)
        for (int source = 0; source < 3; ++source)
            fields[std::string(rows[row]) + rows[source]] = (*values[row])[source];
    return fields;
}

TEST(ChannelMixer, StartsAtTheIdentityAndClampsEveryWeight)
{
    Mixer s;
    EXPECT_TRUE(s.IsEmpty());
    // A single-weight setter touches one element and keeps the rest of the row, so red goes from
    // the identity's 1, 0, 0 to 1, 0.5, 0.
    s.SetToRedChannel(Mixer::Green, 0.5f);
    EXPECT_FALSE(s.IsEmpty());
    EXPECT_EQ(s.GetRedChannel(), (Mixer::Row{1.f, 0.5f, 0.f}));
    // Weights are held to [-3, 3], so -7 is stored as -3. Below, 3.5 becomes 3.
    s.SetToBlueChannel(Mixer::Red, -7.f);
    EXPECT_EQ(s.GetBlueChannel(), (Mixer::Row{-3.f, 0.f, 1.f}));
    s.SetToGreenChannel(Mixer::Blue, 3.5f);
    EXPECT_EQ(s.GetGreenChannel(), (Mixer::Row{0.f, 1.f, 3.f}));
    // The whole-row setter clamps element by element: the two limits themselves pass unchanged and
    // only -4 is pulled back to -3.
    s.SetGreenChannel({-3.f, 3.f, -4.f});
    EXPECT_EQ(s.GetGreenChannel(), (Mixer::Row{-3.f, 3.f, -3.f}));
    s.SetRedChannel({NAN, 1.f, 0.f}); // not-a-number passes the clamp
    EXPECT_TRUE(std::isnan(s.GetRedChannel()[0]));
    EXPECT_FALSE(s.IsEqualTo(Mixer(s))); // and never equals
    // The enum's last source is 2, so 3 is the first index past the row. It has to be refused
    // before it is used as an index.
    EXPECT_TRUE(Korvel::Test::ThrowsLogic(
        [&] { s.SetToRedChannel(static_cast<Mixer::SourceChannel>(3), 1.f); },
        "Unknown source channel"));
    // -0 is the identity's 0.
    Mixer zero;
    // Negative zero equals zero by value but not bit for bit, so the emptiness test has to compare
    // numbers, not bytes.
    zero.SetToRedChannel(Mixer::Green, -0.f);
    EXPECT_TRUE(zero.IsEmpty());
}

TEST(ChannelMixer, RowsWithExactlyThreeNumbersReplaceTheirRow)
{
    // Each case gives an option string and the fields that end up different from a new mixer's.
    // Fields are checked on failing cases too, because a read that throws keeps what it stored
    // before. 1e39 is above the largest float (about 3.4e38), so it is an error and is not clamped
    // to 3.
    CheckReads<Mixer>(
        {
            {"", {}},
            {"green-channel=0.1,0.8,0.1",
             {{"greenred", 0.1f}, {"greengreen", 0.8f}, {"greenblue", 0.1f}}},
            {"green-channel=0,1,0,0.2", {}}, // four numbers: the row stays
            {"green-channel=0.5", {}},
            {"green-channel=", {}},
            {"blue-channel=\"-7, 0.5,9\"", {{"bluered", -3}, {"bluegreen", 0.5}, {"blueblue", 3}}},
            {"red-channel=0,1,0,", {{"redred", 0}, {"redgreen", 1}}}, // a trailing comma adds none
            // Rows in order red, green, blue: a bad green keeps red's new row.
            {"blue-channel=0,0,0:green-channel=0,,1:red-channel=0,0,1",
             {{"redred", 0}, {"redblue", 1}},
             Fails::InvalidArgument},
            {"red-channel=a,b,c", {}, Fails::InvalidArgument},
            {"red-channel=1e39,0,0", {}, Fails::OutOfRange},
        },
        MixerOf);
    const std::map<std::string, std::string> options{{"red-channel", "1,2,3"},
                                                     {"green-channel", "1,2"}};
    EXPECT_EQ(Mixer::DeserializeChannel(options, "red-channel"), (Mixer::Row{1.f, 2.f, 3.f}));
    // A row with the wrong count of numbers and a row that is absent both give nullopt, so a
    // caller cannot tell them apart and leaves the row as it was in either case.
    EXPECT_EQ(Mixer::DeserializeChannel(options, "green-channel"), std::nullopt);
    EXPECT_EQ(Mixer::DeserializeChannel(options, "blue-channel"), std::nullopt);
    EXPECT_EQ(Mixer::s_params,
              (std::vector<std::string>{"red-channel", "green-channel", "blue-channel"}));
}

TEST(ChannelMixer, ComparesTheNineWeightsExactly)
{
    Mixer a;
    Mixer b;
    EXPECT_TRUE(a.IsEqualTo(b));
    // The next float after 1 is about 1.00000012. The smallest possible step already makes the
    // mixer unequal and non-empty, so there is no tolerance here, unlike in the colour channel
    // mixer below.
    b.SetToGreenChannel(Mixer::Green, std::nextafter(1.f, 2.f));
    EXPECT_FALSE(a.IsEqualTo(b));
    EXPECT_FALSE(b.IsEmpty());
    const std::unique_ptr<Settings> clone(b.Clone());
    EXPECT_TRUE(clone->IsEqualTo(b));
    // Comparing with settings of another class throws and does not return false, so callers must
    // know that both sides have the same type.
    EXPECT_THROW(a.IsEqualTo(SettingsEffectSaturation()), std::bad_cast);
    // Rows still at the identity are left out, and the changed weight is written with enough
    // digits to read back as the same float.
    EXPECT_EQ(WriteOptions(b), "green-channel=0,1.0000001,0");
}

using Chroma = SettingsEffectBalanceChroma;

// The keys are the tonal range (s, m, h) followed by the colour (r, g, b). The flag joins the
// shifts as a number, 0 or 1.
Fields ChromaOf(const Chroma& s)
{
    return {{"sr", s.GetShadowsRed()},     {"sg", s.GetShadowsGreen()},
            {"sb", s.GetShadowsBlue()},    {"mr", s.GetMidtonesRed()},
            {"mg", s.GetMidtonesGreen()},  {"mb", s.GetMidtonesBlue()},
            {"hr", s.GetHighlightsRed()},  {"hg", s.GetHighlightsGreen()},
            {"hb", s.GetHighlightsBlue()}, {"preserve", s.GetPreserveLuminosity()}};
}

TEST(BalanceChroma, ShiftsAreClampedToAHundred)
{
    Chroma s;
    s.SetShadowsRed(250);
    s.SetMidtonesBlue(INT_MIN);
    // The setters that take three values clamp each one separately: -120 becomes -100 while 5 and
    // 100 stay.
    s.SetHighlights({-120, 5, 100});
    s.SetMidtones({1, 2, 3});
    EXPECT_EQ(s.GetShadowsRed(), 100);
    EXPECT_EQ(s.GetMidtones(), (Chroma::Shifts{1, 2, 3}));
    EXPECT_EQ(s.GetHighlights(), (Chroma::Shifts{-100, 5, 100}));
    s.SetShadows({-101, 0, 101});
    EXPECT_EQ(s.GetShadows(), (Chroma::Shifts{-100, 0, 100}));
    // Reading clamps as the setters do, but only after the text converts to an int: 250 becomes
    // 100, while 99999999999 does not fit and throws. Conversion takes the leading integer and
    // drops the rest, so 7.9 gives 7 and 12abc gives 12. Keys are read in table order, not string
    // order, which is why shadows-green is kept although the bad midtones-red stands before it.
    CheckReads<Chroma>(
        {
            {"", {}},
            {"shadows-red=250:midtones-green=-5:highlights-blue=-300",
             {{"sr", 100}, {"mg", -5}, {"hb", -100}}},
            {"preserve-luminosity=0", {{"preserve", 0}}},
            {"preserve-luminosity=2", {}}, // any non-zero integer is true
            {"preserve-luminosity=1", {{"preserve", 1}}, Fails::No, "", "preserve-luminosity=0"},
            {"highlights-red=7.9:shadows-blue=12abc", {{"hr", 7}, {"sb", 12}}},
            // In table order: the flag comes last.
            {"preserve-luminosity=yes:highlights-green=3", {{"hg", 3}}, Fails::InvalidArgument},
            {"midtones-red=x:shadows-green=1", {{"sg", 1}}, Fails::InvalidArgument},
            {"shadows-red=99999999999", {}, Fails::OutOfRange},
        },
        ChromaOf);
    EXPECT_EQ(Chroma::s_params.size(), 10u);
    EXPECT_EQ(Chroma::s_params.back(), "preserve-luminosity");
    // The option table and the public key list must name the same keys in the same order. A key
    // added to one has to be added to the other.
    EXPECT_EQ(Chroma::Options().Keys(), Chroma::s_params);
}

TEST(BalanceChroma, EmptyWhateverTheFlagButComparedWithIt)
{
    Chroma a;
    EXPECT_TRUE(a.IsEmpty());
    // The flag alone does not make the settings non-empty, yet it takes part in equality. Two
    // empty objects can therefore be unequal.
    a.SetPreserveLuminosity(false);
    EXPECT_TRUE(a.IsEmpty());
    Chroma b(a);
    b.SetPreserveLuminosity(true);
    EXPECT_FALSE(a.IsEqualTo(b));
    EXPECT_TRUE(a.IsEqualTo(Chroma(a)));
    // One setter from each tonal range, each with a different colour. Every pass starts from a new
    // object, so a shift of -1, the smallest step, must by itself break both emptiness and
    // equality.
    for (void (Chroma::*set)(int) :
         {&Chroma::SetShadowsBlue, &Chroma::SetMidtonesRed, &Chroma::SetHighlightsGreen})
    {
        Chroma c;
        (c.*set)(-1);
        EXPECT_FALSE(c.IsEmpty());
        EXPECT_FALSE(c.IsEqualTo(Chroma()));
    }
}

using Matrix4 = SettingsEffectColorChannelMixer;

TEST(ColorChannelMixer, IdentityAndEqualityWithinAThousandth)
{
    Matrix4 a;
    EXPECT_TRUE(a.IsEmpty());
    // Each case moves one weight by delta from its identity value. The limit is exclusive: a
    // difference of 0.001 is already unequal. That case uses a weight that starts at 0, because 1
    // + 0.001 is rounded and the difference would not be exactly 0.001.
    const struct
    {
        Matrix4::Channel output;
        Matrix4::Channel source;
        double delta;
        bool equal;
    } cases[] = {
        {Matrix4::Red, Matrix4::Red, 0.0009, true},
        {Matrix4::Red, Matrix4::Red, -0.0011, false}, // the first element counts too
        {Matrix4::Red, Matrix4::Green, 0.001, false},
        {Matrix4::Alpha, Matrix4::Blue, -0.0009, true},
        {Matrix4::Alpha, Matrix4::Blue, -0.0011, false},
        {Matrix4::Green, Matrix4::Alpha, NAN, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.output) + " " + std::to_string(c.source) + " " +
                     std::to_string(c.delta));
        Matrix4 b;
        b.SetWeight(c.output, c.source, b.GetWeight(c.output, c.source) + c.delta);
        // Emptiness and equality share the tolerance, and equality must give the same answer with
        // the sides swapped, also for not-a-number.
        EXPECT_EQ(b.IsEmpty(), c.equal);
        EXPECT_EQ(a.IsEqualTo(b), c.equal);
        EXPECT_EQ(b.IsEqualTo(a), c.equal);
    }
    Matrix4 b;
    // With four sources to a row, output 2 and source 1 land at 2 * 4 + 1 = 9.
    b.SetWeight(Matrix4::Blue, Matrix4::Green, 0.25);
    EXPECT_EQ(b.GetMatrix()[9], 0.25); // row-major: output blue, source green
    EXPECT_EQ(b.GetWeight(Matrix4::Blue, Matrix4::Green), 0.25);
    const std::unique_ptr<Settings> clone(b.Clone());
    EXPECT_TRUE(clone->IsEqualTo(b));
    EXPECT_TRUE(Korvel::Test::ThrowsLogic(
        [&] { b.GetWeight(static_cast<Matrix4::Channel>(4), Matrix4::Red); }, "Unknown channel"));
    // This class cannot be filled from an option string, which matches the empty key list expected
    // of it in the registration test at the end.
    EXPECT_TRUE(Korvel::Test::ThrowsWith<SettingsException>(
        [&] { b.Deserialize(""); },
        "Not implemented fill from string for settings CLASS_ID=EFFECT_COLOR_CHANNEL_MIXER"));
}

using Correction = SettingsEffectGIMPColorCorrection;

Fields CorrectionOf(const Correction& s)
{
    return {{"brightness", s.GetBrightness()}, {"contrast", s.GetContrast()}};
}

TEST(GIMPColorCorrection, ClampsToOneAndComparesAlmostEqual)
{
    Correction s;
    EXPECT_TRUE(s.IsEmpty());
    s.SetContrast(1.5f);
    EXPECT_EQ(s.GetContrast(), 1.f);
    s.SetBrightness(-2.f);
    EXPECT_EQ(s.GetBrightness(), -1.f);
    // As in the channel mixer, not-a-number passes the clamp, so the range [-1, 1] holds for
    // ordinary numbers only.
    s.SetBrightness(NAN);
    EXPECT_TRUE(std::isnan(s.GetBrightness()));
    Correction zero;
    zero.SetContrast(-0.f);
    EXPECT_TRUE(zero.IsEmpty());
    zero.SetBrightness(1e-30f);
    EXPECT_FALSE(zero.IsEmpty()); // exactly 0, not almost
    // Brightness is read before contrast wherever they stand in the string, so 0.5 is kept
    // although the bad contrast comes first in the text.
    CheckReads<Correction>(
        {
            {"", {}},
            {"contrast=1.5:brightness=-0.25", {{"brightness", -0.25}, {"contrast", 1}}},
            {"brightness=-3", {{"brightness", -1}}},
            {"contrast=x:brightness=0.5", {{"brightness", 0.5}}, Fails::InvalidArgument},
        },
        CorrectionOf);
    Correction a;
    Correction b;
    a.SetBrightness(0.5f);
    b.SetBrightness(std::nextafter(0.5f, 1.f)); // one bit apart: almost equal
    EXPECT_TRUE(a.IsEqualTo(b));
    // Here the gap is 0.0001, well over a thousand float steps at this size, so it is a real
    // difference.
    b.SetBrightness(0.5001f);
    EXPECT_FALSE(a.IsEqualTo(b));
    EXPECT_EQ(Correction::s_params, (std::vector<std::string>{"brightness", "contrast"}));
}

TEST(ShiftUV, ShiftRotatesTheChromaOffsets)
{
    // The pairs fit -(blueRed + magentaGreen) * k and (blueRed - magentaGreen) * k, both rounded
    // up, with k a little over 180. For 0.1 and 0 that is about -18.03 and 18.03, giving -18 and
    // 19; the rounding is why the two sides differ by one. Results beyond int stop at its limits,
    // and not-a-number gives 0 for both, since converting such floats directly to int is
    // undefined.
    const struct
    {
        float blueRed;
        float magentaGreen;
        std::pair<int, int> shift;
    } cases[] = {
        {0.f, 0.f, {0, 0}},
        {0.1f, 0.f, {-18, 19}},
        {0.1f, 0.1f, {-36, 0}},
        {0.f, 0.1f, {-18, -18}},
        {-0.1f, 0.f, {19, -18}},
        {1.f, -1.f, {0, 361}},
        {1e30f, 0.f, {INT_MIN, INT_MAX}},
        {NAN, 0.f, {0, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.blueRed) + " " + std::to_string(c.magentaGreen));
        SettingsEffectShiftUV s;
        // The setters do not limit the value: 1e30 has to reach the calculation whole to drive it
        // to the ends of int.
        s.SetShiftBlueRed(c.blueRed);
        s.SetShiftMagentaGreen(c.magentaGreen);
        EXPECT_EQ(s.CalculateShift(), c.shift);
    }
}

TEST(ShiftUV, EmptyAtAlmostZeroComparedExactly)
{
    SettingsEffectShiftUV s;
    EXPECT_TRUE(s.IsEmpty());
    s.SetShiftBlueRed(1e-40f); // subnormal values count as zero
    EXPECT_TRUE(s.IsEmpty());
    // Emptiness is looser than equality here: an object can be empty and still differ from a new
    // one.
    EXPECT_FALSE(s.IsEqualTo(SettingsEffectShiftUV()));
    // 1e-30 is tiny but still a normal float (the smallest is about 1.2e-38), so it counts as a
    // shift.
    s.Deserialize("shiftBR=0:shiftMG=1e-30");
    EXPECT_FALSE(s.IsEmpty());
    EXPECT_EQ(s.GetShiftMagentaGreen(), 1e-30f);
    // shiftBR is read first, so its 0.5 is stored before shiftMG throws.
    EXPECT_THROW(s.Deserialize("shiftMG=x:shiftBR=0.5"), std::invalid_argument);
    EXPECT_EQ(s.GetShiftBlueRed(), 0.5f);
}

TEST(ShiftLumaAndSaturation, StoreWhatTheyReadAndAreNeverEmpty)
{
    SettingsEffectShiftLuma luma;
    luma.Deserialize("highlights=-0.5:shadows=0.25");
    EXPECT_EQ(luma.GetShadowsShift(), 0.25f);
    EXPECT_EQ(luma.GetHighlightsShift(), -0.5f);
    EXPECT_FALSE(luma.IsEmpty());
    // Even a new object is not empty, so emptiness says nothing about whether these settings were
    // changed.
    EXPECT_FALSE(SettingsEffectShiftLuma().IsEmpty());
    EXPECT_FALSE(luma.IsEqualTo(SettingsEffectShiftLuma()));
    // The failed read is not rolled back: shadows comes first and keeps its new 1.
    EXPECT_THROW(luma.Deserialize("shadows=1:highlights=x"), std::invalid_argument);
    EXPECT_EQ(luma.GetShadowsShift(), 1.f);

    SettingsEffectSaturation saturation;
    EXPECT_EQ(saturation.GetSaturation(), 1.0);
    EXPECT_FALSE(saturation.IsEmpty());
    saturation.Deserialize("s=0.3");
    // The member is a double but the text goes through float, so the stored value is about
    // 0.3000000119. Comparing with the plain double 0.3 would fail.
    EXPECT_EQ(saturation.GetSaturation(), static_cast<double>(0.3f)); // read as a float
    EXPECT_FALSE(saturation.IsEqualTo(SettingsEffectSaturation()));
    saturation.Deserialize("");
    EXPECT_EQ(saturation.GetSaturation(), static_cast<double>(0.3f));
    // Writing goes back through float precision, so the text is 0.3 again and not the longer
    // digits of the stored double.
    EXPECT_EQ(WriteOptions(saturation), "s=0.3");
    // 1e39 would fit a double, but the read as a float makes it out of range.
    EXPECT_THROW(saturation.Deserialize("s=1e39"), std::out_of_range);
}

TEST(ColorspaceConverter, ComparesListColourAndFlag)
{
    SettingsColorspaceConverter a;
    a.SetValues({1, 2, 3});
    a.SetPadColor(10, 20, 30);
    a.SetFlag(1);
    EXPECT_EQ(a.GetPadColor(), (SettingsColorspaceConverter::PadColor{10, 20, 30}));
    using Change = void (*)(SettingsColorspaceConverter&);
    // Each change alters one thing on a fresh copy of a: the list's length, one element, one pad
    // component, then the flag. Any one of them alone must break equality. The list type is
    // spelled out because every lambda has its own type and needs converting to the function
    // pointer.
    for (const Change change :
         std::initializer_list<Change>{[](SettingsColorspaceConverter& s) {
                                           s.SetValues({1, 2});
                                       },
                                       [](SettingsColorspaceConverter& s) {
                                           s.SetValues({1, 2, 4});
                                       },
                                       [](SettingsColorspaceConverter& s)
                                       { s.SetPadColor(10, 20, 31); },
                                       [](SettingsColorspaceConverter& s) { s.SetFlag(2); }})
    {
        SettingsColorspaceConverter b(a);
        change(b);
        EXPECT_FALSE(a.IsEqualTo(b));
    }
    const std::unique_ptr<Settings> clone(a.Clone());
    EXPECT_TRUE(clone->IsEqualTo(a));
    EXPECT_THROW(a.Deserialize("x=1"), SettingsException);
}

TEST(ChannelMixing, RegisteredWithTheirKeysInApplyOrder)
{
    // The key order matters as well as the names: it is the order in which values are applied, and
    // so decides which ones are kept when a later one fails to convert.
    const struct
    {
        const char* id;
        std::vector<std::string> keys; // empty: no option string
    } cases[] = {
        {"EffectChannelMixer", {"red-channel", "green-channel", "blue-channel"}},
        {"EFFECT_BALANCE_CHROMA",
         {"shadows-red", "shadows-green", "shadows-blue", "midtones-red", "midtones-green",
          "midtones-blue", "highlights-red", "highlights-green", "highlights-blue",
          "preserve-luminosity"}},
        {"EFFECT_COLOR_CHANNEL_MIXER", {}},
        {"EffectGIMPColorCorrection", {"brightness", "contrast"}},
        {"EffectShiftUV", {"shiftBR", "shiftMG"}},
        {"EffectShiftLuma", {"shadows", "highlights"}},
        {"EffectSaturation", {"s"}},
        {"ColorspaceConverter", {}},
    };
    for (const auto& c : cases)
        Korvel::Test::ExpectRegisteredKeys(c.id, c.keys);
}

} // namespace
