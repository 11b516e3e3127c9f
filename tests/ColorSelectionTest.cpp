// Colour selection and palette: the LUT with its stand-in table, colour filter, selection, burn,
// exchange and field, inversion, negation, posterization, pop art and retro colours.

#include "ReadCheck.h"
#include "RoundTrip.h"
#include "TestSupport.h"

#include <LUT/LUTTable.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsEffectColorFilter.h>
#include <Proc/Settings/SettingsEffectColorMixBurn.h>
#include <Proc/Settings/SettingsEffectColorMixExchange.h>
#include <Proc/Settings/SettingsEffectColorMixField.h>
#include <Proc/Settings/SettingsEffectColorSelect.h>
#include <Proc/Settings/SettingsEffectInvert.h>
#include <Proc/Settings/SettingsEffectLUT.h>
#include <Proc/Settings/SettingsEffectNegateVideo.h>
#include <Proc/Settings/SettingsEffectPopArt.h>
#include <Proc/Settings/SettingsEffectPosterize.h>
#include <Proc/Settings/SettingsEffectRetroColors.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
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
using LUT::LUTTable;

// A table is valid when it has at least two points per axis and exactly size³ values. For size 3
// that is 27, so 26 and 28 both fail.
TEST(LUTTable, ValidOnlyAsAFullCube)
{
    EXPECT_FALSE(LUTTable().IsValid());
    EXPECT_FALSE(LUTTable::Identity(1).IsValid()); // one point per axis is no table
    EXPECT_TRUE(LUTTable::Identity(2).IsValid());
    EXPECT_FALSE(LUTTable(3, std::vector<LUTTable::Value>(26)).IsValid());
    EXPECT_TRUE(LUTTable(3, std::vector<LUTTable::Value>(27)).IsValid());
    EXPECT_FALSE(LUTTable(3, std::vector<LUTTable::Value>(28)).IsValid());
    // size³ overflows 64 bits: compared by division, still invalid.
    EXPECT_FALSE(LUTTable(1ul << 22, std::vector<LUTTable::Value>(16)).IsValid());
    const LUTTable identity = LUTTable::Identity(5);
    EXPECT_EQ(identity.Size(), 5u);
    EXPECT_EQ(identity.GetValue(0, 0, 0), (LUTTable::Value{0.f, 0.f, 0.f}));
    // In an identity table each value is index / (size - 1): with size 5 the indices 4, 2, 1 give
    // 4/4, 2/4 and 1/4.
    EXPECT_EQ(identity.GetValue(4, 2, 1), (LUTTable::Value{1.f, 0.5f, 0.25f}));
    EXPECT_THROW(identity.GetValue(5, 0, 0), std::out_of_range);
    // The index 0, 0, 0 is in range for size 3, yet the call throws because the table itself is
    // one value short.
    EXPECT_THROW(LUTTable(3, std::vector<LUTTable::Value>(26)).GetValue(0, 0, 0),
                 std::out_of_range);
    EXPECT_EQ(identity, LUTTable::Identity(5));
    EXPECT_NE(identity, LUTTable::Identity(4));
    std::vector<LUTTable::Value> values(8, LUTTable::Value{0.f, 0.f, 0.f});
    // Size and number of values agree here, so the inequality has to come from comparing the
    // values themselves.
    EXPECT_NE(LUTTable(2, values), LUTTable::Identity(2));
}

// Empty means no usable table. A pointer to an invalid table counts as empty just like a null
// pointer, and setting null is the way to take a table out again.
TEST(EffectLUT, EmptyWithoutAValidTable)
{
    SettingsEffectLUT s;
    EXPECT_TRUE(s.IsEmpty());
    // Size 3 needs 27 values and gets 5.
    s.SetTable(std::make_shared<LUTTable>(3, std::vector<LUTTable::Value>(5)));
    EXPECT_TRUE(s.IsEmpty());
    s.SetTable(std::make_shared<LUTTable>(LUTTable::Identity(3)));
    EXPECT_FALSE(s.IsEmpty());
    EXPECT_EQ(s.GetSize(), 3u);
    EXPECT_EQ(s.GetPoint(2, 1, 0), (LUTTable::Value{1.f, 0.5f, 0.f}));
    s.SetTable(nullptr);
    EXPECT_TRUE(s.IsEmpty());
    // Without a table there is no size or point to return, so the accessors throw a logic error
    // with this text; callers should ask IsEmpty first.
    EXPECT_TRUE(Korvel::Test::ThrowsLogic([&] { s.GetSize(); }, "No LUT table"));
    EXPECT_TRUE(Korvel::Test::ThrowsLogic([&] { s.GetPoint(0, 0, 0); }, "No LUT table"));
}

TEST(EffectLUT, ComparesTablesByContentAndParameters)
{
    const auto table = std::make_shared<LUTTable>(LUTTable::Identity(3));
    // A separate object with the same values: comparing the pointers instead of the tables would
    // fail the equal content row.
    const auto sameContent = std::make_shared<LUTTable>(LUTTable::Identity(3));
    const auto other = std::make_shared<LUTTable>(LUTTable::Identity(4));
    // Builds one side of a comparison. A null table is passed on as it is, which gives settings
    // without a table but with a parameter.
    const auto make = [](std::shared_ptr<LUTTable> t, int32_t parameter)
    {
        SettingsEffectLUT s;
        s.SetTable(t);
        s.SetParameterValue(parameter);
        return s;
    };
    // The parameter counts only when there is a table: without one on either side, 1 and 2 compare
    // equal, while with equal tables 3 and 4 do not.
    const struct
    {
        const char* name;
        SettingsEffectLUT a;
        SettingsEffectLUT b;
        bool equal;
    } cases[] = {
        {"no tables, different parameters", make(nullptr, 1), make(nullptr, 2), true},
        {"one table", make(table, 0), make(nullptr, 0), false},
        {"equal content", make(table, 3), make(sameContent, 3), true},
        {"equal tables, different parameters", make(table, 3), make(table, 4), false},
        {"different content", make(table, 0), make(other, 0), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        // The comparison is repeated with the sides swapped, since the row with one table could
        // otherwise pass in one direction and dereference null in the other.
        EXPECT_EQ(c.b == c.a, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
        EXPECT_EQ(c.a.IsEqualTo(c.b), c.equal);
    }
}

TEST(EffectLUT, ClonesShareTheTableAndOptionsChangeNothing)
{
    SettingsEffectLUT s;
    s.SetTable(std::make_shared<LUTTable>(LUTTable::Identity(2)));
    s.SetParameterValue(7);
    const std::unique_ptr<Settings> clone(s.Clone());
    const auto& copy = dynamic_cast<const SettingsEffectLUT&>(*clone);
    // Cloning copies the pointer, so a table is never duplicated here and a change made through it
    // would be seen by both objects.
    EXPECT_EQ(copy.GetTable().get(), s.GetTable().get());
    EXPECT_EQ(copy.GetParameterValue(), 7);
    // These settings ignore their option string altogether: even an unclosed quote raises no
    // error, and parameter=9 leaves the 7 set above.
    for (const char* options : {"", "table=x", "\"unclosed", "size=3:parameter=9"})
    {
        SettingsEffectLUT t(s);
        EXPECT_NO_THROW(t.Deserialize(options));
        EXPECT_TRUE(t.IsEqualTo(s));
        EXPECT_EQ(t.GetTable().get(), s.GetTable().get());
    }
    EXPECT_THROW(s.IsEqualTo(SettingsEffectInvert()), std::bad_cast);
}

// Gives each value a name, so that a row of the read table can list just the fields it is about.
Fields FilterOf(const SettingsEffectColorFilter& s)
{
    return {{"preset", s.GetPreset()},
            {"filter", s.GetFilter()},
            {"r", s.GetR()},
            {"g", s.GetG()},
            {"b", s.GetB()},
            {"factor", s.GetFactor()},
            {"intensity", s.GetIntensity()}};
}

// Values are read in a fixed order, preset first, not in the order of the string. In the row with
// g=x, preset and r are therefore stored before g throws. An integer read stops at the decimal
// point, so 3.9 becomes 3, and 99999999999 doesn't fit an int and is out of range.
TEST(ColorFilter, ReadsIntegersThenFloatsAndComparesEveryValue)
{
    CheckReads<SettingsEffectColorFilter>(
        {
            {"", {}},
            {"intensity=0.5:factor=2:b=0.3:g=0.2:r=0.1:filter=4:preset=3.9",
             {{"preset", 3},
              {"filter", 4},
              {"r", 0.1f},
              {"g", 0.2f},
              {"b", 0.3f},
              {"factor", 2},
              {"intensity", 0.5}}},
            {"r=-5:g=x:preset=1", {{"preset", 1}, {"r", -5}}, Fails::InvalidArgument},
            {"filter=99999999999", {}, Fails::OutOfRange},
        },
        FilterOf);
    SettingsEffectColorFilter a;
    EXPECT_FALSE(a.IsEmpty());
    // Each string moves a single field off its default, so a field forgotten in IsEqualTo would
    // show up as an equal pair. The intensity is set to 0 where the others are set to 1.
    for (const char* change :
         {"preset=1", "filter=1", "r=1", "g=1", "b=1", "factor=1", "intensity=0"})
    {
        SettingsEffectColorFilter b;
        b.Deserialize(change);
        EXPECT_FALSE(a.IsEqualTo(b)) << change;
        // Guards the other direction: the changed field must also survive copying.
        EXPECT_TRUE(b.IsEqualTo(SettingsEffectColorFilter(b))) << change;
    }
}

Fields SelectOf(const SettingsEffectColorSelect& s)
{
    return {{"r", s.GetColorRed()},
            {"g", s.GetColorGreen()},
            {"b", s.GetColorBlue()},
            {"angle", s.GetAngle()},
            {"noise", s.GetNoise()},
            {"harshness", s.GetHarshness()},
            {"transparency", s.GetTransparency()},
            {"intensity", s.GetIntensity()}};
}

// The colour is taken only when r, g and b are all given; with one absent, the 10, 20, 30 from the
// start string stay. Components keep their low 8 bits, so 256 becomes 0 and -1 becomes 255.
TEST(ColorSelect, ColourOnlyWithAllThreeThenTheSelection)
{
    CheckReads<SettingsEffectColorSelect>(
        {
            {"", {}},
            {"r=256:g=-1:b=7", {{"r", 0}, {"g", 255}, {"b", 7}}}, // the low 8 bits
            {"r=1:g=2", {}, Fails::No, "", "r=10:g=20:b=30"},
            {"r=1:b=3", {}, Fails::No, "", "r=10:g=20:b=30"},
            {"g=2:b=3", {}, Fails::No, "", "r=10:g=20:b=30"},
            {"angle=45:noise=0.1:harshness=0.2:transparency=0.3:intensity=0.5",
             {{"angle", 45},
              {"noise", 0.1},
              {"harshness", 0.2},
              {"transparency", 0.3},
              {"intensity", 0.5}}},
            // The colour comes first: a bad component stops the read before the angle.
            {"r=x:g=1:b=2:angle=5", {}, Fails::InvalidArgument},
            {"r=1:g=2:b=3:angle=5:noise=bad",
             {{"r", 1}, {"g", 2}, {"b", 3}, {"angle", 5}},
             Fails::InvalidArgument},
        },
        SelectOf);
    // Read only whole, the colour is written whole when any one component differs.
    for (const char* colour : {"r=5:g=0:b=0", "r=0:g=5:b=0", "r=0:g=0:b=5"})
    {
        SCOPED_TRACE(colour);
        SettingsEffectColorSelect written;
        written.Deserialize(colour);
        EXPECT_EQ(WriteOptions(written), colour);
        EXPECT_EQ(Korvel::Test::RoundTripFailure(written), "");
    }
    SettingsEffectColorSelect s;
    // The angle is the first argument and the transparency the last; they are plain numbers, so
    // the compiler won't notice if arguments are swapped.
    s.SetParams(10, 0.5, 0.25, 0.125);
    EXPECT_EQ(SelectOf(s).at("angle"), 10);
    EXPECT_EQ(s.GetTransparency(), 0.125);
    EXPECT_FALSE(s.IsEmpty());
    // Even two objects of this same class can't be compared: IsEqualTo throws and doesn't answer
    // false.
    EXPECT_THROW(s.IsEqualTo(SettingsEffectColorSelect()), std::logic_error);
}

// Alpha is listed too, although no option key sets it.
Fields ExchangeOf(const SettingsEffectColorMixExchange& s)
{
    const Color& c = s.GetColor();
    return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}, {"intensity", s.GetIntensity()}};
}

// Unlike the selection above, a component that isn't named becomes 0 and doesn't keep its value:
// red=200 on top of 10, 20, 30 gives 200, 0, 0. Even a string with just an unknown key blackens
// the colour; the empty string alone leaves it. Out-of-range components keep their low 8 bits, so
// 300 becomes 300 - 256 = 44.
TEST(ColorMixExchange, AnyStringReplacesTheWholeColour)
{
    // No component is 0, so a colour that was kept can be told from one that was replaced.
    const char* start = "red=10:green=20:blue=30";
    CheckReads<SettingsEffectColorMixExchange>(
        {
            {"", {}, Fails::No, "", start},
            {"red=200", {{"r", 200}, {"g", 0}, {"b", 0}}, Fails::No, "", start},
            {"intensity=0.5",
             {{"r", 0}, {"g", 0}, {"b", 0}, {"intensity", 0.5}},
             Fails::No,
             "",
             start},
            {"other=1", {{"r", 0}, {"g", 0}, {"b", 0}}, Fails::No, "", start},
            {"red=300:green=-1:blue=256", {{"r", 44}, {"g", 255}, {"b", 0}}},
            // The intensity comes first; a bad component leaves the colour as it was.
            {"green=x:intensity=0.25", {{"intensity", 0.25}}, Fails::InvalidArgument, "", start},
            {"intensity=x:red=1", {}, Fails::InvalidArgument, "", start},
        },
        ExchangeOf);
    SettingsEffectColorMixExchange s;
    // Alpha has to be set by hand, as no option carries it. The options repeat the red, green and
    // blue already there, which leaves alpha as the one thing that can change.
    s.SetColor(Color(10, 20, 30, 40));
    s.Deserialize("red=10:green=20:blue=30");
    EXPECT_EQ(s.GetColor().a, 0); // alpha becomes 0
}

TEST(ColorMixExchange, ExchangeColourScalesByTheIntensity)
{
    // Each component is multiplied by the intensity, cut to a whole number and limited to 0 ..
    // 255: 11 x 0.1 = 1.1 gives 1, 200 x 2 = 400 gives 255. Not-a-number gives 0. The limits must
    // be applied before the conversion, because converting a float that doesn't fit the integer
    // type is undefined.
    const struct
    {
        Color color;
        float intensity;
        // Alpha is 0 in each result, even where the source colour has 255.
        Color expected;
    } cases[] = {
        {Color(200, 100, 50, 255), 0.5f, Color(100, 50, 25, 0)},
        {Color(255, 1, 3, 0), 1.f, Color(255, 1, 3, 0)},
        {Color(255, 1, 3, 0), 0.f, Color(0, 0, 0, 0)},
        {Color(10, 11, 3, 0), 0.1f, Color(1, 1, 0, 0)}, // truncated toward zero
        // Outside 0 .. 1 each component saturates.
        {Color(200, 100, 1, 0), 2.f, Color(255, 200, 2, 0)},
        {Color(200, 100, 1, 0), -1.f, Color(0, 0, 0, 0)},
        {Color(200, 100, 1, 0), NAN, Color(0, 0, 0, 0)},
        {Color(200, 100, 1, 0), INFINITY, Color(255, 255, 255, 0)},
    };
    for (const auto& c : cases)
    {
        SettingsEffectColorMixExchange s;
        s.SetColor(c.color);
        s.SetIntensity(c.intensity);
        EXPECT_EQ(s.GetExchangeColor(), c.expected) << c.intensity;
    }
    // Like the colour selection, this class refuses comparison even with its own kind.
    EXPECT_THROW(SettingsEffectColorMixExchange().IsEqualTo(SettingsEffectColorMixExchange()),
                 std::logic_error);
}

TEST(PlainColourEffects, StoreAndCompareExactly)
{
    SettingsEffectColorMixBurn burn;
    burn.Deserialize("strength=0.75");
    EXPECT_EQ(burn.GetStrength(), 0.75);
    EXPECT_FALSE(burn.IsEmpty());
    EXPECT_FALSE(burn.IsEqualTo(SettingsEffectColorMixBurn()));
    EXPECT_TRUE(burn.IsEqualTo(SettingsEffectColorMixBurn(burn)));
    // Not-a-number is unequal to itself, so with an exact comparison a copy of these settings
    // differs from its source. Code that looks for changes through IsEqualTo would see one each
    // time.
    burn.SetStrength(NAN);
    EXPECT_FALSE(burn.IsEqualTo(SettingsEffectColorMixBurn(burn)));
    // A key with an empty value is an error, not the same as leaving the key out.
    EXPECT_THROW(burn.Deserialize("strength="), std::invalid_argument);

    SettingsEffectInvert invert;
    EXPECT_EQ(invert.GetIntensity(), 1.f);
    invert.Deserialize("intensity=0.5");
    EXPECT_EQ(invert.GetIntensity(), 0.5f);
    EXPECT_FALSE(invert.IsEmpty());
    EXPECT_FALSE(invert.IsEqualTo(SettingsEffectInvert()));

    SettingsEffectRetroColors retro;
    // The type is given last but read first, as the failing read further down shows.
    retro.Deserialize("intensity=0.5:type=3");
    EXPECT_EQ(retro.GetType(), 3);
    EXPECT_EQ(retro.GetIntensity(), 0.5f);
    // Each string changes one of the two fields from the 3 and 0.5 set above, so both must take
    // part in the comparison.
    for (const char* change : {"type=4", "intensity=0.6"})
    {
        SettingsEffectRetroColors other(retro);
        other.Deserialize(change);
        EXPECT_FALSE(retro.IsEqualTo(other)) << change;
    }
    EXPECT_THROW(retro.Deserialize("type=1:intensity=x"), std::invalid_argument);
    // The failed read is not rolled back: the type went from 3 to 1 before the intensity threw.
    EXPECT_EQ(retro.GetType(), 1);

    SettingsEffectColorMixField field;
    field.SetThreshold(0.5);
    field.SetContrast(2.0);
    const std::unique_ptr<Settings> copy(field.Clone());
    // These settings take no option string, so the setters and Clone are the ways to carry values
    // over; the check makes sure the clone has them.
    EXPECT_EQ(dynamic_cast<const SettingsEffectColorMixField&>(*copy).GetContrast(), 2.0);
    EXPECT_FALSE(field.IsEmpty());
    // It throws even against its own clone, where the values are the same.
    EXPECT_THROW(field.IsEqualTo(*copy), std::logic_error);
    // The empty string throws as well, so callers can't pass "" here as a harmless default the way
    // they can for the other classes.
    EXPECT_THROW(field.Deserialize(""), SettingsException);
}

TEST(NegateVideo, EmptyAtZeroWithoutOptionString)
{
    SettingsEffectNegateVideo s;
    EXPECT_TRUE(s.IsEmpty());
    s.SetValue(1);
    EXPECT_FALSE(s.IsEmpty());
    EXPECT_FALSE(s.IsEqualTo(SettingsEffectNegateVideo()));
    EXPECT_TRUE(s.IsEqualTo(SettingsEffectNegateVideo(s)));
    // Having no option string is reported as an exception whose text names the class id, even when
    // the string is empty.
    EXPECT_TRUE(Korvel::Test::ThrowsWith<SettingsException>(
        [&] { s.Deserialize(""); },
        "Not implemented fill from string for settings CLASS_ID=EFFECT_NEGATE_VIDEO"));
}

// Posterizing has no effect without a positive number of colours or with an intensity of almost
// zero, and either is enough to make the settings empty. 1e-30 is tiny but still a normal float,
// so it counts as an intensity; -0 counts as zero.
TEST(Posterize, EmptyWithoutColoursOrIntensity)
{
    const struct
    {
        const char* options;
        bool empty;
    } cases[] = {
        {"colorsNumber=0", true},
        {"colorsNumber=-3", true},
        {"colorsNumber=8:intensity=0", true},
        {"colorsNumber=8:intensity=-0", true},
        {"colorsNumber=8:intensity=0.3", false},
        {"colorsNumber=8", false},
        {"colorsNumber=8:intensity=1e-30", false},
    };
    for (const auto& c : cases)
    {
        SettingsEffectPosterize s;
        s.Deserialize(c.options);
        EXPECT_EQ(s.IsEmpty(), c.empty) << c.options;
    }
    SettingsEffectPosterize s;
    EXPECT_TRUE(s.IsEmpty()); // no colours by default
    s.SetIntensity(1e-40f);   // subnormal: almost zero
    // With colours set, only the intensity can still make the settings empty.
    s.SetColorsNumber(4);
    EXPECT_TRUE(s.IsEmpty());
    using Change = void (*)(SettingsEffectPosterize&);
    // Setters are used because the flag and the value have no option key. The lambdas capture
    // nothing, which lets them convert to the plain function pointer type. Each changes one field
    // of a copy, so all four must take part in the comparison.
    for (const Change change :
         std::initializer_list<Change>{[](SettingsEffectPosterize& p) { p.SetColorsNumber(5); },
                                       [](SettingsEffectPosterize& p) { p.SetFlag(true); },
                                       [](SettingsEffectPosterize& p) { p.SetValue(1); },
                                       [](SettingsEffectPosterize& p) { p.SetIntensity(0.5f); }})
    {
        SettingsEffectPosterize other(s);
        change(other);
        EXPECT_FALSE(s.IsEqualTo(other));
    }
    EXPECT_THROW(s.Deserialize("colorsNumber=3:intensity=bad"), std::invalid_argument);
    // The number of colours is read before the intensity and stays stored when the intensity
    // throws.
    EXPECT_EQ(s.GetColorsNumber(), 3);
}

// The levels come from GetRawLevels because GetLevels scales them: 6 levels read together with
// intensity 0.5 would show up as 3.
Fields PopArtOf(const SettingsEffectPopArt& s)
{
    return {{"saturation", s.GetSaturation()}, {"hue", s.GetHue()},
            {"offset", s.GetOffset()},         {"scale", s.GetScale()},
            {"levels", s.GetRawLevels()},      {"nv", s.GetAmountVertical()},
            {"nh", s.GetAmountHorizontal()},   {"invert", s.GetInvert()},
            {"resize", s.GetResize()},         {"intensity", s.GetIntensity()}};
}

// The keys come in reverse in the long row, and the row with nh=x shows the fixed reading order:
// levels is stored before nh throws. For invert, a number other than 1 switches it off, which is
// why that row starts from invert=1; text that is no number is an error.
TEST(PopArt, ReadsItsTenKeysInOrder)
{
    CheckReads<SettingsEffectPopArt>(
        {
            {"", {}},
            {"intensity=0.5:resize=2:invert=1:nh=3:nv=4:levels=6:scale=1.5:offset=0.25:hue=90:"
             "saturation=0.75",
             {{"saturation", 0.75},
              {"hue", 90},
              {"offset", 0.25},
              {"scale", 1.5},
              {"levels", 6},
              {"nv", 4},
              {"nh", 3},
              {"invert", 1},
              {"resize", 2},
              {"intensity", 0.5}}},
            {"invert=2", {{"invert", 0}}, Fails::No, "", "invert=1"}, // exactly 1 is on
            {"invert=yes", {}, Fails::InvalidArgument},
            {"nh=x:levels=3", {{"levels", 3}}, Fails::InvalidArgument},
        },
        PopArtOf);
}

// INT_MAX as a float is 2^31, the first product that does not fit an int.
TEST(PopArt, LevelsScaleWithTheIntensity)
{
    // The levels used are levels x intensity, cut to a whole number and kept within 1 .. INT_MAX:
    // 4 x 0.4 = 1.6 gives 1, 10 x 0.29 = 2.9 gives 2, 7 x 0.99 = 6.93 gives 6. Negative and
    // not-a-number products give 1, so there is always at least one level. INT_MAX needs the upper
    // limit even at intensity 1, because the float product no longer fits an int.
    const struct
    {
        int levels;
        float intensity;
        int used;
    } cases[] = {
        {4, 0.4f, 1},  {4, 0.5f, 2},
        {10, 1.f, 10}, {10, 0.29f, 2},
        {3, 0.6f, 1},  {-5, 1.f, 1},
        {4, NAN, 1},   {INT_MAX, 2.f, INT_MAX},
        {7, 0.99f, 6}, {INT_MAX, 1.f, INT_MAX},
    };
    for (const auto& c : cases)
    {
        SettingsEffectPopArt s;
        s.SetLevels(c.levels);
        s.SetIntensity(c.intensity);
        EXPECT_EQ(s.GetLevels(), c.used) << c.levels << " x " << c.intensity;
        // Scaling happens on reading and leaves the stored number alone, so a later change of
        // intensity starts from the full levels.
        EXPECT_EQ(s.GetRawLevels(), c.levels);
    }
    SettingsEffectPopArt s;
    // The first argument sets both the vertical and the horizontal amount; the second is the
    // unscaled number of levels and the fourth the hue. To give the two amounts different values,
    // use the nv and nh options.
    s.SetParams(3, 5, 0.5, 10.0, 0.25, 2.0);
    EXPECT_EQ(s.GetAmountVertical(), 3);
    EXPECT_EQ(s.GetAmountHorizontal(), 3);
    EXPECT_EQ(s.GetRawLevels(), 5);
    EXPECT_EQ(s.GetHue(), 10.0);
    EXPECT_FALSE(s.IsEmpty());
    // One string for each of the ten keys, each moving its field off the default, so that none can
    // be left out of IsEqualTo unnoticed.
    for (const char* change : {"saturation=1", "hue=1", "offset=1", "scale=1", "levels=1", "nv=1",
                               "nh=1", "invert=1", "resize=1", "intensity=0"})
    {
        SettingsEffectPopArt other;
        other.Deserialize(change);
        EXPECT_FALSE(other.IsEqualTo(SettingsEffectPopArt())) << change;
    }
}

// The order of the keys is part of what is checked, because it decides which values are already
// stored when a later one is bad. The exchange colour, for example, has its intensity first, as
// its read test relies on.
TEST(ColorSelection, RegisteredWithTheirKeysInApplyOrder)
{
    const struct
    {
        // The ids follow no common pattern: some have dollar signs, some are in capitals. They are
        // lookup keys and have to match character for character.
        const char* id;
        std::vector<std::string> keys; // empty: no option string
    } cases[] = {
        {"EffectLUT", {}},
        {"$$EffectColorFilter$$", {"preset", "filter", "r", "g", "b", "factor", "intensity"}},
        {"$$EffectColorSelect$$",
         {"r", "g", "b", "angle", "noise", "harshness", "transparency", "intensity"}},
        {"$$EffectColorMixBurn$$", {"strength"}},
        {"$$EffectColorMixExchange$$", {"intensity", "red", "green", "blue"}},
        {"$$EffectColorMixField$$", {}},
        {"$$EffectInvert$$", {"intensity"}},
        {"EFFECT_NEGATE_VIDEO", {}},
        {"EFFECT_POSTERIZE", {"colorsNumber", "intensity"}},
        {"EffectPopArt",
         {"saturation", "hue", "offset", "scale", "levels", "nv", "nh", "invert", "resize",
          "intensity"}},
        {"$$Effect_Retro_Colors$$", {"type", "intensity"}},
    };
    for (const auto& c : cases)
        Korvel::Test::ExpectRegisteredKeys(c.id, c.keys);
}

} // namespace
