/*
 * Checks five transition settings classes from the outside: values go in through setters or option
 * text, and getters, computed matrices or the written option string show what was kept. One table
 * of identifiers and keys drives the checks common to all five, run on objects made by the
 * registry; after these, each class has its own tests with worked values. Failure cases first
 * bring an object into a known state, so that the values left after a throw show which keys were
 * applied before it. The tests share only constants, so they can run in any order, but calls
 * within one test often build on the state left by the call before.
 */
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsTransitionKenBurns.h>
#include <Proc/Settings/SettingsTransitionParallax.h>
#include <Proc/Settings/SettingsTransitionRipple.h>
#include <Proc/Settings/SettingsTransitionSmear.h>
#include <Proc/Settings/SettingsTransitionThroughColor.h>

#include <boost/exception/get_error_info.hpp>

#include <array>
#include <climits>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Korvel::Proc
{
// Readable failures for quads.
void PrintTo(const SettingsTransitionKenBurns::DirMat& m, std::ostream* out)
{
    *out << "(" << m.x0 << ", " << m.y0 << ") (" << m.x1 << ", " << m.y1 << ") (" << m.x2 << ", "
         << m.y2 << ") (" << m.x3 << ", " << m.y3 << ")";
}
} // namespace Korvel::Proc

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::ThrowsLogic;

// ---------------------------------------------------------------------------------------------
// What every shaped transition shares.

struct Family
{
    // Used as the lookup key in the registry, as the expected GetClassId and as the end of the
    // comparison error, so all three must agree to the letter.
    std::string id;
    std::vector<std::string> keys; // in the order they are applied
    // True where IsEqualTo gives an answer. Where it is false, IsEqualTo throws std::logic_error,
    // even for an object and its own clone.
    bool comparable;
};

// A row here puts a class through both shared tests. The order of the keys matters beyond the
// listing: when one value is refused, the keys before it have been applied and those after it have
// not, which the Deserialize tests further down rely on.
const std::vector<Family> kFamily = {
    {"$$TransitionKenBurns$$", {"direction", "fade", "zoom"}, false},
    {"$$TransitionSmear$$", {"direction"}, false},
    {"$$TransitionRipple$$", {"mode", "ampl", "period", "n", "x", "y"}, false},
    {"TransitionParallax",
     {"speed_up", "speed_mid", "speed_down", "crop_up", "crop_down", "max_motion_blur", "max_zoom",
      "max_distortion"},
     true},
    {"TransitionThroughColor", {"r", "g", "b", "a"}, false},
};

TEST(ShapedTransitions, RegisteredWithKeysInApplyOrder)
{
    for (const Family& f : kFamily)
    {
        SCOPED_TRACE(f.id);
        const Registry::Entry* entry = Registry::Find(f.id);
        // An assertion and not an expectation, because the pointer is dereferenced right below; it
        // ends the test for the remaining rows as well.
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->IdentifierOnly());
        ASSERT_NE(entry->options, nullptr);
        // The vectors are compared as a whole, so a missing, an added or a moved key fails.
        // Swapping n and x of the ripple, for example, would be noticed here.
        EXPECT_EQ(entry->options()->Keys(), f.keys);
    }
}

// Works through the base class Settings alone, so a row needs no knowledge of the concrete type.
// What the values become is left to the tests of the single classes.
TEST(ShapedTransitions, ContractOfTheFamily)
{
    for (const Family& f : kFamily)
    {
        SCOPED_TRACE(f.id);
        std::unique_ptr<Settings> s = Registry::Create(f.id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetClassId(), f.id);
        EXPECT_FALSE(s->IsEmpty());
        // Neither an empty string nor unknown keys count as errors. Only the absence of a throw is
        // checked, on the same object twice, before it is cloned.
        EXPECT_NO_THROW(s->Deserialize(""));
        EXPECT_NO_THROW(s->Deserialize("unrelated=1:other=x"));
        // The unique_ptr owns the clone, so it is released at the end of each row, also when the
        // row leaves through the continue below.
        std::unique_ptr<Settings> copy(s->Clone());
        EXPECT_EQ(copy->GetClassId(), f.id);
        EXPECT_FALSE(copy->IsEmpty());
        // A comparable class must equal its untouched clone. The continue is needed: without it
        // the row would reach the block that expects a throw and report a failure.
        if (f.comparable)
        {
            EXPECT_TRUE(s->IsEqualTo(*copy));
            continue;
        }
        try
        {
            s->IsEqualTo(*copy);
            // Reached only if IsEqualTo returned. ADD_FAILURE records that and lets the loop go on
            // to the other classes, where FAIL would leave the test.
            ADD_FAILURE() << "compared";
        }
        catch (const std::logic_error& e)
        {
            // The full text is compared, so the message has to end with the identifier of this
            // class: for the smear it ends in CLASS_ID=$$TransitionSmear$$.
            EXPECT_EQ(std::string(e.what()),
                      "Not implemented comparison for settings CLASS_ID=" + f.id);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Ken Burns.

TEST(TransitionKenBurns, FadeAndZoomArePercent)
{
    // One percent is tried on both setters because their ranges differ: fade takes 0 to 100, zoom
    // only 0 to 50. So 51 is a valid fade, stored as 0.51, and a refused zoom.
    struct Case
    {
        unsigned int percent;
        float fade; // 0 if the percent is rejected as fade
        bool fadeOk;
        // Written as 0 and not used where zoomOk is false; the zoom then has to be the 0.07 set
        // beforehand.
        float zoom;
        bool zoomOk;
    };
    // The rows stand on both sides of each limit: 50 and 51 for zoom, 100 and 101 for fade.
    // UINT_MAX is what -1 becomes as an unsigned argument, so a negative percent is refused too.
    const Case cases[] = {
        {0, 0.f, true, 0.f, true},      {1, 0.01f, true, 0.01f, true},
        {33, 0.33f, true, 0.33f, true}, {50, 0.5f, true, 0.5f, true},
        {51, 0.51f, true, 0.f, false},  {100, 1.f, true, 0.f, false},
        {101, 0.f, false, 0.f, false},  {UINT_MAX, 0.f, false, 0.f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.percent);
        SettingsTransitionKenBurns s;
        // 7 is valid for both setters and occurs in no row. If 0.07 is still there after a refused
        // call, the setter checked its argument before storing anything.
        s.SetFade(7);
        s.SetZoom(7);
        if (c.fadeOk)
        {
            s.SetFade(c.percent);
            EXPECT_EQ(s.GetFade(), c.fade); // exactly the single-precision quotient
        }
        else
        {
            EXPECT_TRUE(ThrowsLogic([&] { s.SetFade(c.percent); }, "Incorrect value passed"));
            EXPECT_EQ(s.GetFade(), 0.07f);
        }
        if (c.zoomOk)
        {
            s.SetZoom(c.percent);
            EXPECT_EQ(s.GetZoom(), c.zoom);
        }
        else
        {
            EXPECT_TRUE(ThrowsLogic([&] { s.SetZoom(c.percent); }, "Incorrect value passed"));
            EXPECT_EQ(s.GetZoom(), 0.07f);
        }
    }
    // Written back as the percent it was set from.
    SettingsTransitionKenBurns k;
    // The object holds fractions, 33 / 100 = 0.33, so writing has to turn them back into whole
    // percents. The direction was never set and does not appear in the text.
    k.SetFade(33);
    k.SetZoom(7);
    EXPECT_EQ(WriteOptions(k), "fade=33:zoom=7");
}

// The text goes in through Deserialize, but the function recorded in the exception is SetZoom. The
// range check therefore lives in the setter alone, and Deserialize lets its exception pass
// unchanged.
TEST(TransitionKenBurns, ErrorsNameTheThrowingFunction)
{
    SettingsTransitionKenBurns s;
    try
    {
        s.Deserialize("zoom=51");
        FAIL() << "did not throw";
    }
    catch (const std::logic_error& e)
    {
        // The exception is caught as std::logic_error and also has boost::exception as a base.
        // Getting from one base to the other takes a dynamic_cast, which gives null if the second
        // base is absent.
        const auto* info = dynamic_cast<const boost::exception*>(&e);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(Korvel::Test::FunctionOf(*info),
                  "void Korvel::Proc::SettingsTransitionKenBurns::SetZoom(unsigned int)");
    }
}

// Each corner is the plain corner plus one shift. Direction 6 shifts by (+1, -1), so (-1, -1)
// becomes (0, -2) and (1, 1) becomes (2, 0). The order of the corners is the same in each row.
TEST(TransitionKenBurns, DirectionGivesShiftedSquare)
{
    using M = SettingsTransitionKenBurns::DirMat;
    // The square (-1,-1) (1,-1) (1,1) (-1,1), moved by the direction's shift.
    const std::array<M, 9> quads = {{
        {-1, -1, 1, -1, 1, 1, -1, 1}, // 0: no shift
        {0, -1, 2, -1, 2, 1, 0, 1},   // 1: +x
        {-2, -1, 0, -1, 0, 1, -2, 1}, // 2: -x
        {-1, 0, 1, 0, 1, 2, -1, 2},   // 3: +y
        {-1, -2, 1, -2, 1, 0, -1, 0}, // 4: -y
        {0, 0, 2, 0, 2, 2, 0, 2},     // 5: +x +y
        {0, -2, 2, -2, 2, 0, 0, 0},   // 6: +x -y
        {-2, 0, 0, 0, 0, 2, -2, 2},   // 7: -x +y
        {-2, -2, 0, -2, 0, 0, -2, 0}, // 8: -x -y
    }};
    // The index is cast straight to Direction, so the test pins the numbers that option text
    // carries and not the names of the enumerators. Renumbering the enumeration would change the
    // meaning of existing option strings.
    for (int d = 0; d < 9; ++d)
    {
        SCOPED_TRACE(d);
        SettingsTransitionKenBurns s;
        s.SetDirection(static_cast<SettingsTransitionKenBurns::Direction>(d));
        // On a mismatch the quads are printed by the PrintTo above. It has to stay in the
        // namespace of the class, since that is where the test framework's call finds it.
        EXPECT_EQ(s.GetDirection(), quads[d]);
    }
    // 9 is one past the last direction and -1 one before the first. SetDirection accepts both, so
    // the error appears only when the quad is asked for, and code that sets a direction cannot
    // count on a throw.
    for (int d : {9, -1, INT_MAX})
    {
        SCOPED_TRACE(d);
        SettingsTransitionKenBurns s;
        s.SetDirection(static_cast<SettingsTransitionKenBurns::Direction>(d));
        EXPECT_EQ(s.GetDirectionValue(), d); // stored as given
        EXPECT_TRUE(
            ThrowsLogic([&] { s.GetDirection(); }, "Incorrect value passed, use enumerated value"));
    }
}

TEST(TransitionKenBurns, Deserialize)
{
    // The three values give the state after the call whether it throws or not. A throwing row thus
    // shows how far the keys got.
    struct Case
    {
        const char* options;
        // Compared with GetDirectionValue, which hands back unknown numbers such as 12, where
        // GetDirection would throw.
        int direction;
        float fade;
        float zoom;
        const char* error; // logic_error message, or null
    };
    // Start: direction 2, fade 0.1, zoom 0.2.
    const Case cases[] = {
        {"direction=5:fade=20:zoom=10", 5, 0.2f, 0.1f, nullptr},
        {"zoom=50:fade=100", 2, 1.f, 0.5f, nullptr},
        {"direction=12", 12, 0.1f, 0.2f, nullptr}, // only GetDirection checks
        {"direction=7.9", 7, 0.1f, 0.2f, nullptr},
        {"zoom=-1", 2, 0.1f, 0.2f, "Incorrect value passed"},
        {"fade=-1", 2, 0.1f, 0.2f, "Incorrect value passed"},
        // Keys apply in order: direction and fade are in before zoom fails.
        {"direction=3:fade=40:zoom=51", 3, 0.4f, 0.2f, "Incorrect value passed"},
        {"fade=101:zoom=30:direction=4", 4, 0.1f, 0.2f, "Incorrect value passed"},
    };
    // In the last row the text order is fade, zoom, direction, but direction is applied first and
    // becomes 4. Then fade=101 throws, so zoom=30 is never reached and stays 0.2. The -1 rows fail
    // in the setters, whose unsigned parameter turns it into a number far above both limits.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.options);
        SettingsTransitionKenBurns s;
        // MinusX is direction 2. All three values are set before the call, so a key that the text
        // leaves out must leave 2, 0.1 or 0.2 standing.
        s.SetDirection(SettingsTransitionKenBurns::MinusX);
        s.SetFade(10);
        s.SetZoom(20);
        if (c.error)
            EXPECT_TRUE(ThrowsLogic([&] { s.Deserialize(c.options); }, c.error));
        else
            EXPECT_NO_THROW(s.Deserialize(c.options));
        EXPECT_EQ(s.GetDirectionValue(), c.direction);
        EXPECT_EQ(s.GetFade(), c.fade);
        EXPECT_EQ(s.GetZoom(), c.zoom);
    }
    SettingsTransitionKenBurns s;
    // These come from converting the number and not from a range check: "left" has no digits, and
    // 4294967296 is 2 to the power of 32, one more than 32 unsigned bits can hold.
    // std::invalid_argument is itself a std::logic_error, so the exact type is what tells it from
    // a refusal by a setter.
    EXPECT_THROW(s.Deserialize("direction=left"), std::invalid_argument);
    EXPECT_THROW(s.Deserialize("fade=4294967296"), std::out_of_range);
}

TEST(TransitionKenBurns, CloneIsIndependent)
{
    SettingsTransitionKenBurns s;
    s.Deserialize("direction=6:fade=25:zoom=40");
    std::unique_ptr<Settings> copy(s.Clone());
    // The cast to a reference throws std::bad_cast if the clone is of another class, so no null
    // check is needed.
    auto& clone = dynamic_cast<SettingsTransitionKenBurns&>(*copy);
    EXPECT_EQ(clone.GetDirectionValue(), 6);
    EXPECT_EQ(clone.GetFade(), 0.25f);
    EXPECT_EQ(clone.GetZoom(), 0.4f);
    // The clone is changed and the original read, which would show a zoom shared between the two.
    clone.SetZoom(0);
    EXPECT_EQ(s.GetZoom(), 0.4f);
}

// ---------------------------------------------------------------------------------------------
// Smear.

using Matrix = std::array<float, 9>;

// a' = a / sqrt(2) for the a and b values of the cases below.
constexpr float kHalfOverSqrt2 = 0.353553390593f; // 0.5 / 1.41421356237
// On a diagonal both axes move by a / sqrt(2). The combined length is sqrt(a'^2 + a'^2) = a, the
// same as for a move along one axis.
constexpr float kOneOverSqrt2 = 0.707106781187f;  // 1.0 / 1.41421356237

// Only the entries 0, 4, 6 and 7 of a matrix are ever non-zero. Directions 1 and 3 use 0 and 6,
// directions 0 and 5 use 4 and 7, and the diagonals 2, 4, 6 and 7 use both pairs. Entries 6 and 7
// hold minus the factor of their pair, and for each pair in use this offset belongs to just one of
// the two matrices. In direction 2, entry 6 is set in the first and entry 7 in the second.
TEST(TransitionSmear, MatricesWorkedByHand)
{
    struct Case
    {
        int direction;
        float t;
        Matrix first;
        Matrix second;
    };
    // At t 0.25 on a diagonal, h is a' in the first matrix and o is b' in the second. At t 0.75
    // they change places, since a is then 1 and b is 0.5.
    constexpr float h = kHalfOverSqrt2;
    constexpr float o = kOneOverSqrt2;
    // a = clamp(2t), b = clamp(-2(t - 1)), both to 0..1.
    const Case cases[] = {
        // t 0.25: a 0.5, b 1 (1.5 limited).
        {1, 0.25f, {0.5f, 0, 0, 0, 0, 0, -0.5f, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, 0.25f, {0, 0, 0, 0, 0.5f, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, -1, 0}},
        {3, 0.25f, {0.5f, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, -1, 0, 0}},
        {5, 0.25f, {0, 0, 0, 0, 0.5f, 0, 0, -0.5f, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0}},
        // t 0.25 on the diagonals: a' = 0.5 / sqrt 2, b' = 1 / sqrt 2.
        {2, 0.25f, {h, 0, 0, 0, h, 0, -h, 0, 0}, {o, 0, 0, 0, o, 0, 0, -o, 0}},
        {4, 0.25f, {h, 0, 0, 0, h, 0, 0, -h, 0}, {o, 0, 0, 0, o, 0, -o, 0, 0}},
        {6, 0.25f, {h, 0, 0, 0, h, 0, 0, 0, 0}, {o, 0, 0, 0, o, 0, -o, -o, 0}},
        {7, 0.25f, {h, 0, 0, 0, h, 0, -h, -h, 0}, {o, 0, 0, 0, o, 0, 0, 0, 0}},
        // t 0.75: a 1 (1.5 limited), b 0.5; on a diagonal a' = 1 / sqrt 2, b' = 0.5 / sqrt 2.
        {0, 0.75f, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0.5f, 0, 0, -0.5f, 0}},
        {6, 0.75f, {o, 0, 0, 0, o, 0, 0, 0, 0}, {h, 0, 0, 0, h, 0, -h, -h, 0}},
        // t 0.5: both 1. t 1: a 1, b 0. t 0: a 0, b 1.
        {1, 0.5f, {1, 0, 0, 0, 0, 0, -1, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, 1.f, {1, 0, 0, 0, 0, 0, -1, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {7, 0.f, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {o, 0, 0, 0, o, 0, 0, 0, 0}},
        // t 0.7: a 1, b 0.6.
        {3, 0.7f, {1, 0, 0, 0, 0, 0, 0, 0, 0}, {0.6f, 0, 0, 0, 0, 0, -0.6f, 0, 0}},
        // Outside 0..1: t -1 gives a 0 (-2), b 1 (4); t 2 gives a 1 (4), b 0 (-2).
        {1, -1.f, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, 2.f, {1, 0, 0, 0, 0, 0, -1, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("direction " + std::to_string(c.direction) + ", t " + std::to_string(c.t));
        SettingsTransitionSmear s;
        s.SetDirection(static_cast<SettingsTransitionSmear::Direction>(c.direction));
        Matrix first;
        Matrix second;
        first.fill(42.f); // every entry must be written
        second.fill(42.f);
        // The function gets bare pointers and cannot check their length: each must point to room
        // for nine floats.
        s.GetMatrices(first.data(), second.data(), c.t);
        for (int i = 0; i < 9; ++i)
        {
            // The comparison allows a few units in the last place, which covers the rounding of
            // the division by sqrt(2).
            EXPECT_FLOAT_EQ(first[i], c.first[i]) << "first[" << i << "]";
            EXPECT_FLOAT_EQ(second[i], c.second[i]) << "second[" << i << "]";
        }
    }
}

// A time that is not a number gives the matrices of the start of the transition (a 0, b 1), in
// every direction; the Part's clamp would give NaN in every entry. Infinite times are limited.
TEST(TransitionSmear, NotANumberTimeIsTheStart)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    for (int d = 0; d < 8; ++d)
    {
        SCOPED_TRACE("direction " + std::to_string(d));
        SettingsTransitionSmear s;
        s.SetDirection(static_cast<SettingsTransitionSmear::Direction>(d));
        Matrix start[2];
        // The references come from GetMatrices itself at t 0 and t 1, so the results below can be
        // compared exactly, without the tolerance used for the table.
        s.GetMatrices(start[0].data(), start[1].data(), 0.f);
        Matrix end[2];
        s.GetMatrices(end[0].data(), end[1].data(), 1.f);
        // Both signs of NaN are tried, as the sign bit must make no difference. The infinities
        // follow the usual limits: for +inf, 2t is cut to 1 and -2(t - 1) to 0, which is the end;
        // for -inf it is the other way round.
        for (const float t : {nan, -nan, -inf, inf})
        {
            SCOPED_TRACE(t);
            Matrix got[2];
            s.GetMatrices(got[0].data(), got[1].data(), t);
            // NaN is unequal to everything, so both NaN values and -inf take the start here, and
            // only +inf takes the end.
            const Matrix* expected = t == inf ? end : start;
            // NaN is unequal even to itself, so a single NaN entry is enough to fail this
            // comparison.
            EXPECT_EQ(got[0], expected[0]);
            EXPECT_EQ(got[1], expected[1]);
        }
    }
}

// The direction has to be checked before the first entry is written. Otherwise a caller that
// catches the exception would be left with half-filled matrices; the 42s put in beforehand would
// show it.
TEST(TransitionSmear, UnknownDirectionWritesNothing)
{
    for (int d : {8, -1, INT_MIN})
    {
        SCOPED_TRACE(d);
        SettingsTransitionSmear s;
        // Reading the option accepts numbers outside the enumeration, just as the Ken Burns
        // direction does. The check is put off until the matrices are computed.
        s.Deserialize("direction=" + std::to_string(d)); // stored as given
        EXPECT_EQ(s.GetDirection(), d);
        Matrix first;
        Matrix second;
        first.fill(42.f);
        second.fill(42.f);
        EXPECT_TRUE(ThrowsLogic([&] { s.GetMatrices(first.data(), second.data(), 0.5f); },
                                "Incorrect value passed, use enumerated value"));
        for (int i = 0; i < 9; ++i)
        {
            EXPECT_EQ(first[i], 42.f);
            EXPECT_EQ(second[i], 42.f);
        }
    }
}

// The word "up" fails while it is converted, before the stored direction is touched, so the 6 from
// the first call, Diagonal3, is still there afterwards and is what the clone receives.
TEST(TransitionSmear, Deserialize)
{
    SettingsTransitionSmear s;
    s.Deserialize("direction=6");
    EXPECT_EQ(s.GetDirection(), SettingsTransitionSmear::Diagonal3);
    EXPECT_THROW(s.Deserialize("direction=up"), std::invalid_argument);
    EXPECT_EQ(s.GetDirection(), SettingsTransitionSmear::Diagonal3);
    std::unique_ptr<Settings> copy(s.Clone());
    EXPECT_EQ(dynamic_cast<SettingsTransitionSmear&>(*copy).GetDirection(), 6);
}

// ---------------------------------------------------------------------------------------------
// Ripple.

TEST(TransitionRipple, Defaults)
{
    // The amplitude of 10 and the wave count of 1 are also the lowest values their setters store;
    // the period of 10 lies above its floor of 7.
    SettingsTransitionRipple s;
    EXPECT_EQ(s.GetMode(), 0);
    EXPECT_EQ(s.GetAmplitude(), 10u);
    EXPECT_EQ(s.GetPeriod(), 10u);
    EXPECT_EQ(s.GetWaveCount(), 1u);
    EXPECT_EQ(s.GetPoint().x, 0.5);
    EXPECT_EQ(s.GetPoint().y, 0.5);
}

// Values that are too small are raised to the floor and not refused, unlike the percents of the
// Ken Burns transition. An amplitude of 3 becomes 10, a period of 6 becomes 7, a wave count of 0
// becomes 1. The amplitude has no upper limit, as UINT_MAX shows.
TEST(TransitionRipple, SettersKeepTheFloors)
{
    struct Case
    {
        // Pointers to members let one loop run three setters. In each row the setter and the
        // getter have to belong to the same value.
        void (SettingsTransitionRipple::*set)(unsigned int);
        unsigned int (SettingsTransitionRipple::*get)() const;
        unsigned int value;
        unsigned int stored;
    };
    using S = SettingsTransitionRipple;
    const Case cases[] = {
        {&S::SetAmplitude, &S::GetAmplitude, 0, 10},
        {&S::SetAmplitude, &S::GetAmplitude, 3, 10},
        {&S::SetAmplitude, &S::GetAmplitude, 10, 10},
        {&S::SetAmplitude, &S::GetAmplitude, 11, 11},
        {&S::SetAmplitude, &S::GetAmplitude, UINT_MAX, UINT_MAX},
        {&S::SetPeriod, &S::GetPeriod, 0, 7},
        {&S::SetPeriod, &S::GetPeriod, 6, 7},
        {&S::SetPeriod, &S::GetPeriod, 7, 7},
        {&S::SetPeriod, &S::GetPeriod, 8, 8},
        {&S::SetWaveCount, &S::GetWaveCount, 0, 1},
        {&S::SetWaveCount, &S::GetWaveCount, 1, 1},
        {&S::SetWaveCount, &S::GetWaveCount, 5, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        S s;
        (s.*c.set)(c.value);
        EXPECT_EQ((s.*c.get)(), c.stored);
    }
}

TEST(TransitionRipple, PointFromAnchor)
{
    struct Case
    {
        // For 0 to 3 the lowest bit is x and the next one is y: 2 gives (0, 1) and 3 gives (1, 1).
        // 4 is the centre.
        int anchor;
        double x;
        double y;
    };
    const Case cases[] = {
        {0, 0, 0},
        {1, 1, 0},
        {2, 0, 1},
        {3, 1, 1},
        {4, 0.5, 0.5},
        // Outside the enumeration: the centre, not the previous point.
        {9, 0.5, 0.5},
        {-1, 0.5, 0.5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.anchor);
        SettingsTransitionRipple s;
        // A fresh object already stands at the centre, so the rows with 9 and -1 would pass even
        // if the call did nothing. Starting from the corner makes them count.
        s.SetPoint(RelativePoint::TopLeft);
        s.SetPoint(static_cast<RelativePoint::Centers>(c.anchor));
        EXPECT_EQ(s.GetPoint().x, c.x);
        EXPECT_EQ(s.GetPoint().y, c.y);
    }
    // The other overload takes a free point and keeps it as it is, without moving it to an anchor.
    // Both coordinates are exact in binary, so they can be compared with ==.
    SettingsTransitionRipple s;
    RelativePoint p;
    p.x = 0.125;
    p.y = 0.875;
    s.SetPoint(p);
    EXPECT_EQ(s.GetPoint().x, 0.125);
    EXPECT_EQ(s.GetPoint().y, 0.875);
}

TEST(TransitionRipple, Deserialize)
{
    // Whole numbers are read up to the decimal point, so 12.9 gives 12. The coordinates are
    // limited to 0..1: x=1.5 with y=-2 stores (1, 0). The mode is stored unchecked, -4 included. A
    // key that is absent keeps its old value.
    struct Case
    {
        const char* options;
        int mode;
        unsigned int amplitude;
        unsigned int period;
        unsigned int waves;
        double x;
        double y;
    };
    // Start: the defaults, point (0.25, 0.75).
    const Case cases[] = {
        {"mode=2:ampl=25:period=12:n=3:x=0.125:y=0.5", 2, 25, 12, 3, 0.125, 0.5},
        {"ampl=3:period=0:n=0", 0, 10, 7, 1, 0.25, 0.75},
        // Read as int, taken as unsigned: the very large value passes the floor.
        {"ampl=-1:period=-2:n=-3", 0, 4294967295u, 4294967294u, 4294967293u, 0.25, 0.75},
        {"ampl=12.9", 0, 12, 10, 1, 0.25, 0.75},
        {"mode=-4", -4, 10, 10, 1, 0.25, 0.75},
        {"x=1.5:y=-2", 0, 10, 10, 1, 1.0, 0.0},
        {"y=0.1:x=0.9", 0, 10, 10, 1, 0.9, 0.1},
        // One coordinate alone is neither converted nor stored.
        {"x=0.9", 0, 10, 10, 1, 0.25, 0.75},
        {"y=0.9", 0, 10, 10, 1, 0.25, 0.75},
        {"x=abc", 0, 10, 10, 1, 0.25, 0.75},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.options);
        SettingsTransitionRipple s;
        // Different from the default (0.5, 0.5), so that a point reset to its default could not
        // pass for one that was kept.
        RelativePoint start;
        start.x = 0.25;
        start.y = 0.75;
        s.SetPoint(start);
        s.Deserialize(c.options);
        EXPECT_EQ(s.GetMode(), c.mode);
        EXPECT_EQ(s.GetAmplitude(), c.amplitude);
        EXPECT_EQ(s.GetPeriod(), c.period);
        EXPECT_EQ(s.GetWaveCount(), c.waves);
        EXPECT_EQ(s.GetPoint().x, c.x);
        EXPECT_EQ(s.GetPoint().y, c.y);
    }
    // The point is written as a pair also where one coordinate keeps its default: one alone
    // reads as nothing.
    SettingsTransitionRipple lower;
    // Mode, amplitude, period and wave count stand at their defaults and are left out of the text,
    // while x is written although it equals its default too.
    lower.Deserialize("x=0.5:y=0.25");
    EXPECT_EQ(WriteOptions(lower), "x=0.5:y=0.25");
}

TEST(TransitionRipple, DeserializeFailures)
{
    // The wave count is in before a bad coordinate stops the point.
    SettingsTransitionRipple s;
    EXPECT_THROW(s.Deserialize("n=2:x=abc:y=0.5"), std::invalid_argument);
    EXPECT_EQ(s.GetWaveCount(), 2u);
    EXPECT_EQ(s.GetPoint().x, 0.5);
    // x=0.1 converts and y does not. The point is stored only after both have been read, so x
    // stays 0.5 and does not become 0.1.
    EXPECT_THROW(s.Deserialize("x=0.1:y=nope"), std::invalid_argument);
    EXPECT_EQ(s.GetPoint().x, 0.5);
    // The number is too large for an int, so the conversion throws before the setter, and its
    // floor, come into play.
    EXPECT_THROW(s.Deserialize("ampl=99999999999"), std::out_of_range);
    EXPECT_EQ(s.GetAmplitude(), 10u);
    // The mode is applied first, so n=4 is not reached. The 2 expected below is left over from the
    // first call on this object.
    EXPECT_THROW(s.Deserialize("mode=wave:n=4"), std::invalid_argument);
    EXPECT_EQ(s.GetWaveCount(), 2u);
}

TEST(TransitionRipple, CloneIsIndependent)
{
    SettingsTransitionRipple s;
    s.Deserialize("mode=1:ampl=20:period=9:n=4:x=0.1:y=0.2");
    std::unique_ptr<Settings> copy(s.Clone());
    auto& clone = dynamic_cast<SettingsTransitionRipple&>(*copy);
    EXPECT_EQ(clone.GetMode(), 1);
    EXPECT_EQ(clone.GetAmplitude(), 20u);
    EXPECT_EQ(clone.GetPeriod(), 9u);
    EXPECT_EQ(clone.GetWaveCount(), 4u);
    EXPECT_EQ(clone.GetPoint().x, 0.1);
    EXPECT_EQ(clone.GetPoint().y, 0.2);
    // Moves the clone's point only; the original must still report 0.1, so the point is held by
    // value in each object.
    clone.SetPoint(RelativePoint::BottomRight);
    EXPECT_EQ(s.GetPoint().x, 0.1);
}

// ---------------------------------------------------------------------------------------------
// Parallax.

TEST(TransitionParallax, DeserializeStoresEveryKey)
{
    SettingsTransitionParallax s;
    // Names each key once. Speeds and limits take negative values without a complaint, and the
    // crop numbers become flags: zero is false, and 5 here and -1 below are true.
    s.Deserialize("speed_up=1.5:speed_mid=-2:speed_down=0.25:crop_up=5:crop_down=0:"
                  "max_motion_blur=0.75:max_zoom=1.25:max_distortion=-0.5");
    EXPECT_EQ(s.GetSpeed().up, 1.5);
    EXPECT_EQ(s.GetSpeed().mid, -2.0);
    EXPECT_EQ(s.GetSpeed().down, 0.25);
    EXPECT_TRUE(s.GetCrop().up);
    EXPECT_FALSE(s.GetCrop().down);
    EXPECT_EQ(s.GetMaxMotionBlurScale(), 0.75);
    EXPECT_EQ(s.GetMaxLensZoom(), 1.25);
    EXPECT_EQ(s.GetMaxLensDistortion(), -0.5);

    // Turns both flags over, so one that is only ever set, or never cleared, would fail.
    s.Deserialize("crop_up=0:crop_down=-1");
    EXPECT_FALSE(s.GetCrop().up);
    EXPECT_TRUE(s.GetCrop().down);
    // Doubles read in double precision.
    s.Deserialize("speed_mid=0.1");
    // Read as a float and widened, 0.1 would come back as about 0.1000000015 and differ from the
    // double on the right.
    EXPECT_EQ(s.GetSpeed().mid, 0.1);
}

TEST(TransitionParallax, DeserializeStopsAtTheFailingKey)
{
    SettingsTransitionParallax s;
    // The text has the keys in the reverse of the apply order. speed_up is stored first, then
    // crop_up=yes throws, and max_zoom=3 is never applied.
    EXPECT_THROW(s.Deserialize("max_zoom=3:crop_up=yes:speed_up=2"), std::invalid_argument);
    EXPECT_EQ(s.GetSpeed().up, 2.0);    // before crop_up in the apply order
    EXPECT_EQ(s.GetMaxLensZoom(), 0.0); // after it
    // A double ends near 1.8e308, so the conversion itself reports the range error.
    EXPECT_THROW(s.Deserialize("speed_down=1e999"), std::out_of_range);
}

TEST(TransitionParallax, EqualityIgnoresTheLensLimits)
{
    using S = SettingsTransitionParallax;
    // Each row changes one thing on a clone and leaves the original alone.
    struct Case
    {
        const char* change;
        std::function<void(S&)> apply;
        bool equal;
    };
    // Differences of 0.0000001 already count as unequal, so the comparison allows no tolerance of
    // that size. Code that treats equal settings as interchangeable has to look at the zoom and
    // distortion limits separately.
    const Case cases[] = {
        {"nothing", [](S&) {}, true},
        {"max lens zoom", [](S& s) { s.SetMaxLensZoom(9); }, true},
        {"max lens distortion", [](S& s) { s.SetMaxLensDistortion(9); }, true},
        {"speed up", [](S& s) { s.SetSpeed(1.0000001, 2, 3); }, false},
        {"speed mid", [](S& s) { s.SetSpeed(1, 2.5, 3); }, false},
        {"speed down", [](S& s) { s.SetSpeed(1, 2, -3); }, false},
        {"crop up", [](S& s) { s.SetCrop(false, true); }, false},
        {"crop down", [](S& s) { s.SetCrop(true, false); }, false},
        {"max motion blur", [](S& s) { s.SetMaxMotionBlurScale(0.5000001); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.change);
        S a;
        // The common start of all rows. The speed and crop setters take their values together, so
        // a row repeats the ones it means to keep: (1, 2.5, 3) changes only the middle speed.
        a.SetSpeed(1, 2, 3);
        a.SetCrop(true, true);
        a.SetMaxMotionBlurScale(0.5);
        a.SetMaxLensZoom(0.2);
        a.SetMaxLensDistortion(0.3);
        std::unique_ptr<Settings> b(a.Clone());
        c.apply(dynamic_cast<S&>(*b));
        // Asked from both sides, because the answer must not depend on which object is on the
        // left.
        EXPECT_EQ(a.IsEqualTo(*b), c.equal);
        EXPECT_EQ(b->IsEqualTo(a), c.equal);
    }
    S a;
    SettingsTransitionSmear other;
    // Another class is an error here and not simply "unequal", so a caller has to compare the
    // class identifiers first.
    EXPECT_THROW(a.IsEqualTo(other), std::bad_cast);
}

// ---------------------------------------------------------------------------------------------
// Through colour.

TEST(TransitionThroughColor, ColourOnlyAsAWhole)
{
    struct Case
    {
        const char* options;
        // The colour after the call, also for the rows that throw.
        std::array<float, 4> rgba;
        bool invalid; // std::invalid_argument expected
    };
    // Start: (0.1, 0.2, 0.3, 0.4).
    const Case cases[] = {
        {"r=0.5:g=0.25:b=0:a=0.75", {0.5f, 0.25f, 0.f, 0.75f}, false},
        {"a=1:b=2:g=-1:r=0", {0.f, -1.f, 2.f, 1.f}, false}, // stored unchecked
        {"r=0.5:g=0.25:b=0", {0.1f, 0.2f, 0.3f, 0.4f}, false},
        {"a=0.5", {0.1f, 0.2f, 0.3f, 0.4f}, false},
        // Nothing is converted unless all four are given.
        {"r=red:g=1:b=1", {0.1f, 0.2f, 0.3f, 0.4f}, false},
        // All four given, one bad: the colour is stored together, so nothing changes.
        {"r=0.9:g=0.9:b=0.9:a=opaque", {0.1f, 0.2f, 0.3f, 0.4f}, true},
        {"r=0.9:g=x:b=0.9:a=0.9", {0.1f, 0.2f, 0.3f, 0.4f}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.options);
        SettingsTransitionThroughColor s;
        // Not the default colour, so that a kept colour can be told from one that was reset.
        s.SetColorRGB(0.1f, 0.2f, 0.3f, 0.4f);
        if (c.invalid)
            EXPECT_THROW(s.Deserialize(c.options), std::invalid_argument);
        else
            EXPECT_NO_THROW(s.Deserialize(c.options));
        EXPECT_EQ(s.GetKeyColorR(), c.rgba[0]);
        EXPECT_EQ(s.GetKeyColorG(), c.rgba[1]);
        EXPECT_EQ(s.GetKeyColorB(), c.rgba[2]);
        EXPECT_EQ(s.GetKeyColorA(), c.rgba[3]);
    }
}

TEST(TransitionThroughColor, DefaultIsOpaqueWhiteAndClonesCopy)
{
    SettingsTransitionThroughColor s;
    EXPECT_EQ(s.GetKeyColorR(), 1.f);
    EXPECT_EQ(s.GetKeyColorG(), 1.f);
    EXPECT_EQ(s.GetKeyColorB(), 1.f);
    EXPECT_EQ(s.GetKeyColorA(), 1.f);
    s.SetColorRGB(0, 0.5f, 1, 0.25f);
    std::unique_ptr<Settings> copy(s.Clone());
    auto& clone = dynamic_cast<SettingsTransitionThroughColor&>(*copy);
    EXPECT_EQ(clone.GetKeyColorG(), 0.5f);
    EXPECT_EQ(clone.GetKeyColorA(), 0.25f);
    // Turns the clone white; the original must keep its green of 0.5.
    clone.SetColorRGB(1, 1, 1, 1);
    EXPECT_EQ(s.GetKeyColorG(), 0.5f);

    // Written whole: one component off its default writes all four, since fewer read as nothing.
    SettingsTransitionThroughColor green;
    green.SetColorRGB(1, 0.5f, 1, 1);
    EXPECT_EQ(WriteOptions(green), "r=1:g=0.5:b=1:a=1");
}

} // namespace
