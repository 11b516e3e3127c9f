// Colour curves: the curve objects, their domains and point comparison, the option string with
// its comma lists, and comparison of whole collections.

#include "ReadCheck.h"
#include "RoundTrip.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsEffectColorCurves.h>
#include <Proc/Settings/SettingsEffectSaturation.h>

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Curves = SettingsEffectColorCurves;
using Curve::CurvePoints;
using Korvel::Test::EscapesUnchanged;

// The constructor both limits the ends to 0 .. 1 and puts them in order: {1.5, -1} comes out as
// {0, 1}, and {2, 3}, wholly above the range, collapses to {1, 1}. A domain of zero width such as
// {0.5, 0.5} is legal and stays as it is.
TEST(ColorCurves, DomainsAreOrderedAndLimitedToTheUnitRange)
{
    const struct
    {
        CurvePoints::Domain given;
        CurvePoints::Domain stored;
    } cases[] = {
        {{0.2f, 0.8f}, {0.2f, 0.8f}},
        {{0.8f, 0.2f}, {0.2f, 0.8f}},
        {{0.7f, 0.3f}, {0.3f, 0.7f}},
        {{-0.5f, 2.f}, {0.f, 1.f}},
        {{1.5f, -1.f}, {0.f, 1.f}},
        {{2.f, 3.f}, {1.f, 1.f}},
        {{-2.f, -1.f}, {0.f, 0.f}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}},
        // A not-a-number end becomes 0, so the domain always lies in 0 .. 1.
        {{NAN, 0.5f}, {0.f, 0.f}},
        {{0.5f, NAN}, {0.5f, 0.5f}},
        // Zero has one sign: both ends of these are +0.
        {{-0.f, -0.9f}, {0.f, 0.f}},
        {{0.f, -0.f}, {0.f, 0.f}},
        {{-0.f, 0.5f}, {0.f, 0.5f}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.given.first) + ", " + std::to_string(c.given.second));
        // The point values are the same in each row, so the domain alone decides the outcome.
        const CurvePoints curve(c.given, {0.f, 1.f});
        EXPECT_EQ(curve.GetDomain(), c.stored);
        // These three checks state the invariant 0 <= first <= second <= 1 without using the
        // expected column, so a mistaken row can't hide a broken one.
        EXPECT_LE(0.f, curve.GetDomain().first);
        EXPECT_LE(curve.GetDomain().first, curve.GetDomain().second);
        EXPECT_LE(curve.GetDomain().second, 1.f);
        // -0.f == 0.f is true, so the comparison with the stored pair would accept a negative
        // zero; the sign bit has to be looked at separately.
        EXPECT_FALSE(std::signbit(curve.GetDomain().first));
        EXPECT_FALSE(std::signbit(curve.GetDomain().second));
        // A stored domain is stored again unchanged, bit for bit.
        const CurvePoints again(curve.GetDomain(), {0.f, 1.f});
        // The bytes are compared because == on floats would let a zero change its sign on the
        // second pass.
        EXPECT_EQ(std::memcmp(&again.GetDomain(), &curve.GetDomain(), sizeof(CurvePoints::Domain)),
                  0);
    }
}

// Points match when they differ by less than 0.0001: 0.5 and 0.50009 are 0.00009 apart and equal,
// 0.5 and 0.5001 are not. Domains get no such allowance.
TEST(ColorCurves, PointsCompareWithinTheirToleranceAndDomainsExactly)
{
    // The infinity rows matter because INFINITY - INFINITY is not a number, so a test of the
    // difference alone would call a curve unequal to its copy. Not-a-number values stay unequal
    // even to themselves.
    const struct
    {
        std::vector<float> a;
        std::vector<float> b;
        bool equal;
    } cases[] = {
        {{0.5f, 1.f}, {0.50009f, 1.f}, true},
        {{0.5f, 1.f}, {0.5001f, 1.f}, false},
        {{0.5f, 1.f}, {0.49991f, 1.f}, true},
        {{0.0001f, 1.f}, {0.f, 1.f}, false},  // exactly the tolerance apart: not within it
        {{0.f, 1.f}, {0.f, 1.f, 1.f}, false}, // lengths differ
        {{}, {}, true},
        {{NAN, 1.f}, {NAN, 1.f}, false},
        {{INFINITY, 1.f}, {INFINITY, 1.f}, true}, // a curve equals its own copy
        {{INFINITY, 1.f}, {-INFINITY, 1.f}, false},
        {{INFINITY, 1.f}, {3e38f, 1.f}, false},
    };
    for (const auto& c : cases)
    {
        const CurvePoints a({0.f, 1.f}, c.a);
        const CurvePoints b({0.f, 1.f}, c.b);
        EXPECT_EQ(a.IsEqualPoints(b), c.equal);
        // Both curves have the domain 0 .. 1 here, so operator== must give the same answer as the
        // comparison of points.
        EXPECT_EQ(a == b, c.equal);
    }
    // Equal points, domains one bit apart.
    const CurvePoints a({0.f, 0.5f}, {0.f, 1.f});
    // nextafter gives the float directly above 0.5, about 0.00000006 away. That is far inside the
    // tolerance for points, so == would be true if the domain were compared the same way.
    const CurvePoints b({0.f, std::nextafter(0.5f, 1.f)}, {0.f, 1.f});
    EXPECT_TRUE(a.IsEqualPoints(b));
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
}

// A curve needs at least two values. Setting a shorter list is no error: it takes away the curve
// that was there, and the collection is empty again once its last curve is gone.
TEST(ColorCurves, FewerThanTwoValuesRemoveTheCurve)
{
    Curves s;
    EXPECT_TRUE(s.IsEmpty());
    s.SetCurve(Curves::Red, {0.8f, 0.2f}, {0.f, 0.5f, 1.f});
    ASSERT_NE(s.GetCurve(Curves::Red), nullptr);
    EXPECT_EQ(s.GetCurve(Curves::Red)->GetDomain(), CurvePoints::Domain(0.2f, 0.8f));
    EXPECT_FALSE(s.IsEmpty());
    EXPECT_EQ(s.GetCurve(Curves::Green), nullptr);
    for (const std::vector<float>& few : {std::vector<float>{0.5f}, std::vector<float>{}})
    {
        // Working on a copy means each short list meets a red curve that is set, and s still has
        // its own for the removal below.
        Curves t(s);
        t.SetCurve(Curves::Red, {0.f, 1.f}, few);
        EXPECT_EQ(t.GetCurve(Curves::Red), nullptr);
        EXPECT_TRUE(t.IsEmpty());
        // The entry itself has to leave the map; a null pointer left under the red key would pass
        // the GetCurve check but fail this one.
        EXPECT_TRUE(t.GetCurves().empty());
    }
    s.RemoveCurve(Curves::Red);
    s.RemoveCurve(Curves::Blue); // nothing to remove
    EXPECT_TRUE(s.IsEmpty());
}

// The curves of an object as text: type, domain, then the values.
std::string Describe(const Curves& s)
{
    std::string out;
    // The types are visited in a fixed order, so the text doesn't depend on the order in which the
    // curves were set.
    for (const Curves::CurveType type : {Curves::Rgb, Curves::Red, Curves::Green, Curves::Blue})
    {
        const auto curve = s.GetCurve(type);
        if (!curve)
            continue;
        // The type prints as its number: 0 for rgb, 1 for red, 2 for green and 3 for blue. The
        // expected strings in the tests below rely on these values.
        out += std::to_string(type) + "[" + std::to_string(curve->GetDomain().first) + "," +
               std::to_string(curve->GetDomain().second) + "]";
        // std::to_string prints six decimals, so smaller differences between values don't show in
        // the text.
        for (const float v : curve->GetPoints())
            out += " " + std::to_string(v);
        out += ";";
    }
    return out;
}

TEST(ColorCurves, DeserializeReadsEachTypeWhoseCurveIsGiven)
{
    const struct
    {
        // A domain list with one, three or no values falls back to 0 .. 1 without an error, and a
        // comma after the last value adds no value.
        const char* options;
        const char* curves;
        // Read first, to give the object curves that the options must then keep, replace or
        // remove.
        const char* start;
    } cases[] = {
        {"", "", ""},
        {"red-curve=0,0.5,1", "1[0.000000,1.000000] 0.000000 0.500000 1.000000;", ""},
        {"red-curve='0,0.5,1':red-domain=\"0.7,0.3\"",
         "1[0.300000,0.700000] 0.000000 0.500000 1.000000;", ""},
        {"red-curve=0,1:red-domain=0.5", "1[0.000000,1.000000] 0.000000 1.000000;", ""},
        {"red-curve=0,1:red-domain=0.1,0.2,0.3", "1[0.000000,1.000000] 0.000000 1.000000;", ""},
        {"red-curve=0,1:red-domain=", "1[0.000000,1.000000] 0.000000 1.000000;", ""},
        {"green-domain=0.2,0.4", "", ""}, // a domain without its curve changes nothing
        {"blue-curve=0,1,", "3[0.000000,1.000000] 0.000000 1.000000;", ""},
        {"rgb-curve=1:blue-curve=0,1", "3[0.000000,1.000000] 0.000000 1.000000;",
         "rgb-curve=0,1"}, // one value removes the rgb curve
        // Types not named keep their curves.
        {"green-curve=1,0",
         "0[0.000000,1.000000] 0.000000 1.000000;2[0.000000,1.000000] 1.000000 0.000000;",
         "rgb-curve=0,1"},
        {"rgb-curve=0.1,0.9:rgb-domain=-1,2:red-curve=0,1:green-curve=0,1:blue-curve=0,1",
         "0[0.000000,1.000000] 0.100000 0.900000;1[0.000000,1.000000] 0.000000 1.000000;"
         "2[0.000000,1.000000] 0.000000 1.000000;3[0.000000,1.000000] 0.000000 1.000000;",
         ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.options);
        Curves s;
        s.Deserialize(c.start);
        // The second read works on the same object, which shows that reading options changes
        // existing settings and doesn't start from a blank collection.
        s.Deserialize(c.options);
        EXPECT_EQ(Describe(s), c.curves);
    }
}

// Types are read in the order rgb, red, green, blue, whatever the order in the string. With a bad
// blue list placed ahead of a good red one, red is therefore already stored when blue throws.
TEST(ColorCurves, BadNumbersStopTheReadAfterTheTypesBefore)
{
    const struct
    {
        const char* options;
        const char* curves; // after the failure
    } cases[] = {
        {"blue-curve=0,,1:red-curve=0,1", "1[0.000000,1.000000] 0.000000 1.000000;"},
        {"red-curve=0,1:green-curve=0,x", "1[0.000000,1.000000] 0.000000 1.000000;"},
        // The domain is read before the values of its curve; the red curve is not touched.
        {"red-curve=0,1:red-domain=a,b:rgb-curve=1,0", "0[0.000000,1.000000] 1.000000 0.000000;"},
        {"rgb-curve=,1", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.options);
        // The object lives outside the lambda so that what the failed read left in it can still be
        // described.
        Curves s;
        EXPECT_TRUE(EscapesUnchanged<std::invalid_argument>([&] { s.Deserialize(c.options); }));
        EXPECT_EQ(Describe(s), c.curves);
    }
    Curves s;
    // 1e39 is a well-formed number but above the largest float, about 3.4e38, so it raises a
    // different exception from text that is no number.
    EXPECT_TRUE(EscapesUnchanged<std::out_of_range>([&] { s.Deserialize("red-curve=0,1e39"); }));
    // The value 0 ahead of the bad one was readable, yet no curve is stored: a list is set whole
    // or not at all.
    EXPECT_TRUE(s.IsEmpty());
}

TEST(ColorCurves, StaticReadersFollowTheOptionMap)
{
    // The quotes around the list and the space before 0.5 are accepted and don't reach the values.
    EXPECT_EQ(Curves::DeserializeFloats("\"0, 0.5,1\""), (std::vector<float>{0.f, 0.5f, 1.f}));
    // Empty text is an empty list, whereas an empty item between two commas is an error.
    EXPECT_EQ(Curves::DeserializeFloats(""), std::vector<float>{});
    EXPECT_THROW(Curves::DeserializeFloats("0,,1"), std::invalid_argument);
    const std::map<std::string, std::string> options{
        {"red-domain", "0.8,0.2"}, {"green-domain", "0.5"}, {"blue-domain", "'0.1,0.2'"}};
    using Domain = CurvePoints::Domain;
    // The reader leaves the ends in the order given; putting them in order is the work of the
    // CurvePoints constructor.
    EXPECT_EQ(Curves::DeserializeDomain(options, "red-domain"), Domain(0.8f, 0.2f)); // as read
    EXPECT_EQ(Curves::DeserializeDomain(options, "green-domain"), Domain(0.f, 1.f));
    EXPECT_EQ(Curves::DeserializeDomain(options, "blue-domain"), Domain(0.1f, 0.2f));
    // A key that is not in the map gives the same 0 .. 1 as a list of the wrong length.
    EXPECT_EQ(Curves::DeserializeDomain(options, "rgb-domain"), Domain(0.f, 1.f));
    // This list has the four curve keys first and then the domains, unlike the written options,
    // where each domain stands directly before its curve.
    EXPECT_EQ(Curves::s_params, (std::vector<std::string>{"rgb-curve", "red-curve", "green-curve",
                                                          "blue-curve", "rgb-domain", "red-domain",
                                                          "green-domain", "blue-domain"}));
}

TEST(ColorCurves, CollectionsCompareTypeByType)
{
    Curves a;
    Curves b;
    EXPECT_TRUE(a.IsEqualTo(b));
    a.SetCurve(Curves::Red, {0.f, 1.f}, {0.f, 1.f});
    a.SetCurve(Curves::Blue, {0.f, 1.f}, {1.f, 0.f});
    EXPECT_FALSE(a.IsEqualTo(b));
    // The same curves set in the other order.
    b.SetCurve(Curves::Blue, {0.f, 1.f}, {1.f, 0.f});
    b.SetCurve(Curves::Red, {0.f, 1.f}, {0.f, 1.f});
    EXPECT_TRUE(a.IsEqualTo(b));
    EXPECT_TRUE(a == b);
    b.SetCurve(Curves::Red, {0.f, 1.f}, {0.f, 1.00009f}); // within the tolerance
    EXPECT_TRUE(a == b);
    // The red points equal those of a again, so the narrower domain alone makes the collections
    // differ.
    b.SetCurve(Curves::Red, {0.f, 0.9f}, {0.f, 1.f});
    EXPECT_FALSE(a == b);
    Curves c;
    c.SetCurve(Curves::Red, {0.f, 1.f}, {0.f, 1.f});
    // Both collections hold two curves and share the red one, so comparing counts or looking up
    // just the common type would wrongly report them equal.
    c.SetCurve(Curves::Green, {0.f, 1.f}, {1.f, 0.f}); // same count, another type
    EXPECT_FALSE(a == c);
    // Another settings class is not merely unequal: the comparison throws, so callers must compare
    // objects of the same class.
    EXPECT_THROW(a.IsEqualTo(SettingsEffectSaturation()), std::bad_cast);
}

TEST(ColorCurves, ClonesShareCurvesUntilOneIsReplaced)
{
    Curves source;
    source.Deserialize("rgb-curve=0,0.5,1:red-curve=0.2,0.8:red-domain=0.1,0.9");
    const std::unique_ptr<Settings> clone(source.Clone());
    const auto& copy = dynamic_cast<const Curves&>(*clone);
    EXPECT_TRUE(copy.IsEqualTo(source));
    // The pointers are compared, not the contents: cloning copies the shared pointers and leaves
    // one curve object with two owners.
    EXPECT_EQ(copy.GetCurve(Curves::Red).get(), source.GetCurve(Curves::Red).get());
    EXPECT_EQ(source.GetCurves().at(Curves::Rgb).get(), source.GetCurve(Curves::Rgb).get());
    const auto red = source.GetCurve(Curves::Red);
    // SetCurve puts a new curve object in place and doesn't write into the shared one. Changing
    // the old object in place would alter the clone as well.
    source.SetCurve(Curves::Red, {0.f, 1.f}, {1.f, 0.f});
    EXPECT_FALSE(copy.IsEqualTo(source));
    EXPECT_EQ(copy.GetCurve(Curves::Red).get(), red.get());
    EXPECT_EQ(red->GetPoints(), (std::vector<float>{0.2f, 0.8f})); // the old curve is intact
}

TEST(ColorCurves, WritesEachCurveWithItsDomain)
{
    Curves s;
    s.Deserialize("blue-curve=1,0.5,0:rgb-curve=0,1:rgb-domain=0.9,0.1");
    // The text follows the type order, not the order read. The domain given as 0.9,0.1 is written
    // in its stored order, and blue, read without a domain, gets its 0,1 written out.
    EXPECT_EQ(WriteOptions(s),
              "rgb-domain=0.1,0.9:rgb-curve=0,1:blue-domain=0,1:blue-curve=1,0.5,0");
    EXPECT_EQ(Korvel::Test::RoundTripFailure(s), "");
    EXPECT_EQ(WriteOptions(Curves()), "");
    // Four types with a domain and a curve key each.
    EXPECT_EQ(Curves::Options().Keys().size(), 8u);
}

TEST(ColorCurves, RegisteredWithTheirKeysInApplyOrder)
{
    const struct
    {
        // The id under which the class is looked up in the registry, followed by its keys in the
        // order they are applied: each domain comes before the curve it belongs to.
        const char* id;
        std::vector<std::string> keys; // empty: no option string
    } cases[] = {
        {"EffectColorCurves",
         {"rgb-domain", "rgb-curve", "red-domain", "red-curve", "green-domain", "green-curve",
          "blue-domain", "blue-curve"}},
    };
    for (const auto& c : cases)
        Korvel::Test::ExpectRegisteredKeys(c.id, c.keys);
}

} // namespace
