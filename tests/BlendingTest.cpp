/*
 * Checks four blending-related settings classes through construction, option strings, emptiness,
 * comparison and text output. Most option-string tests hand a table of rows to CheckReads,
 * together with a FieldsOf overload that flattens an object into named numbers, so that a row can
 * give just the fields it expects to change. Many rows rest on one rule: keys are applied in the
 * fixed order of the class, not in the order of the string, and a failure midway keeps what was
 * already stored. Some tests reuse one object for several steps, so the order of those steps
 * matters.
 */
#include "ReadCheck.h"
#include "RoundTrip.h"
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsEffectAlphaChannelModifier.h>
#include <Proc/Settings/SettingsEffectColorBlender.h>
#include <Proc/Settings/SettingsEffectColorBrush.h>
#include <Proc/Settings/SettingsEffectImageBlender.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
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
using Korvel::Test::ThrowsWith;
using Blender = SettingsEffectColorBlender;

// Not-a-number is unequal even to itself, so the tests look for it with std::isnan or through a
// comparison that must fail, not with EXPECT_EQ.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The overloads share one name so that the class given to CheckReads picks the right one. A field
// left out of the map is not noticed when a read changes it by mistake.
Fields FieldsOf(const Blender& s)
{
    return {{"x", s.GetX()},
            {"y", s.GetY()},
            {"intensity", s.GetIntensity()},
            {"mode", s.GetBlendMode()}};
}

Fields FieldsOf(const SettingsEffectColorBrush& s)
{
    return {{"angle", s.GetAngle()},
            {"size", s.GetSize()},
            {"rough", s.GetRough()},
            {"type", s.GetType()},
            {"intensity", s.GetIntensity()}};
}

// The names here are labels of the test, shorter than the option keys power_scale and
// additional_multiplier.
Fields FieldsOf(const SettingsEffectAlphaChannelModifier& s)
{
    return {{"power", s.GetPowerScale()}, {"multiplier", s.GetAdditionalMultiplier()}};
}

// Each class is created through the registry by its identifier and then cloned. Two of the classes
// compare equal to their clone; the other two refuse comparison with an exception that names the
// class.
TEST(Blending, IdentifiersAndWhichClassesCompare)
{
    struct Case
    {
        // A reference, so copying a Case into the vector does not copy the string; it must name
        // one that outlives the loop.
        const std::string& id;
        const char* text;
        bool comparable;
    };
    for (const Case& c : std::vector<Case>{
             {Blender::CLASS_ID, "$$EffectColorBlender$$", true},
             {SettingsEffectImageBlender::CLASS_ID, "$$BLEND$$", true},
             {SettingsEffectColorBrush::CLASS_ID, "EffectColorBrush", false},
             {SettingsEffectAlphaChannelModifier::CLASS_ID, "EffectAlphaChannelModifier", false},
         })
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.id, c.text);
        const std::unique_ptr<Settings> object = Registry::Create(c.id);
        // Fatal on failure, because the pointer is dereferenced in the next step.
        ASSERT_NE(object, nullptr);
        const std::unique_ptr<Settings> copy(object->Clone());
        if (c.comparable)
        {
            EXPECT_TRUE(copy->IsEqualTo(*object));
            continue;
        }
        // Asked only of the classes without comparison: a default image blender is empty, so the
        // same expectation would fail for it.
        EXPECT_FALSE(object->IsEmpty());
        // Written out instead of EXPECT_THROW because the message is checked as well. An exception
        // that is not a std::logic_error leaves the test and fails it.
        try
        {
            (void)copy->IsEqualTo(*object);
            ADD_FAILURE() << "compared";
        }
        catch (const std::logic_error& e)
        {
            EXPECT_EQ(std::string(e.what()),
                      "Not implemented comparison for settings CLASS_ID=" + c.id);
        }
    }
}

// The list has 29 names for 26 modes: four names select Normal, and the other 25 modes have one
// each.
TEST(ColorBlender, EveryNameSelectsItsModeAndTheTableHoldsExactlyThem)
{
    struct Case
    {
        const char* name;
        Blender::BlendMode mode;
    };
    const std::vector<Case> names{
        {"default", Blender::Normal},
        {"normal", Blender::Normal},
        {"src-over", Blender::Normal},
        {"source-over", Blender::Normal},
        {"darken", Blender::Darken},
        {"multiply", Blender::Multiply},
        {"color-burn", Blender::ColorBurn},
        {"linear-burn", Blender::LinearBurn},
        {"darker-color", Blender::DarkerColor},
        {"lighten", Blender::Lighten},
        {"screen", Blender::Screen},
        {"color-dodge", Blender::ColorDodge},
        {"linear-dodge", Blender::LinearDodge},
        {"lighter-color", Blender::LighterColor},
        {"overlay", Blender::Overlay},
        {"soft-light", Blender::SoftLight},
        {"hard-light", Blender::HardLight},
        {"vivid-light", Blender::VividLight},
        {"linear-light", Blender::LinearLight},
        {"pin-light", Blender::PinLight},
        {"hard-mix", Blender::HardMix},
        {"difference", Blender::Difference},
        {"exclusion", Blender::Exclusion},
        {"subtract", Blender::Subtract},
        {"divide", Blender::Divide},
        {"hue", Blender::Hue},
        {"saturation", Blender::Saturation},
        {"color", Blender::Color},
        {"luminosity", Blender::Luminosity},
    };
    // The size together with the lookup of each listed name proves that the table has no further
    // entries. A new name has to be added both to the list and to this number.
    ASSERT_EQ(Blender::s_blendModes.size(), 29u);
    for (const Case& c : names)
    {
        SCOPED_TRACE(c.name);
        // Checked before at(), which would throw for a missing name.
        ASSERT_EQ(Blender::s_blendModes.count(c.name), 1u);
        EXPECT_EQ(Blender::s_blendModes.at(c.name), c.mode);
        // From another mode, so that Normal is really selected.
        Blender blender(0, 0, 1.f, c.mode == Blender::Divide ? Blender::Hue : Blender::Divide);
        // The start is Divide, or Hue when Divide itself is expected, so a name that is silently
        // ignored leaves a wrong mode and fails below.
        blender.Deserialize(std::string("blendMode=") + c.name);
        EXPECT_EQ(blender.GetBlendMode(), c.mode);
    }
    // Pins the last mode, which makes 26 the first value without a name; the printing test relies
    // on that.
    EXPECT_EQ(Blender::Luminosity, 25);
    EXPECT_EQ(Blender::s_params, (std::vector<std::string>{"x", "y", "intensity", "blendMode"}));
}

// Mode names match exactly: another case, a mere prefix, a trailing blank or a number selects
// nothing, while a pair of quotes around the name is dropped. In "x=5:y=abc:intensity=0" x is
// stored, y throws and intensity keeps its 1. 2147483648 is one more than a 32-bit int holds, and
// 1e39 is beyond the float maximum of about 3.4e38, so hue is not reached.
TEST(ColorBlender, DeserializeStoresUncheckedAndIgnoresUnknownModeNames)
{
    const double multiply = Blender::Multiply;
    CheckReads<Blender>(
        {
            {"", {}},
            {"blendMode=luminosity:intensity=-2.5:y=-7:x=12",
             {{"x", 12}, {"y", -7}, {"intensity", -2.5}, {"mode", Blender::Luminosity}}},
            {"intensity=0.1", {{"intensity", static_cast<double>(0.1f)}}}, // single precision
            {"blendMode=\"multiply\"", {{"mode", multiply}}},
            {"blendMode='multiply'", {{"mode", multiply}}},
            // Not a name of the table: the mode stays, and nothing throws.
            {"blendMode=Multiply", {}, Fails::No, "", "blendMode=screen"},
            {"blendMode=multi", {}, Fails::No, "", "blendMode=screen"},
            {"blendMode=multiply ", {}, Fails::No, "", "blendMode=screen"},
            {"blendMode=2", {}, Fails::No, "", "blendMode=screen"},
            {"blendMode=", {}, Fails::No, "", "blendMode=screen"},
            // Conversion errors escape; the keys before stay applied.
            {"x=5:y=abc:intensity=0", {{"x", 5}}, Fails::InvalidArgument},
            {"x=2147483648", {}, Fails::OutOfRange},
            {"intensity=1e39:blendMode=hue", {}, Fails::OutOfRange},
        },
        FieldsOf);
}

TEST(ColorBlender, EmptinessEqualityAndNames)
{
    Blender blender;
    EXPECT_EQ(FieldsOf(blender), (Fields{{"x", 0}, {"y", 0}, {"intensity", 1}, {"mode", 0}}));
    EXPECT_FALSE(blender.IsEmpty());
    // Zero intensity alone makes the blender empty, whatever its position and mode. Negative zero
    // counts too, as it compares equal to zero.
    for (const Blender::BlendMode mode : {Blender::Normal, Blender::Luminosity})
    {
        EXPECT_TRUE(Blender(3, 4, 0.f, mode).IsEmpty());
        EXPECT_TRUE(Blender(3, 4, -0.f, mode).IsEmpty());
    }
    // 1e-45f rounds to the smallest positive float, so this fails if emptiness is ever tested with
    // a tolerance.
    EXPECT_FALSE(Blender(0, 0, 1e-45f, Blender::Normal).IsEmpty());

    const Blender base(1, 2, 0.5f, Blender::Screen);
    EXPECT_TRUE(base.IsEqualTo(Blender(1, 2, 0.5f, Blender::Screen)));
    // Each object differs from the base in exactly one field, so a field dropped from the
    // comparison shows up.
    for (const Blender& other :
         {Blender(9, 2, 0.5f, Blender::Screen), Blender(1, 9, 0.5f, Blender::Screen),
          Blender(1, 2, 0.25f, Blender::Screen), Blender(1, 2, 0.5f, Blender::Hue)})
        EXPECT_FALSE(base.IsEqualTo(other)) << FieldsOf(other).at("x");
    const Blender nan(1, 2, kNaN, Blender::Screen);
    // The object is compared with itself, so a shortcut for equal addresses would break this.
    EXPECT_FALSE(nan.IsEqualTo(nan));
    EXPECT_THROW(base.IsEqualTo(SettingsEffectImageBlender()), std::bad_cast);

    // Printed and written back by each mode's first name.
    std::ostringstream out;
    out << Blender::Normal << ' ' << Blender::ColorBurn << ' ' << Blender::Luminosity;
    EXPECT_EQ(out.str(), "normal color-burn luminosity");
    EXPECT_TRUE(ThrowsWith<EffectException>(
        []
        {
            std::ostringstream ignored;
            ignored << static_cast<Blender::BlendMode>(26);
        },
        "Unknown blend mode"));
    Blender read;
    read.Deserialize("blendMode=source-over:x=3");
    // source-over selects Normal, which is the default, so no blendMode is written; y and
    // intensity are at their defaults and are left out as well.
    EXPECT_EQ(WriteOptions(read), "x=3");
    read.Deserialize("blendMode='hard-mix'");
    // x is still 3 from the previous read, because a key absent from the string leaves its field
    // alone.
    EXPECT_EQ(WriteOptions(read), "x=3:blendMode=hard-mix");
    EXPECT_EQ(Korvel::Test::RoundTripFailure(read), "");
    // A mode without a name cannot be written as an option; the exception type differs from the
    // one thrown when printing to a stream.
    EXPECT_THROW(WriteOptions(Blender(0, 0, 1.f, static_cast<Blender::BlendMode>(-1))),
                 SettingsException);
}

// The constructor takes x, y, alpha and mode, whereas the option keys begin with alpha. The
// distinct values 10, 20 and 0 reveal swapped arguments.
TEST(ImageBlender, ConstructorOrderEmptinessAndEquality)
{
    using I = SettingsEffectImageBlender;
    const I blender(10, 20, 0, I::Premultiplied);
    EXPECT_EQ(blender.GetAlpha(), 0);
    EXPECT_EQ(blender.GetX(), 10);
    EXPECT_EQ(blender.GetY(), 20);
    EXPECT_EQ(blender.GetAlphaMode(), I::Premultiplied);
    EXPECT_TRUE(blender.IsEmpty());
    // Only an alpha of exactly zero is empty; a negative one is not.
    EXPECT_FALSE(I(0, 0, -1, I::Straight).IsEmpty());
    EXPECT_TRUE(I().IsEmpty());

    const I base(1, 2, 3, I::Straight);
    EXPECT_TRUE(base.IsEqualTo(I(1, 2, 3, I::Straight)));
    for (const I& other : {I(9, 2, 3, I::Straight), I(1, 9, 3, I::Straight),
                           I(1, 2, 9, I::Straight), I(1, 2, 3, I::Premultiplied)})
        EXPECT_FALSE(base.IsEqualTo(other));
    EXPECT_THROW(base.IsEqualTo(SettingsEffectColorBlender()), std::bad_cast);

    // Three keys in the order alpha, x, y; the alpha mode has none.
    I read(0, 0, 0, I::Premultiplied);
    // mode is not a key of this class, so it is ignored and the object stays Premultiplied.
    read.Deserialize("y=-3:x=4:alpha=200:mode=0");
    EXPECT_TRUE(read.IsEqualTo(I(4, -3, 200, I::Premultiplied)));
    I failed;
    // alpha is converted first and stays 7 although x then fails on the text "y".
    EXPECT_THROW(failed.Deserialize("alpha=7:x=y"), std::invalid_argument);
    EXPECT_EQ(failed.GetAlpha(), 7);

    std::ostringstream out;
    out << I::Straight << ' ' << I::Premultiplied;
    EXPECT_EQ(out.str(), "straight premultiplied");
}

// In the second row rough fails after angle and size are stored, so type=4 is not applied.
TEST(ColorBrush, KeysAreStoredUncheckedInOrder)
{
    CheckReads<SettingsEffectColorBrush>(
        {
            {"intensity=-0.5:type=4:rough=-3:size=20:angle=370",
             {{"angle", 370}, {"size", 20}, {"rough", -3}, {"type", 4}, {"intensity", -0.5}}},
            {"angle=1:size=2:rough=x:type=4", {{"angle", 1}, {"size", 2}}, Fails::InvalidArgument},
        },
        FieldsOf);
    SettingsEffectColorBrush brush;
    brush.SetIntensity(kNaN);
    EXPECT_TRUE(std::isnan(brush.GetIntensity()));
}

// The scale is stored first, then checked, and only then is the multiplier read. A key with an
// empty value is a conversion error, not an absent key.
TEST(AlphaChannelModifier, ANegativePowerScaleThrowsAndStays)
{
    const char* invalid = "Invalid power_scale parameter. Must be greater or equal zero.";
    CheckReads<SettingsEffectAlphaChannelModifier>(
        {
            {"", {}},
            {"additional_multiplier=-3:power_scale=2.5", {{"power", 2.5}, {"multiplier", -3}}},
            {"power_scale=0", {{"power", 0}}, Fails::No, "", "power_scale=4"},
            // The value stays stored and the multiplier is not read.
            {"power_scale=-0.5:additional_multiplier=2",
             {{"power", -0.5}},
             Fails::Settings,
             invalid},
            {"power_scale=x:additional_multiplier=2", {}, Fails::InvalidArgument},
            {"additional_multiplier=", {}, Fails::InvalidArgument},
        },
        FieldsOf);

    // Not-a-number is no power scale either.
    SettingsEffectAlphaChannelModifier nan;
    // Comparisons with not-a-number are false, so a check for "less than zero" alone would let it
    // through.
    EXPECT_TRUE(
        ThrowsWith<SettingsException>([&] { nan.Deserialize("power_scale=nan"); }, invalid));
    EXPECT_TRUE(std::isnan(nan.GetPowerScale()));

    // The setters store anything; what an option string checks is the stored value, so a
    // negative scale set before fails any non-empty string.
    SettingsEffectAlphaChannelModifier set;
    set.SetPowerScale(-1);
    set.SetAdditionalMultiplier(5);
    EXPECT_EQ(set.GetPowerScale(), -1);
    // An empty string returns before the check, even with -1 stored.
    EXPECT_NO_THROW(set.Deserialize(""));
    EXPECT_TRUE(ThrowsWith<SettingsException>([&] { set.Deserialize("additional_multiplier=2"); },
                                              invalid));
    // The read failed on the stored -1 before reaching the multiplier, so the 5 from the setter
    // remains.
    EXPECT_EQ(set.GetAdditionalMultiplier(), 5);
    // The new scale replaces the -1 before the check, which lets the object recover.
    EXPECT_NO_THROW(set.Deserialize("power_scale=1:additional_multiplier=2"));
    EXPECT_EQ(FieldsOf(set), (Fields{{"power", 1}, {"multiplier", 2}}));
}

} // namespace
