/*
 * Exercises the colour balance settings: conversion between user, integer and filter scale,
 * reading of option strings, change predicates, comparison, cloning and registration. The looped
 * tables build a fresh object for each row, so no row depends on the one before it. FieldsOf
 * flattens an object into named values; the option-string test hands it to CheckReads, and the
 * clone test compares its results before and after a change to the source. The key order that the
 * last test reads through RunCli is the order in which Deserialize applies keys, whatever their
 * order in the string.
 */
#include "Cli.h"
#include "ReadCheck.h"
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioGate.h>
#include <Proc/Settings/SettingsEffectColorBalance.h>

#include <climits>
#include <functional>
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
using ColorBalance = SettingsEffectColorBalance;

// Expected filter-scale values are the doubles that the documented order of operations gives,
// written as their shortest round-trip decimals, and compared exactly.

// A user value set, its filter-scale value, and the user value read back (truncated).
struct UserScaleCase
{
    int user;
    double filter;
    // Can differ from the value set by one step, because the conversion back cuts off the
    // fraction.
    int back;
};

// The map is two straight pieces meeting at 0: up to 0 the filter value is (user + 100) / 100,
// above 0 it is 1 + user / 50, and outside -100 .. 100 the end value holds. So -45 gives 0.55 and
// 50 gives 2.0.
TEST(ColorBalance, SaturationConvertsAtAndAroundEveryBreakpoint)
{
    // Rounding puts the inverse of 1.16 just below 8, so 8 reads back as 7; in the same way -45
    // reads back as -44. A change to the order of the arithmetic can move such rows, even where
    // the formula is equal on paper.
    const UserScaleCase cases[] = {
        {INT_MIN, 0.0, -100}, {-150, 0.0, -100},
        {-101, 0.0, -100},    {-100, 0.0, -100},
        {-99, 0.01, -99},     {-45, 0.55, -44},
        {-1, 0.99, -1},       {0, 1.0, 0},
        {1, 1.02, 1},         {7, 1.1400000000000001, 7},
        {8, 1.16, 7},         {50, 2.0, 50},
        {99, 2.98, 99},       {100, 3.0, 100},
        {101, 3.0, 100},      {150, 3.0, 100},
        {INT_MAX, 3.0, 100},
    };
    for (const UserScaleCase& c : cases)
    {
        SCOPED_TRACE(c.user);
        ColorBalance s;
        s.SetSaturation(c.user);
        EXPECT_EQ(s.GetFFSaturation(), c.filter);
        EXPECT_EQ(s.GetSaturation(), c.back);
    }
}

TEST(ColorBalance, GammaConvertsAtAndAroundEveryBreakpoint)
{
    const UserScaleCase cases[] = {
        {INT_MIN, 0.1, -100},
        {-150, 0.1, -100},
        {-101, 0.1, -100},
        {-100, 0.1, -100},
        {-99, 0.10900000000000001, -99},
        {-45, 0.595, -45},
        {-1, 0.9910000000000001, -1},
        {0, 1.0, 0},
        {1, 1.09, 1},
        {2, 1.18, 1},
        {7, 1.63, 6},
        {8, 1.72, 8},
        {50, 5.5, 50},
        {99, 9.91, 99},
        {100, 10.0, 100},
        {101, 10.0, 100},
        {INT_MAX, 10.0, 100},
    };
    for (const UserScaleCase& c : cases)
    {
        SCOPED_TRACE(c.user);
        ColorBalance s;
        s.SetGamma(c.user);
        EXPECT_EQ(s.GetFFGamma(), c.filter);
        EXPECT_EQ(s.GetGamma(), c.back);
        // The channel gammas use the same map, each on its own field, and store the integer.
        s.SetGammaRed(c.user);
        EXPECT_EQ(s.GetFFGammaRed(), c.filter);
        // Unlike the overall gamma, a channel gamma returns the integer exactly as set, even
        // INT_MIN; the limit shows only in its filter-scale value.
        EXPECT_EQ(s.GetGammaRed(), c.user);
        // Green is still neutral after red is set, and blue after green, so a setter that wrote to
        // a later channel would be caught here.
        EXPECT_EQ(s.GetFFGammaGreen(), 1.0);
        s.SetGammaGreen(c.user);
        EXPECT_EQ(s.GetFFGammaGreen(), c.filter);
        EXPECT_EQ(s.GetFFGammaBlue(), 1.0);
        s.SetGammaBlue(c.user);
        EXPECT_EQ(s.GetFFGammaBlue(), c.filter);
    }
}

// An integer field stored as given, and its filter-scale value.
struct FilterScaleCase
{
    const char* field;
    // Pointers to the setter and both getters let one loop drive three different fields.
    void (ColorBalance::*set)(int32_t);
    int32_t (ColorBalance::*get)() const;
    double (ColorBalance::*getFF)() const;
    int32_t value;
    double filter;
};

// Brightness is value / 255 held to -1 .. 1, contrast is 1 + value / 127 held to 0 .. 2, and
// weight is value / 100 held to 0 .. 1. So contrast -126 gives about 0.0079, while -127 and
// everything below it give 0.
TEST(ColorBalance, LinearMapsSaturateAtTheirEnds)
{
    using S = ColorBalance;
    // Each lambda fixes a field's name and accessors, leaving a table row with just the value and
    // its expected result.
    const auto brightness = [](int32_t value, double filter)
    {
        return FilterScaleCase{
            "brightness", &S::SetBrightness, &S::GetBrightness, &S::GetFFBrightness, value, filter};
    };
    const auto contrast = [](int32_t value, double filter)
    {
        return FilterScaleCase{"contrast",        &S::SetContrast, &S::GetContrast,
                               &S::GetFFContrast, value,           filter};
    };
    const auto weight = [](int32_t value, double filter)
    {
        return FilterScaleCase{
            "weight", &S::SetGammaWeight, &S::GetGammaWeight, &S::GetFFGammaWeight, value, filter};
    };
    // The expected values carry the rounding of the real calculation: brightness 1 is
    // 0.0039215686274509665, while a plain 1 / 255 would give 0.00392156862745098. Simplifying the
    // formula would therefore fail the exact comparison.
    const FilterScaleCase cases[] = {
        brightness(INT_MIN, -1.0),
        brightness(-300, -1.0),
        brightness(-256, -1.0),
        brightness(-255, -1.0),
        brightness(-254, -0.996078431372549),
        brightness(-1, -0.0039215686274509665),
        brightness(0, 0.0),
        brightness(1, 0.0039215686274509665),
        brightness(254, 0.996078431372549),
        brightness(255, 1.0),
        brightness(256, 1.0),
        brightness(300, 1.0),
        brightness(INT_MAX, 1.0), // no overflow on the way
        contrast(INT_MIN, 0.0),
        contrast(-200, 0.0),
        contrast(-128, 0.0),
        contrast(-127, 0.0),
        contrast(-126, 0.007874015748031496),
        contrast(-1, 0.9921259842519685),
        contrast(0, 1.0),
        contrast(1, 1.0078740157480315),
        contrast(126, 1.9921259842519685),
        contrast(127, 2.0),
        contrast(128, 2.0),
        contrast(INT_MAX, 2.0),
        weight(INT_MIN, 0.0),
        weight(-1, 0.0),
        weight(0, 0.0),
        weight(1, 0.01),
        weight(50, 0.5),
        weight(99, 0.99),
        weight(100, 1.0),
        weight(101, 1.0),
        weight(150, 1.0),
        weight(INT_MAX, 1.0),
    };
    for (const FilterScaleCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
        ColorBalance s;
        (s.*c.set)(c.value);
        // The integer is kept unclamped: brightness 300 reads back as 300 although its filter
        // value is 1.0.
        EXPECT_EQ((s.*c.get)(), c.value);
        EXPECT_EQ((s.*c.getFF)(), c.filter);
    }
}

// Saturation and gamma are taken on the filter scale because their user-scale getters lose
// information: saturation 7 and 8 both read back as 7, which would hide a difference between two
// objects.
Fields FieldsOf(const ColorBalance& s)
{
    return {{"brightness", s.GetBrightness()},   {"contrast", s.GetContrast()},
            {"saturation", s.GetFFSaturation()}, {"hue", s.GetHue()},
            {"gamma", s.GetFFGamma()},           {"rg", s.GetGammaRed()},
            {"gg", s.GetGammaGreen()},           {"bg", s.GetGammaBlue()},
            {"weight", s.GetGammaWeight()}};
}

// A hue already in -180 .. 180 is kept; anything else is moved by whole turns into -180 .. 179.
// That is why 180 stays 180 but 540 becomes -180. For INT_MAX, 2147483647 - 5965232 * 360 leaves
// 127.
TEST(ColorBalance, HueIsWrappedWhenRead)
{
    const struct
    {
        const char* text;
        int32_t stored;
    } cases[] = {
        {"180", 180},
        {"181", -179},
        {"179", 179},
        {"-180", -180},
        {"-181", 179},
        {"-179", -179},
        {"0", 0},
        {"190", -170},
        {"-190", 170},
        {"359", -1},
        {"360", 0},
        {"540", -180},
        {"-540", -180},
        {"-541", 179},
        {"2147483647", 127},
        {"-2147483648", -128}, // wrapped without overflow
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        ColorBalance s;
        s.Deserialize(std::string("hue=") + c.text);
        EXPECT_EQ(s.GetHue(), c.stored);
    }
    // The plain accessor stores as given.
    ColorBalance s;
    s.SetHue(540);
    EXPECT_EQ(s.GetHue(), 540);
}

// Keys take effect in the class's fixed order, not in the order written, and a failed conversion
// ends the read with the earlier keys already applied. In "weight=x:bg=3:saturation=50" both valid
// keys come before weight, so they are stored although the bad value is written first.
TEST(ColorBalance, DeserializeAppliesKeysInOrderAndStopsAtFirstFailure)
{
    // Numbers are read as leading integers: 7.9 counts as 7 and 12abc as 12, while an empty value
    // or one without digits is an invalid argument and one beyond 32 bits is out of range. Unknown
    // keys, including ones that differ only in case, are ignored.
    CheckReads<ColorBalance>(
        {
            {"", {}},
            {"red=5:Brightness=3:gamma_weight=5", {}},
            {"weight=50:bg=3:gg=2:rg=1:gamma=2:hue=190:saturation=8:contrast=-5:brightness=300",
             {{"brightness", 300},
              {"contrast", -5},
              {"saturation", 1.16},
              {"hue", -170},
              {"gamma", 1.18},
              {"rg", 1},
              {"gg", 2},
              {"bg", 3},
              {"weight", 50}}},
            {"saturation=-150:gamma=-150", {{"saturation", 0.0}, {"gamma", 0.1}}},
            {"saturation=7.9:rg=12abc", {{"saturation", 1.1400000000000001}, {"rg", 12}}},
            // contrast comes after brightness, weight last.
            {"contrast=abc:brightness=5", {{"brightness", 5}}, Fails::InvalidArgument},
            {"weight=x:bg=3:saturation=50",
             {{"saturation", 2.0}, {"bg", 3}},
             Fails::InvalidArgument},
            {"gamma=:hue=10", {{"hue", 10}}, Fails::InvalidArgument},
            {"hue=99999999999:contrast=4", {{"contrast", 4}}, Fails::OutOfRange},
            {"brightness=2147483648", {}, Fails::OutOfRange},
            // A failure keeps the old value, not the neutral one.
            {"saturation=-100:gamma=bad",
             {{"saturation", 0.0}},
             Fails::InvalidArgument,
             "",
             "saturation=50:gamma=50"},
        },
        FieldsOf);
}

// Luma covers brightness, contrast, saturation and all four gammas, and chroma covers hue alone.
// IsGammaSet looks only at the overall gamma, so rg=1 changes luma without setting it. A hue of
// 360 wraps to 0 and so counts as unchanged.
TEST(ColorBalance, ChangePredicates)
{
    const struct
    {
        const char* options;
        bool luma;
        bool chroma;
        bool saturationSet;
        bool gammaSet;
    } cases[] = {
        {"", false, false, false, false},
        {"weight=100", false, false, false, false}, // the weight alone changes nothing
        {"saturation=0:gamma=0:hue=360", false, false, false, false},
        {"brightness=1", true, false, false, false},
        {"contrast=-1", true, false, false, false},
        {"saturation=1", true, false, true, false}, // saturation counts as luma
        {"gamma=-1", true, false, false, true},
        {"rg=1", true, false, false, false},
        {"gg=-1", true, false, false, false},
        {"bg=1", true, false, false, false},
        {"hue=1", false, true, false, false},
        {"hue=-180:brightness=-1", true, true, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.options);
        ColorBalance s;
        s.Deserialize(c.options);
        EXPECT_EQ(s.IsLumaChanged(), c.luma);
        EXPECT_EQ(s.IsChromaChanged(), c.chroma);
        EXPECT_EQ(s.IsSaturationSet(), c.saturationSet);
        EXPECT_EQ(s.IsGammaSet(), c.gammaSet);
        // An object is empty exactly when neither luma nor chroma is changed.
        EXPECT_EQ(s.IsEmpty(), !c.luma && !c.chroma);
    }
}

// Each string moves one field off its default, so a comparison that left that field out would fail
// under its own trace. Both directions are tried, as the result must not depend on which object is
// asked.
TEST(ColorBalance, ComparesEveryField)
{
    const ColorBalance reference;
    EXPECT_TRUE(reference.IsEqualTo(ColorBalance()));
    for (const char* change : {"brightness=1", "contrast=1", "saturation=1", "hue=1", "gamma=1",
                               "rg=1", "gg=1", "bg=1", "weight=1"})
    {
        SCOPED_TRACE(change);
        ColorBalance changed;
        changed.Deserialize(change);
        EXPECT_FALSE(changed.IsEqualTo(reference));
        EXPECT_FALSE(reference.IsEqualTo(changed));
        EXPECT_FALSE(changed == reference);
        EXPECT_TRUE(changed != reference);
        EXPECT_TRUE(changed.IsEqualTo(ColorBalance(changed)));
    }
    // Comparing with another settings class throws instead of returning false, so callers must
    // know that the classes match.
    EXPECT_THROW(reference.IsEqualTo(SettingsAudioGate()), std::bad_cast);
}

// The nine values are all different, so a clone that mixed up two fields would show as well as one
// that dropped a field.
TEST(ColorBalance, CloneCopiesEveryField)
{
    ColorBalance source;
    source.Deserialize("brightness=1:contrast=2:saturation=3:hue=4:gamma=5:rg=6:gg=7:bg=8:"
                       "weight=9");
    const Fields before = FieldsOf(source);
    const std::unique_ptr<Settings> clone(source.Clone());
    ASSERT_EQ(clone->GetClassId(), "$$COLOR_BALANCE$$");
    const auto* copy = dynamic_cast<const ColorBalance*>(clone.get());
    // Stops the test on a wrong type, before the pointer is dereferenced below.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(FieldsOf(*copy), before);
    EXPECT_TRUE(copy->IsEqualTo(source));
    // Changing the source after cloning must leave the clone as it was, so the two may not share
    // field storage.
    source.SetBrightness(0);
    EXPECT_EQ(FieldsOf(*copy), before);
}

// The printed order is a contract, since it decides which fields are already stored when a later
// key fails.
TEST(ColorBalance, RegisteredWithItsKeysInApplyOrder)
{
    const std::unique_ptr<Settings> created = Registry::Create("$$COLOR_BALANCE$$");
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<ColorBalance*>(created.get()), nullptr);
    // A newly created object holds neutral values and so reports no change.
    EXPECT_TRUE(created->IsEmpty());
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(Korvel::Tools::RunCli({"keys", "$$COLOR_BALANCE$$"}, in, out, err), 0);
    EXPECT_EQ(out.str(), "brightness\ncontrast\nsaturation\nhue\ngamma\nrg\ngg\nbg\nweight\n");
}

} // namespace
