/*
 * Checks how the lens, fish eye, cylindrical, twirl, vertigo and tilt shift settings store,
 * compare, read and write their values. A test sets up an object with setters or an option string,
 * then looks at its getters, its written text or the exception it throws. After a failed read the
 * getters are checked too, because the keys applied before the failure keep their new values. The
 * tilt shift reads run from a table through CheckReads, with FieldsOf turning the object into
 * named numbers.
 */
#include "ReadCheck.h"
#include "RoundTrip.h"
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsEffect360Cylindrical.h>
#include <Proc/Settings/SettingsEffectFishEye.h>
#include <Proc/Settings/SettingsEffectLensDistortion.h>
#include <Proc/Settings/SettingsEffectTiltShiftXJV.h>
#include <Proc/Settings/SettingsEffectTwirl.h>
#include <Proc/Settings/SettingsEffectVertigo.h>

#include <gtest/gtest.h>

#include <limits>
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
using Korvel::Test::ThrowsWith;
using Lens = SettingsEffectLensDistortion;
using Cylindrical = SettingsEffect360Cylindrical;
using TiltShift = SettingsEffectTiltShiftXJV;

// The names are the option keys themselves, so a table row can be compared with the string it
// reads. Both lines are split into their coefficients, which lets a row show that one line changed
// and the other did not.
Fields FieldsOf(const TiltShift& s)
{
    return {{"ua", s.GetUpperLine().a},        {"ub", s.GetUpperLine().b},
            {"uc", s.GetUpperLine().c},        {"la", s.GetLowerLine().a},
            {"lb", s.GetLowerLine().b},        {"lc", s.GetLowerLine().c},
            {"smoothness", s.GetSmoothness()}, {"blurness", s.GetBlurness()}};
}

TEST(LensEffects, IdentifiersEmptinessAndWhichCompare)
{
    // The id is held by reference, so it has to name a string that outlives the table.
    struct Case
    {
        const std::string& id;
        const char* text;
        bool comparable;
    };
    for (const Case& c : std::vector<Case>{
             {Lens::CLASS_ID, "EffectLensDistortion", true},
             {SettingsEffectFishEye::CLASS_ID, "EffectFishEye", true},
             {Cylindrical::CLASS_ID, "SettingsEffect360Cylindrical", true},
             {SettingsEffectTwirl::CLASS_ID, "$$EffectTwirl$$", false},
             {SettingsEffectVertigo::CLASS_ID, "$$EffectVertigo$$", false},
             {TiltShift::CLASS_ID, "$$EffectTiltShiftXJV$$", false},
         })
    {
        SCOPED_TRACE(c.text);
        // The ids follow no single pattern: the cylindrical one carries the word "Settings" and
        // three are wrapped in "$$". The registry is asked for these exact texts below, so a
        // changed spelling breaks the lookup.
        EXPECT_EQ(c.id, c.text);
        const std::unique_ptr<Settings> object = Registry::Create(c.id);
        ASSERT_NE(object, nullptr);
        const std::unique_ptr<Settings> copy(object->Clone());
        // A default cylindrical object is disabled and therefore counts as empty, so it is left
        // out here; its own test covers emptiness.
        if (c.id != Cylindrical::CLASS_ID)
        {
            EXPECT_FALSE(object->IsEmpty());
        }
        if (c.comparable)
        {
            EXPECT_TRUE(copy->IsEqualTo(*object));
            continue;
        }
        // Caught by hand because the message is checked as well as the type. The failure line is
        // reached only when the comparison returns instead of throwing.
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

TEST(LensDistortion, GettersScaleByTheIntensity)
{
    // With the intensity still at 1 the getters return the stored zoom and distortion unchanged.
    Lens lens(2.0, 0.5, 3);
    EXPECT_EQ(lens.GetZoom(), 2.0);
    EXPECT_EQ(lens.GetDistortion(), 0.5);
    EXPECT_EQ(lens.GetIntencity(), 1.0);
    EXPECT_EQ(lens.GetMemberCount(), 3);
    struct Case
    {
        double intensity;
        double zoom;
        double distortion;
    };
    // The factor is applied to the stored values on each call and does not build up: after
    // intensity 0 has given 0, intensity -2 still gives 2 × -2 = -4. Nothing is clamped either, so
    // 2 × 1e308 overflows to infinity while 0.5 × 1e308 stays finite.
    for (const Case& c : std::vector<Case>{{0.5, 1.0, 0.25},
                                           {0.0, 0.0, 0.0},
                                           {-2, -4, -1},
                                           {1e308, std::numeric_limits<double>::infinity(), 5e307}})
    {
        SCOPED_TRACE(c.intensity);
        lens.SetIntensity(c.intensity);
        EXPECT_EQ(lens.GetZoom(), c.zoom);
        EXPECT_EQ(lens.GetDistortion(), c.distortion);
        EXPECT_EQ(lens.GetIntencity(), c.intensity);
    }

    // Compared and written back by the stored values; the member count is not compared.
    Lens a(2.0, 0.5, 3);
    a.SetIntensity(0.5);
    Lens b(2.0, 0.5, 7);
    b.SetIntensity(0.5);
    EXPECT_TRUE(a.IsEqualTo(b));
    EXPECT_FALSE(a.IsEqualTo(Lens(1.0, 0.25, 3))); // the same scaled values, other stored ones
    // Comparing with another class throws; it does not return false.
    EXPECT_THROW(a.IsEqualTo(SettingsEffectFishEye()), std::bad_cast);
    EXPECT_EQ(WriteOptions(a), "zoom=2:distortion=0.5:member_count=3:intensity=0.5");

    Lens read;
    // The zoom is 8 × 0.5 = 4 although the intensity stands first in the string, so the result
    // does not depend on the order of the keys.
    read.Deserialize("intensity=0.5:member_count=-4:distortion=3:zoom=8");
    EXPECT_EQ(read.GetZoom(), 4.0);
    EXPECT_EQ(read.GetDistortion(), 1.5);
    EXPECT_EQ(read.GetMemberCount(), -4);
    // 15000000000 does not fit in an int. The intensity of 0.5 from the previous read is still in
    // force, which is why zoom 1 reads back as 0.5.
    EXPECT_THROW(read.Deserialize("zoom=1:member_count=15000000000"), std::out_of_range);
    EXPECT_EQ(read.GetZoom(), 0.5); // zoom 1 applied before the failure
}

TEST(FishEyeTwirlVertigo, KeysAreStoredAsGiven)
{
    SettingsEffectFishEye fish;
    fish.Deserialize("intensity=0.7:deviation=-0.3");
    EXPECT_EQ(fish.GetDeviation(), -0.3);
    EXPECT_EQ(fish.GetIntensity(), 0.7f);
    SettingsEffectFishEye other;
    other.SetDeviation(-0.3);
    EXPECT_FALSE(fish.IsEqualTo(other));
    other.SetIntensity(0.7f);
    EXPECT_TRUE(fish.IsEqualTo(other));

    SettingsEffectTwirl twirl;
    twirl.Deserialize("intensity=0.7:vt=4:tt0=3:vr=2:rt0=1");
    EXPECT_EQ(twirl.GetIntensity(), 0.7f); // a float
    // Each value has its own decimal place, 1 + 2 × 10 + 3 × 100 + 4 × 1000 = 4321, so two swapped
    // keys would change the sum.
    EXPECT_EQ(twirl.GetRt0() + twirl.GetVr() * 10 + twirl.GetTt0() * 100 + twirl.GetVt() * 1000,
              4321.0);
    twirl.SetParams(5, 6, 7, 8);
    EXPECT_EQ(twirl.GetVt(), 8.0);

    SettingsEffectVertigo vertigo;
    vertigo.Deserialize("intensity=0.1:speed=2:scale=3");
    // Twirl needs the literal 0.7f and this needs a plain 0.1: neither number is exact in binary,
    // so a comparison in the wrong precision would fail.
    EXPECT_EQ(vertigo.GetIntensity(), 0.1); // a double
    EXPECT_EQ(vertigo.GetSpeed(), 2.0);
    EXPECT_EQ(vertigo.GetScale(), 3.0);
    // The scale is applied before the speed fails to convert, so the object is left partly
    // changed.
    EXPECT_THROW(vertigo.Deserialize("scale=4:speed=fast"), std::invalid_argument);
    EXPECT_EQ(vertigo.GetScale(), 4.0);
}

TEST(Cylindrical360, EmptinessAndEqualityWithTheirTolerances)
{
    const auto on = [](double fi, double tetta, double zoom)
    {
        Cylindrical c;
        c.SetEnabled(true);
        c.SetParams(fi, tetta, zoom);
        return c;
    };
    const auto off = [](double fi)
    {
        Cylindrical c;
        c.SetFi(fi);
        return c;
    };
    struct Empty
    {
        Cylindrical object;
        bool empty;
    };
    // A disabled object is empty whatever its angle. An enabled one is empty only when all three
    // values count as zero, and that test is much finer than the one for equality: 1e-309, below
    // the smallest normal double of about 2.2e-308, passes as zero, but 1e-17 does not.
    for (const Empty& c : std::vector<Empty>{{off(5), true},
                                             {on(0, 0, 0), true},
                                             {on(1e-17, 0, 0), false},
                                             {on(0, 0, 1e-309), true},
                                             {on(0, 1, 0), false},
                                             {on(0, 0, 1), false}})
        EXPECT_EQ(c.object.IsEmpty(), c.empty) << c.object.GetFi();

    // Two disabled objects are equal whatever they store; when just one is enabled they differ,
    // from either side.
    EXPECT_TRUE(off(1).IsEqualTo(off(2)));
    EXPECT_FALSE(off(1).IsEqualTo(on(1, 0, 0)));
    EXPECT_FALSE(on(1, 0, 0).IsEqualTo(off(1)));
    // Equality allows a difference below the double epsilon, about 2.2e-16: 1e-17 is lost in it
    // and 1e-15 is not.
    EXPECT_TRUE(on(1e-17, 0, 0).IsEqualTo(on(0, 0, 0)));
    EXPECT_FALSE(on(1e-15, 0, 0).IsEqualTo(on(0, 0, 0)));
    EXPECT_FALSE(on(0, 1e-15, 0).IsEqualTo(on(0, 0, 0)));
    EXPECT_FALSE(on(0, 0, 1e-15).IsEqualTo(on(0, 0, 0)));
    // Each value by its own difference, strictly below the tolerance.
    EXPECT_TRUE(on(1, -2, 3).IsEqualTo(on(1, -2, 3)));
    EXPECT_TRUE(on(0.5, 1e-17, -1e-17).IsEqualTo(on(0.5, 0, 0)));
    constexpr double epsilon = std::numeric_limits<double>::epsilon();
    EXPECT_FALSE(on(epsilon, 0, 0).IsEqualTo(on(0, 0, 0)));
    EXPECT_FALSE(on(0, 0, 0).IsEqualTo(on(0, epsilon, 0)));
    EXPECT_FALSE(on(0, 0, -epsilon).IsEqualTo(on(0, 0, 0)));
    // A difference with NaN is NaN, which is not below any tolerance, so the object does not even
    // equal itself.
    const Cylindrical nan = on(std::numeric_limits<double>::quiet_NaN(), 0, 0);
    EXPECT_FALSE(nan.IsEqualTo(nan));

    Cylindrical c;
    c.SetTetta(2);
    c.SetZoom(3);
    EXPECT_EQ(c.GetTetta() + c.GetZoom(), 5.0);
    EXPECT_FALSE(c.GetEnabled());
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { c.Deserialize(""); },
        "Not implemented fill from string for settings CLASS_ID=SettingsEffect360Cylindrical"));
}

TEST(TiltShift, ALineChangesOnlyWithAllThreeCoefficients)
{
    // A row holds the string, the fields that change and the expected failure. An incomplete line
    // is ignored without an error, as with "uc=3" beside a full lower line. Text that is no number
    // and a number too large for a double, such as 1e999, fail with different exceptions.
    CheckReads<TiltShift>(
        {
            {"", {}},
            {"ua=1:ub=2", {}},
            {"blurness=3", {{"blurness", 3}}},
            {"blurness=8:smoothness=7:lc=6:lb=5:la=4:uc=3:ub=2:ua=1",
             {{"ua", 1},
              {"ub", 2},
              {"uc", 3},
              {"la", 4},
              {"lb", 5},
              {"lc", 6},
              {"smoothness", 7},
              {"blurness", 8}}},
            {"la=4:lb=5:lc=6:uc=3", {{"la", 4}, {"lb", 5}, {"lc", 6}}},
            // Converted before it is stored: a bad coefficient keeps its line, and what comes
            // after is not applied.
            {"ua=1:ub=x:uc=3:smoothness=1", {}, Fails::InvalidArgument},
            {"ua=1:ub=2:uc=3:la=4:lb=5:lc=1e999:smoothness=1",
             {{"ua", 1}, {"ub", 2}, {"uc", 3}},
             Fails::OutOfRange},
            {"smoothness=2:blurness=?", {{"smoothness", 2}}, Fails::InvalidArgument},
        },
        FieldsOf);

    // Eight different values, so a setter that stores one in the wrong place shows up.
    TiltShift set;
    set.SetUpperLine(1, 2, 3);
    set.SetLowerLine(4, 5, 6);
    set.SetParams(7, 8);
    EXPECT_EQ(FieldsOf(set), (Fields{{"ua", 1},
                                     {"ub", 2},
                                     {"uc", 3},
                                     {"la", 4},
                                     {"lb", 5},
                                     {"lc", 6},
                                     {"smoothness", 7},
                                     {"blurness", 8}}));
    // The lines are written whole, each when one of its coefficients differs.
    for (const char* line : {"ua=0:ub=2:uc=0", "ua=3:ub=0:uc=0", "ua=0:ub=0:uc=-1",
                             "la=3:lb=0:lc=0", "la=0:lb=4:lc=0", "la=0:lb=0:lc=2"})
    {
        // A new object for each string, so that a line set by an earlier one cannot appear in the
        // text. The line that was not read has to be absent from it.
        TiltShift read;
        read.Deserialize(line);
        EXPECT_EQ(WriteOptions(read), line);
        EXPECT_EQ(Korvel::Test::RoundTripFailure(read), "");
    }
}

} // namespace
