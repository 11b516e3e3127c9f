/*
 * Tests the mask effect's settings through the two ways it can get masks: an option string, which
 * yields one constant mask, and functors supplied by the host, which are asked again for each
 * time. Most checks read the result through GetFrames, so they follow a mask from its source to
 * what a caller receives. Expected builds the mask that a string should produce, and Moving builds
 * a functor whose result carries the time it was called with. The tests also fix what survives a
 * failed call, what a clone owns, and which masks can be written back as text.
 */
#include "RoundTrip.h"
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsEffectMask.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::ThrowsWith;
using Mask = SettingsEffectMask;
using FrameMask = Mask::FrameMask;

// The mask an option string builds from these values.
FrameMask Expected(double x, double y, double w, double h, uint32_t shape, uint32_t method)
{
    FrameMask mask;
    mask.shape = shape;
    // Scale sits on the diagonal and translation in the last row, so x is the seventh element.
    // Counted from zero that is m6, the field Moving fills and the clone test reads: "x=0.125"
    // gives m6 == 0.125.
    mask.transform = Matrix3x3{w, 0, 0, 0, h, 0, x, y, 1};
    mask.method = method;
    return mask;
}

// A host functor: a mask whose translation is the time, for times below `until`.
Mask::FrameFunctor Moving(uint32_t shape, double until)
{
    return [shape, until](double time) -> std::optional<FrameMask>
    {
        // The end is exclusive: with `until` 10 there is a mask at 5 but none at 10 or 20.
        // GetFrames leaves out a functor that returns nullopt, so the result can be shorter than
        // the functor list.
        if (time >= until)
            return std::nullopt;
        FrameMask mask;
        mask.shape = shape;
        mask.transform.m6 = time;
        return mask;
    };
}

TEST(MaskEffect, ANewObjectHasTheDefaultsAndNoFrames)
{
    const Mask mask;
    EXPECT_EQ(mask.GetType(), 1u);
    EXPECT_EQ(mask.GetMethod(), 0u);
    EXPECT_EQ(mask.GetParameters(), (std::array<double, 4>{0.077, 0.9, 0.04, 0.8}));
    EXPECT_EQ(mask.GetBackGColor(), Color(0, 0, 0, 255));
    EXPECT_EQ(mask.GetFrameColor(), Color(255, 255, 255, 255));
    for (const double time : {0.0, -1.0, 1e12})
        EXPECT_TRUE(mask.GetFrames(time).empty());
    // IsEmpty is false although there are no frames, so it can't be used to ask whether any mask
    // is set.
    EXPECT_FALSE(mask.IsEmpty());
    EXPECT_EQ(mask.GetClassId(), "$$EffectMask$$");
    // A plain EXPECT_THROW would not check the text, so the exception is caught here and
    // ADD_FAILURE covers the path where nothing is thrown.
    try
    {
        (void)mask.IsEqualTo(Mask());
        ADD_FAILURE() << "compared";
    }
    catch (const std::logic_error& e)
    {
        EXPECT_EQ(std::string(e.what()),
                  "Not implemented comparison for settings CLASS_ID=$$EffectMask$$");
    }
}

TEST(MaskEffect, AnOptionStringGivesOneConstantMaskAndFallbacksForAbsentKeys)
{
    struct Case
    {
        const char* options;
        FrameMask mask;
        uint32_t type;
    };
    // The fallbacks for absent keys differ from a new object's defaults. After "x=0.25" the method
    // is 2 and the type 0, while a new object has method 0 and type 1. Type is a column of its own
    // because FrameMask doesn't hold it.
    const std::vector<Case> cases{
        {"x=0.25", Expected(0.25, 0, 1, 1, 0, 2), 0},
        {"method=1:shape=1:type=1:h=0.5:w=0.25:y=-3:x=1e300", Expected(1e300, -3, 0.25, 0.5, 1, 1),
         1},
        // Out of range: type and shape fall back to 0, the method to 2; none throws.
        {"method=7:type=5:shape=9", Expected(0, 0, 1, 1, 0, 2), 0},
        {"method=3:type=2:shape=2", Expected(0, 0, 1, 1, 0, 2), 0},
        // A negative text reads as a huge unsigned number and falls back the same way.
        {"method=-1:type=-1:shape=-1", Expected(0, 0, 1, 1, 0, 2), 0},
        // Never narrowed to 32 bits first: 2^32 + 1 is not 1.
        {"type=4294967297:shape=4294967297:method=4294967297", Expected(0, 0, 1, 1, 0, 2), 0},
        {"method=0:w=0:h=0", Expected(0, 0, 0, 0, 0, 0), 0}, // a region of zero area
        {"unknown=1", Expected(0, 0, 1, 1, 0, 2), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.options);
        Mask mask;
        // A colour other than the default makes an unwanted reset visible. Each channel is 0.5 *
        // 255 = 127.5, stored as 127.
        mask.SetBackGColor(0.5f, 0.5f, 0.5f, 0.5f);
        mask.Deserialize(c.options);
        EXPECT_EQ(mask.GetType(), c.type);
        EXPECT_EQ(mask.GetMethod(), c.mask.method);
        ASSERT_EQ(mask.GetFrameFunctors().size(), 1u);
        // The same new copy at any time.
        for (const double time : {0.0, 1000.0, -5.0, std::numeric_limits<double>::quiet_NaN()})
        {
            const std::vector<FrameMask> frames = mask.GetFrames(time);
            ASSERT_EQ(frames.size(), 1u);
            EXPECT_EQ(frames[0], c.mask);
            // Expected leaves these three at the struct's own defaults, so a changed default could
            // appear on both sides of the comparison above. The literals would catch it.
            EXPECT_EQ(frames[0].weight, 1.0);
            EXPECT_FALSE(frames[0].flag);
            EXPECT_EQ(frames[0].data, 0u);
        }
        // Colours and parameters are not touched.
        EXPECT_EQ(mask.GetBackGColor(), Color(127, 127, 127, 127));
        EXPECT_EQ(mask.GetParameters()[0], 0.077);
        EXPECT_EQ(Korvel::Test::RoundTripFailure(mask), "");
    }
}

TEST(MaskEffect, AConversionErrorLeavesEverythingAsItWas)
{
    struct Case
    {
        const char* options;
        // Text that isn't a number gives invalid_argument. A number its type can't hold, such as
        // 1e999 for a double, gives out_of_range.
        bool outOfRange;
    };
    for (const Case& c : std::vector<Case>{{"x=1:w=abc", false},
                                           {"method=1:type=x", false},
                                           {"shape=", false},
                                           {"x=1e999", true},
                                           {"type=1:method=99999999999999999999999", true}})
    {
        SCOPED_TRACE(c.options);
        Mask mask;
        // Method 1 is neither the default 0 nor the fallback 2, so either kind of reset would
        // show. In "x=1:w=abc" the x converts well, yet the frame must still have 0.5: nothing may
        // be stored before all keys have converted.
        mask.Deserialize("x=0.5:type=1:method=1");
        const auto read = [&] { mask.Deserialize(c.options); };
        if (c.outOfRange)
            EXPECT_THROW(read(), std::out_of_range);
        else
            EXPECT_THROW(read(), std::invalid_argument);
        EXPECT_EQ(mask.GetType(), 1u);
        EXPECT_EQ(mask.GetMethod(), 1u);
        const auto frames = mask.GetFrames(0);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0], Expected(0.5, 0, 1, 1, 0, 1));
    }
    Mask untouched;
    untouched.Deserialize("");
    EXPECT_EQ(untouched.GetType(), 1u);
    EXPECT_TRUE(untouched.GetFrameFunctors().empty());
}

TEST(MaskEffect, ColourChannelsAreCheckedInOrderAndTruncated)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        std::array<float, 4> rgba;
        const char* error; // null: accepted
        Color stored;
    };
    const Color kept(1, 2, 3, 4);
    // Scaling is by 255 with the fraction dropped: 0.999 gives 254.745 and so 254, 0.0039 gives
    // 0.9945 and so 0, 0.004 gives 1.02 and so 1. In the row with red -1 and green 2 both are bad,
    // and red is reported because it is checked first.
    const std::vector<Case> cases{
        {{1, 0.5f, 0, 1}, nullptr, Color(255, 127, 0, 255)},
        {{0.999f, 0.002f, 0.0039f, 0.004f}, nullptr, Color(254, 0, 0, 1)},
        {{0, 0, 1.01f, 1}, "Invalid blue channel!", kept},
        {{-1, 2, 0, 0}, "Invalid red channel!", kept},
        {{0, 1.0000001f, -0.f, 0}, "Invalid green channel!", kept},
        {{0, 0, 0, nan}, "Invalid alpha channel!", kept},
        {{nan, 0, 0, 0}, "Invalid red channel!", kept},
    };
    using Setter = void (Mask::*)(float, float, float, float);
    using Getter = const Color& (Mask::*)() const;
    const std::vector<std::pair<Setter, Getter>> colours{
        {&Mask::SetBackGColor, &Mask::GetBackGColor}, {&Mask::SetFrameColor, &Mask::GetFrameColor}};
    for (const auto& [set, get] : colours)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.error ? c.error : "accepted");
            Mask mask;
            (mask.*set)(1 / 255.f, 2 / 255.f, 3.01f / 255.f, 4.01f / 255.f);
            // The extra hundredths in the last two channels keep the scaled values above 3 and 4
            // despite float rounding. A product of 2.9999 would be truncated to 2.
            ASSERT_EQ((mask.*get)(), kept);
            const auto call = [&] { (mask.*set)(c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]); };
            if (c.error)
                EXPECT_TRUE(ThrowsWith<EffectException>(call, c.error));
            else
                call();
            EXPECT_EQ((mask.*get)(), c.stored);
        }
    }
}

TEST(MaskEffect, HostFunctorsAreAskedInOrderAndClonedWithWhatTheyCaptured)
{
    Mask mask;
    mask.SetFrameFunctors({Moving(0, 1e9), Moving(1, 10), Moving(1, 1e9)});
    std::vector<FrameMask> frames = mask.GetFrames(20);
    ASSERT_EQ(frames.size(), 2u); // the second functor has no mask at 20
    EXPECT_EQ(frames[0].shape, 0u);
    EXPECT_EQ(frames[1].shape, 1u);
    EXPECT_EQ(frames[1].transform.m6, 20);
    EXPECT_EQ(mask.GetFrames(5).size(), 3u);

    const std::unique_ptr<Settings> clone(mask.Clone());
    const Mask& copy = dynamic_cast<const Mask&>(*clone);
    // Emptying the original first proves that the clone holds functors of its own, including the
    // captured shape and end time.
    mask.SetFrameFunctors({});
    EXPECT_TRUE(mask.GetFrames(5).empty());
    frames = copy.GetFrames(5);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2].transform.m6, 5);

    // Assigning the object's own list changes nothing.
    Mask self;
    self.SetFrameFunctors({Moving(1, 1e9)});
    self.SetFrameFunctors(self.GetFrameFunctors());
    EXPECT_EQ(self.GetFrames(1).size(), 1u);

    // A deserialised mask is cloned with it, and the clone stays on its own.
    Mask read;
    read.Deserialize("x=0.125");
    const std::unique_ptr<Settings> readClone(read.Clone());
    read.Deserialize("x=0.75");
    EXPECT_EQ(dynamic_cast<const Mask&>(*readClone).GetFrames(0).at(0).transform.m6, 0.125);
}

TEST(MaskEffect, FunctorFailuresPassThrough)
{
    Mask mask;
    // An empty std::function is accepted here and throws bad_function_call once GetFrames calls
    // it. The good functor before it doesn't lead to a partial result.
    mask.SetFrameFunctors({Moving(0, 1e9), Mask::FrameFunctor()});
    EXPECT_THROW(mask.GetFrames(0), std::bad_function_call);
    mask.SetFrameFunctors({Moving(0, 1e9), [](double) -> std::optional<FrameMask> {
                               throw std::runtime_error("host");
                           }});
    EXPECT_THROW(mask.GetFrames(0), std::runtime_error);
}

TEST(MaskEffect, WrittenBackOnlyWhenItsMaskCameFromAnOptionString)
{
    Mask read;
    read.Deserialize("w=0.5");
    // Absent keys do not keep values, so every key is written.
    EXPECT_EQ(WriteOptions(read), "x=0:y=0:w=0.5:h=1:type=0:shape=0:method=2");
    EXPECT_EQ(WriteOptions(Mask()), "");

    // A functor can't be expressed as keys, so writing fails with an error instead of silently
    // dropping the masks.
    Mask host;
    host.SetFrameFunctors({Moving(0, 1)});
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { WriteOptions(host); },
        "Can't write the masks of $$EffectMask$$: they come from frame functors"));
}

} // namespace
