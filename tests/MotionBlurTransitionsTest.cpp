/*
 * Pins down how the motion blur transition settings read option strings, reject or limit values,
 * keep their state after an error and compare with each other. Most tests are tables whose rows
 * pair a key or setter with a getter; a loop feeds in the values and reads the outcome back
 * through the getter. Keys are applied one by one in a fixed order with no rollback, so several
 * tests look at an object after a throw to see which fields were reached. Defaults and error
 * messages are written out literally and have to change together with the classes.
 */
#include "TestSupport.h"

#include <Proc/Settings/NodeDescription.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsTransitionModifiedMotionSpin.h>
#include <Proc/Settings/SettingsTransitionMotionSpin.h>
#include <Proc/Settings/SettingsTransitionRageZoom.h>
#include <Proc/Settings/SettingsTransitionSlice.h>
#include <Proc/Settings/SettingsTransitionWhipe.h>
#include <Proc/Settings/SettingsTransitionWhoosh.h>
#include <Proc/Settings/SettingsTransitionZoomBlur.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::ThrowsWith;

// NaN makes every ordered comparison false, so a check written as "below the minimum or above the
// maximum" would let it pass. The rows that use it demand a rejection.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An exception from Deserialize is not caught here and fails the calling test, so this suits only
// strings that must be accepted. Tests of rejected strings keep the object outside the call, to
// inspect it after the throw.
template <class T> T Read(const std::string& options)
{
    T settings;
    settings.Deserialize(options);
    return settings;
}

// ---- The family ---------------------------------------------------------------------------

TEST(MotionBlurTransitions, IdentifiersAndContract)
{
    struct Case
    {
        // A reference to the class's own static identifier, not a copy, so a row stays valid as
        // long as that object lives.
        const std::string& id;
        const char* text;
        // False means that IsEqualTo must throw std::logic_error even for an object's own clone;
        // true means that a clone must compare equal.
        bool comparable;
    };
    for (const Case& c : std::vector<Case>{
             {SettingsTransitionSlice::CLASS_ID, "TransitionSlice", false},
             {SettingsTransitionWhipe::CLASS_ID, "TransitionWhipe", true},
             {SettingsTransitionMotionSpin::CLASS_ID, "TransitionMotionSpin", true},
             {SettingsTransitionModifiedMotionSpin::CLASS_ID, "TransitionModifiedMotionSpin",
              false},
             {SettingsTransitionWhoosh::CLASS_ID, "TransitionWhoosh", true},
             {SettingsTransitionZoomBlur::CLASS_ID, "TransitionZoomBlur", false},
             {SettingsTransitionRageZoom::CLASS_ID, "TransitionRageZoom", false},
         })
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.id, c.text);
        std::unique_ptr<Settings> created = Registry::Create(c.id);
        // A failed ASSERT leaves the whole test, so the pointer is not dereferenced below, but the
        // remaining classes are not tried either.
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->GetClassId(), c.id);
        EXPECT_FALSE(created->IsEmpty());
        std::unique_ptr<Settings> copy(created->Clone());
        EXPECT_EQ(copy->GetClassId(), c.id);
        EXPECT_FALSE(copy->IsEmpty());
        if (c.comparable)
        {
            EXPECT_TRUE(created->IsEqualTo(*copy));
            continue;
        }
        try
        {
            // The result is of no interest: reaching the next line is the failure. The handler
            // then compares the full text, which ends in the identifier, for example
            // "CLASS_ID=TransitionSlice".
            created->IsEqualTo(*copy);
            ADD_FAILURE() << "compared";
        }
        catch (const std::logic_error& e)
        {
            EXPECT_EQ(std::string(e.what()),
                      "Not implemented comparison for settings CLASS_ID=" + c.id);
        }
    }
}

// ---- Slice ----------------------------------------------------------------------------------

struct SliceNumber
{
    const char* name;
    // All values travel as double so that one table can hold every property; the row for the slice
    // count converts to int inside its own lambda.
    std::function<void(SettingsTransitionSlice&, double)> set;
    std::function<double(const SettingsTransitionSlice&)> get;
    std::vector<double> accepted;
    std::vector<double> rejected;
    // One text serves all rejected values of the row: too small, too large and NaN give the same
    // message.
    const char* message;
};

// Codes that reading checks against a range: the description names each code the range lets
// through, and no other, so a host never offers a code that is rejected or hides one that is read.
TEST(MotionBlurTransitions, CheckedCodesNameExactlyTheCodesTheirRangeAccepts)
{
    struct Case
    {
        const std::string& id;
        const char* key;
        // Both ends are inclusive. The test derives the accepted codes and the two rejected
        // neighbours from them, so widening a range in a class means changing its row here.
        std::int64_t low;
        std::int64_t high;
    };
    for (const Case& c : std::vector<Case>{
             {SettingsTransitionSlice::CLASS_ID, "slices_type", 0, 10},
             {SettingsTransitionSlice::CLASS_ID, "slices_numbering_rule", 0, 1},
             {SettingsTransitionSlice::CLASS_ID, "slices_direction_rule", 0, 3},
             {SettingsTransitionSlice::CLASS_ID, "base_transition_type", 0, 1},
             {SettingsTransitionWhipe::CLASS_ID, "horizontal_direction", -1, 1},
             {SettingsTransitionWhipe::CLASS_ID, "vertical_direction", -1, 1},
             {SettingsTransitionMotionSpin::CLASS_ID, "direction", 0, 1},
             {SettingsTransitionModifiedMotionSpin::CLASS_ID, "direction", 0, 1},
         })
    {
        SCOPED_TRACE(c.id + " " + c.key);
        const NodeDescription node = DescribeNode(c.id);
        const auto key = std::find_if(node.keys.begin(), node.keys.end(),
                                      [&](const KeyDescription& k) { return k.key == c.key; });
        // Guards the dereferences of the iterator below, which would be undefined for a key
        // missing from the description.
        ASSERT_NE(key, node.keys.end());
        EXPECT_EQ(key->unlisted, Unlisted::Rejected);
        std::vector<std::int64_t> codes;
        for (const EnumValue& choice : key->choices)
        {
            EXPECT_FALSE(choice.name.empty()) << choice.code;
            codes.push_back(choice.code);
            // A new object for each code keeps an earlier read from influencing the result.
            const auto object = Registry::Create(c.id);
            // The inner parentheses are needed: key is a plain character pointer, and adding a
            // literal to it directly would not compile.
            EXPECT_NO_THROW(object->Deserialize(c.key + ("=" + std::to_string(choice.code))));
        }
        std::vector<std::int64_t> accepted;
        for (std::int64_t code = c.low; code <= c.high; ++code)
            accepted.push_back(code);
        // Compares whole vectors, so the description must list its codes in ascending order,
        // without gaps or duplicates. For horizontal_direction the expected list is -1, 0, 1. An
        // empty list of choices, which would skip the loop above, fails here.
        EXPECT_EQ(codes, accepted);
        // Tries the nearest code on each side: -1 and 11 for slices_type, -2 and 2 for
        // horizontal_direction.
        for (const std::int64_t outside : {c.low - 1, c.high + 1})
        {
            const auto object = Registry::Create(c.id);
            EXPECT_THROW(object->Deserialize(c.key + ("=" + std::to_string(outside))),
                         SettingsException)
                << outside;
        }
    }
}

// These limits sit in the setters themselves, so they hold without any option string being read. A
// rejected call must throw before it stores anything.
TEST(SliceTransition, NumericSettersValidateAndKeepTheOldValue)
{
    using S = SettingsTransitionSlice;
    // The values lie on the limits or close to them: -1e-9 must fail where 0.0 passes, so the
    // checks have no tolerance. NaN must not be added to the slices count row, because converting
    // it to int is undefined behaviour.
    const std::vector<SliceNumber> cases = {
        {"max blur",
         [](S& s, double v) { s.SetMaxBlurScale(v); },
         [](const S& s) { return s.GetMaxBlurScale(); },
         {0.0, 0.5, 1.0},
         {-0.001, 1.001, kNaN},
         "Blur scale must be in [0.0, 1.0] range"},
        {"motion power",
         [](S& s, double v) { s.SetMotionBoostPower(v); },
         [](const S& s) { return s.GetMotionBoostPower(); },
         {0.0, 1e9},
         {-1e-9, kNaN},
         "Motion power must be greater or equal then 0."},
        {"blur power",
         [](S& s, double v) { s.SetBlurBoostPower(v); },
         [](const S& s) { return s.GetBlurBoostPower(); },
         {0.0, 7.5},
         {-0.5, kNaN},
         "Blur power must be greater or equal then 0."},
        {"time shift",
         [](S& s, double v) { s.SetPercentOfSlicesTimeShift(v); },
         [](const S& s) { return s.GetPercentOfSlicesTimeShift(); },
         {0.0, 1.0},
         {1.01, -0.01, kNaN},
         "\"percent_of_slices_times_shift\" must be greater or equal then 0 and less or equal 1.0"},
        {"slices count",
         [](S& s, double v) { s.SetSlicesCount(static_cast<int>(v)); },
         [](const S& s) { return s.GetSlicesCount(); },
         {2, 1000},
         {1, 0, -5},
         "Slices count must be greater or equal then 2."},
    };
    for (const SliceNumber& c : cases)
    {
        SCOPED_TRACE(c.name);
        S slice;
        for (double v : c.accepted)
        {
            c.set(slice, v);
            EXPECT_EQ(c.get(slice), v);
        }
        // The last accepted value, such as 1.0 for max blur or 1000 for the slice count, is what
        // each rejected call has to leave in place. A stored NaN would show up too, since it
        // equals nothing.
        const double kept = c.get(slice);
        for (double v : c.rejected)
        {
            SCOPED_TRACE(v);
            EXPECT_TRUE(ThrowsWith<SettingsException>([&] { c.set(slice, v); }, c.message));
            EXPECT_EQ(c.get(slice), kept);
        }
    }
}

// One row for each layout option whose code is checked against an upper bound during reading.
struct SliceCode
{
    const char* key;
    // The bound is itself a valid code: slices_type=10 is read and slices_type=11 is rejected,
    // both with a row value of 10.
    unsigned long largest;
    std::function<int(const SettingsTransitionSlice&)> get;
    const char* message;
};

TEST(SliceTransition, LayoutCodesAreBoundedOnlyWhenRead)
{
    using S = SettingsTransitionSlice;
    const std::vector<SliceCode> cases = {
        {"slices_type", 10, [](const S& s) { return s.GetSlicesType(); },
         "Slices type must be less then: 10"},
        {"slices_numbering_rule", 1, [](const S& s) { return s.GetSlicesNumberingRule(); },
         "Slices numbering rule must be less then: 1"},
        {"slices_direction_rule", 3, [](const S& s) { return s.GetSlicesDirectionRule(); },
         "Slices direction rule must be less then: 3"},
        {"base_transition_type", 1, [](const S& s) { return s.GetBaseTransitionType(); },
         "Base transition type must be less then: 1"},
    };
    for (const SliceCode& c : cases)
    {
        SCOPED_TRACE(c.key);
        const std::string key = std::string(c.key) + "=";
        S slice;
        slice.Deserialize(key + std::to_string(c.largest));
        EXPECT_EQ(c.get(slice), static_cast<int>(c.largest));
        // Going from the largest code to 0 shows that a later read replaces an earlier one, and
        // leaves a known value for the rejections below to preserve.
        slice.Deserialize(key + "0");
        EXPECT_EQ(c.get(slice), 0);
        // One past the end, and a negative text that reads as a huge unsigned value.
        for (const std::string& bad : {std::to_string(c.largest + 1), std::string("-1")})
        {
            SCOPED_TRACE(bad);
            EXPECT_TRUE(
                ThrowsWith<SettingsException>([&] { slice.Deserialize(key + bad); }, c.message));
            EXPECT_EQ(c.get(slice), 0);
        }
    }
    // The setters store any code.
    SettingsTransitionSlice slice;
    // 42 lies above the 10 that reading allows and is still stored, so code that calls the setter
    // has to keep to the valid codes itself.
    slice.SetSlicesType(static_cast<SettingsTransitionSlice::SlicesType>(42));
    EXPECT_EQ(slice.GetSlicesType(), 42);
}

TEST(SliceTransition, ReadsEveryKeyInItsOrder)
{
    // The fractions are exact in binary, so the getters can be compared without a tolerance.
    const auto slice = Read<SettingsTransitionSlice>(
        "max_blur=0.25:blur_power=1.5:motion_power=2.5:slices_type=7:slices_count=6:"
        "slices_numbering_rule=1:slices_direction_rule=2:percent_of_slices_times_shift=0.75:"
        "base_transition_type=1");
    EXPECT_EQ(slice.GetMaxBlurScale(), 0.25);
    EXPECT_EQ(slice.GetBlurBoostPower(), 1.5);
    EXPECT_EQ(slice.GetMotionBoostPower(), 2.5);
    EXPECT_EQ(slice.GetSlicesType(), 7);
    EXPECT_EQ(slice.GetSlicesCount(), 6);
    EXPECT_EQ(slice.GetSlicesNumberingRule(), 1);
    EXPECT_EQ(slice.GetSlicesDirectionRule(), 2);
    EXPECT_EQ(slice.GetPercentOfSlicesTimeShift(), 0.75);
    EXPECT_EQ(slice.GetBaseTransitionType(), 1);

    // max_blur is handled before slices_type and keeps its new value.
    SettingsTransitionSlice partial;
    // The text names slices_type first, yet max_blur is applied before it: the order comes from
    // the reading code, not from the string. Reordering the reads in the class would change what
    // survives an error.
    EXPECT_TRUE(
        ThrowsWith<SettingsException>([&] { partial.Deserialize("slices_type=11:max_blur=0.5"); },
                                      "Slices type must be less then: 10"));
    // Nothing is rolled back: a caller that catches the exception holds a partly updated object.
    EXPECT_EQ(partial.GetMaxBlurScale(), 0.5);
    // slices_count comes before the time shift, which is then not read.
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { partial.Deserialize("percent_of_slices_times_shift=0.5:slices_count=-1"); },
        "Slices count must be greater or equal then 2."));
    // Still the value from before the call, not the 0.5 in the string, because the bad slice count
    // ended the reading first.
    EXPECT_EQ(partial.GetPercentOfSlicesTimeShift(), 0.0);
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { partial.Deserialize("percent_of_slices_times_shift=1.01"); },
        "\"percent_of_slices_times_shift\" must be greater or equal then 0 and less or equal 1.0"));
}

// ---- Whip -----------------------------------------------------------------------------------

TEST(WhipTransition, DefaultsAndKeys)
{
    // The other whip tests rely on these defaults: they expect 1, 0 and 0.3 after a rejected read,
    // and their changed values must differ from them.
    const SettingsTransitionWhipe whip;
    EXPECT_EQ(whip.GetMaxBlurScale(), 0.3);
    EXPECT_EQ(whip.GetMotionBoostPower(), 3.0);
    EXPECT_EQ(whip.GetBlurBoostPower(), 3.0);
    EXPECT_EQ(whip.GetHDirection(), 1);
    EXPECT_EQ(whip.GetVDirection(), 0);

    const auto read = Read<SettingsTransitionWhipe>(
        "horizontal_direction=-1:vertical_direction=1:max_blur=1:motion_boost_power=-5:"
        "blur_boost_power=0.5");
    EXPECT_EQ(read.GetHDirection(), -1);
    EXPECT_EQ(read.GetVDirection(), 1);
    EXPECT_EQ(read.GetMaxBlurScale(), 1.0);
    EXPECT_EQ(read.GetMotionBoostPower(), -5.0); // the powers are not checked
    EXPECT_EQ(read.GetBlurBoostPower(), 0.5);
}

// Each row starts from a default object and names one bad value, so all three checked fields must
// still hold their defaults afterwards.
TEST(WhipTransition, Rejections)
{
    struct Case
    {
        const char* options;
        const char* message;
    };
    // The direction codes run from -1 to 1, so 2 and -2 are the nearest bad ones.
    for (const Case& c : std::vector<Case>{
             {"horizontal_direction=2", "Invalid horizontal direction"},
             {"horizontal_direction=-2", "Invalid horizontal direction"},
             {"vertical_direction=5", "Invalid vertical direction"},
             {"max_blur=1.5", "Invalid max_blur parameter"},
             {"max_blur=-0.1", "Invalid max_blur parameter"},
             // The directions come first: a bad one stops the blur scale.
             {"max_blur=0.9:vertical_direction=3", "Invalid vertical direction"},
         })
    {
        SCOPED_TRACE(c.options);
        SettingsTransitionWhipe whip;
        EXPECT_TRUE(ThrowsWith<SettingsException>([&] { whip.Deserialize(c.options); }, c.message));
        EXPECT_EQ(whip.GetHDirection(), 1);
        EXPECT_EQ(whip.GetVDirection(), 0);
        EXPECT_EQ(whip.GetMaxBlurScale(), 0.3);
    }
    // The blur limit also applies to a direct setter call, with the same message as in reading.
    SettingsTransitionWhipe whip;
    EXPECT_TRUE(ThrowsWith<SettingsException>([&] { whip.SetMaxBlurScale(1.5); },
                                              "Invalid max_blur parameter"));
    EXPECT_EQ(whip.GetMaxBlurScale(), 0.3);
}

// Each entry moves a default object away from the reference, and one difference must be enough to
// break equality in both directions.
TEST(WhipTransition, EqualityComparesAllFiveFields)
{
    using W = SettingsTransitionWhipe;
    // A change has to leave the default, such as 0.4 against 0.3 or 2.0 against 3.0; otherwise the
    // objects would stay equal and the test would fail. A field added to the class needs an entry
    // of its own.
    const std::vector<std::function<void(W&)>> changes = {
        [](W& w) { w.SetMaxBlurScale(0.4); },
        [](W& w) { w.SetMotionBoostPower(2.0); },
        [](W& w) { w.SetBlurBoostPower(2.0); },
        [](W& w) { w.SetDirection(W::Leftward, W::NoVertical); },
        [](W& w) { w.SetDirection(W::Rightward, W::Upward); },
    };
    const W reference;
    EXPECT_TRUE(reference.IsEqualTo(W()));
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        SCOPED_TRACE(i);
        W changed;
        changes[i](changed);
        EXPECT_FALSE(reference.IsEqualTo(changed));
        EXPECT_FALSE(changed.IsEqualTo(reference));
    }
    // A different class is an error, not merely unequal, so a caller holding mixed settings must
    // compare their classes first.
    EXPECT_THROW(reference.IsEqualTo(SettingsTransitionMotionSpin()), std::bad_cast);
}

// ---- Spins and whoosh -----------------------------------------------------------------------

TEST(MotionSpinTransition, DirectionIsZeroOrOne)
{
    EXPECT_EQ(Read<SettingsTransitionMotionSpin>("direction=1").GetDirection(), 1);
    // The last text is 2^64 - 1, the largest 64-bit unsigned number and also what -1 becomes when
    // read as one. Both spellings must be rejected and leave the direction at 0.
    for (const char* text : {"direction=2", "direction=-1", "direction=18446744073709551615"})
    {
        SCOPED_TRACE(text);
        SettingsTransitionMotionSpin spin;
        EXPECT_TRUE(
            ThrowsWith<SettingsException>([&] { spin.Deserialize(text); }, "Invalid direction"));
        EXPECT_EQ(spin.GetDirection(), 0);
    }
    // Unlike the direction, the blur scale is taken as written, even when negative.
    const auto spin = Read<SettingsTransitionMotionSpin>("max_motion_blur=-7.5");
    EXPECT_EQ(spin.GetMaxMotionBlurScale(), -7.5);
}

// Covers the exact field comparison of both classes, including the refusal to compare one with the
// other although they share the same two option names.
TEST(MotionSpinTransition, EqualityOfSpinAndWhoosh)
{
    SettingsTransitionMotionSpin a;
    SettingsTransitionMotionSpin b;
    // Both strings hold the same pairs in opposite order. Equal text parses to the same double, so
    // 0.7 compares equal even though it has no exact binary form.
    a.Deserialize("max_motion_blur=0.7:direction=1");
    b.Deserialize("direction=1:max_motion_blur=0.7");
    EXPECT_TRUE(a.IsEqualTo(b));
    b.SetDirection(SettingsTransitionMotionSpin::Clockwise);
    EXPECT_FALSE(a.IsEqualTo(b));
    EXPECT_THROW(a.IsEqualTo(SettingsTransitionWhoosh()), std::bad_cast);

    SettingsTransitionWhoosh c;
    SettingsTransitionWhoosh d;
    c.Deserialize("max_motion_blur=2.5:direction=-7"); // nothing is checked
    EXPECT_EQ(c.GetMaxMotionBlurScale(), 2.5);
    EXPECT_EQ(c.GetDirection(), -7);
    EXPECT_FALSE(c.IsEqualTo(d));
    // Brings the default object to the same state through the setters, which shows that reading
    // and setting store identical values.
    d.SetMaxMotionBlurScale(2.5);
    d.SetDirection(static_cast<SettingsTransitionWhoosh::Direction>(-7));
    EXPECT_TRUE(c.IsEqualTo(d));
    d.SetMaxMotionBlurScale(kNaN);
    // NaN is not equal to itself, so an object holding it differs even from itself. Code that uses
    // IsEqualTo to detect changes would see one every time, and a shortcut for identical addresses
    // would break this expectation.
    EXPECT_FALSE(d.IsEqualTo(d));
    EXPECT_THROW(c.IsEqualTo(SettingsTransitionMotionSpin()), std::bad_cast);
}

// Here the checks belong to reading alone, in contrast to the slice transition, whose numeric
// setters validate as well.
TEST(ModifiedMotionSpinTransition, OptionStringsAreCheckedSettersAreNot)
{
    using M = SettingsTransitionModifiedMotionSpin;
    struct Case
    {
        const char* key;
        std::function<double(const M&)> get;
        // Has to survive std::to_string, which writes six decimals: 0.5 becomes "0.500000" and
        // returns unchanged, while a value with more digits would come back altered.
        double good;
        std::vector<const char*> bad;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"max_blur",
         [](const M& m) { return m.GetMaxBlurScale(); },
         1.0,
         {"1.5", "-0.1", "nan"},
         "Blur scale must be in [0.0, 1.0] range"},
        {"blur_power",
         [](const M& m) { return m.GetBlurBoostPower(); },
         0.5,
         {"-0.1", "nan"},
         "Blur power must be greater or equal then 0."},
        {"motion_power",
         [](const M& m) { return m.GetMotionBoostPower(); },
         0.0,
         {"-1", "nan"},
         "Motion power must be greater or equal then 0."},
        {"direction",
         [](const M& m) { return m.GetDirection(); },
         1,
         {"2", "-1"},
         "Invalid direction"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        M spin;
        // The direction goes through the same formatting, so its code 1 is read from the text
        // "1.000000".
        spin.Deserialize(std::string(c.key) + "=" + std::to_string(c.good));
        EXPECT_EQ(c.get(spin), c.good);
        for (const char* bad : c.bad)
        {
            SCOPED_TRACE(bad);
            EXPECT_TRUE(ThrowsWith<SettingsException>(
                [&] { spin.Deserialize(std::string(c.key) + "=" + bad); }, c.message));
            // The good value read before the loop must outlast each bad one, so a check has to
            // come before its assignment.
            EXPECT_EQ(c.get(spin), c.good);
        }
    }
    // Keys apply as max_blur, direction, the angle, blur_power, motion_power: a bad blur power
    // keeps the three before it and stops the motion power.
    M ordered;
    // Marker values that differ from the -1 and 2 in the string, so the checks below can tell an
    // untouched power from an overwritten one.
    ordered.SetBlurBoostPower(0.25);
    ordered.SetMotionBoostPower(0.75);
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&]
        {
            // The text lists the keys in the reverse of the order in which they are applied. The
            // blur scale, direction and angle are therefore stored before -1 is refused, and
            // motion_power=2 is not reached although it stands first.
            ordered.Deserialize("motion_power=2:blur_power=-1:"
                                "additional_source_frame_rotate_angle=30:direction=1:max_blur=0.5");
        },
        "Blur power must be greater or equal then 0."));
    EXPECT_EQ(ordered.GetMaxBlurScale(), 0.5);
    EXPECT_EQ(ordered.GetDirection(), 1);
    EXPECT_EQ(ordered.GetAdditionalSourceFrameRotateAngle(), 30.0);
    EXPECT_EQ(ordered.GetBlurBoostPower(), 0.25);
    EXPECT_EQ(ordered.GetMotionBoostPower(), 0.75);
    // A bad direction comes before the angle.
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { ordered.Deserialize("additional_source_frame_rotate_angle=45:direction=2"); },
        "Invalid direction"));
    // The 30 from the previous read remains; 45 would mean that the angle was applied before the
    // direction was checked.
    EXPECT_EQ(ordered.GetAdditionalSourceFrameRotateAngle(), 30.0);

    M spin;
    // Angles beyond a full turn are neither rejected nor wrapped: -370 does not become -10.
    spin.Deserialize("additional_source_frame_rotate_angle=-370");
    EXPECT_EQ(spin.GetAdditionalSourceFrameRotateAngle(), -370.0);
    // The same kinds of value that reading rejects above, an excessive scale and negative powers,
    // are stored unchanged when set directly.
    spin.SetMaxBlurScale(5.0);
    spin.SetBlurBoostPower(-1.0);
    spin.SetMotionBoostPower(-2.0);
    EXPECT_EQ(spin.GetMaxBlurScale(), 5.0);
    EXPECT_EQ(spin.GetBlurBoostPower(), -1.0);
    EXPECT_EQ(spin.GetMotionBoostPower(), -2.0);
    // Comparison is not implemented for this class, so even two objects of the same type throw.
    EXPECT_THROW(spin.IsEqualTo(M()), std::logic_error);
}

// ---- Zoom blur and rage zoom ----------------------------------------------------------------

TEST(ZoomBlurTransition, SettersLimitTheirValues)
{
    using Z = SettingsTransitionZoomBlur;
    // A float version of the constant above, matching the float parameters of these setters.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* name;
        std::function<void(Z&, float)> set;
        std::function<float(const Z&)> get;
        float value;
        float expected;
    };
    // 0.9 has no exact float: the nearest one is 0.89999997615814208984375 (0x3f666666).
    const float nearest09 = 0.89999997615814208984375f;
    // Each setter and getter is named once because several rows of the table share them.
    const auto zoom = [](Z& z, float v) { z.SetMaxZoom(v); };
    const auto getZoom = [](const Z& z) { return z.GetMaxZoom(); };
    const auto blur = [](Z& z, float v) { z.SetMaxBlur(v); };
    const auto getBlur = [](const Z& z) { return z.GetMaxBlur(); };
    const auto boost = [](Z& z, float v) { z.SetBoostPower(v); };
    const auto getBoost = [](const Z& z) { return z.GetBoostPower(); };
    const auto mix = [](Z& z, float v) { z.SetMixDuration(v); };
    const auto getMix = [](const Z& z) { return z.GetMixDuration(); };
    // Values outside the limits are moved to the nearest one instead of being rejected: zoom stays
    // within 0 and 0.9, blur within 0 and 1, mix within 0 and 0.5, and boost is at least 1. In the
    // rows with NaN the result is the lower limit. A clamp that replaces only values comparing
    // below or above a limit would let NaN through.
    const std::vector<Case> cases = {
        {"zoom above", zoom, getZoom, 2.0f, nearest09},
        {"zoom below", zoom, getZoom, -1.0f, 0.0f},
        {"zoom inside", zoom, getZoom, 0.3f, 0.3f},
        {"zoom nan", zoom, getZoom, nan, 0.0f},
        {"blur above", blur, getBlur, 1.5f, 1.0f},
        {"blur below", blur, getBlur, -0.5f, 0.0f},
        {"blur inside", blur, getBlur, 0.7f, 0.7f},
        {"boost below", boost, getBoost, 0.2f, 1.0f},
        {"boost above", boost, getBoost, 50.0f, 50.0f},
        {"boost nan", boost, getBoost, nan, 1.0f},
        {"mix above", mix, getMix, 0.7f, 0.5f},
        {"mix below", mix, getMix, -1.0f, 0.0f},
        {"mix inside", mix, getMix, 0.2f, 0.2f},
        {"mix nan", mix, getMix, nan, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Z z;
        c.set(z, c.value);
        // Exact equality holds because the expected numbers are floats too; a limit computed in
        // another precision could miss by one rounding step.
        EXPECT_EQ(c.get(z), c.expected);
    }
}

// Reading corrects out-of-range numbers silently, so a caller learns of it only by asking the
// getters: 2 becomes 0.9, 0.5 becomes 1 and 0.7 becomes 0.5, while 0.25 passes unchanged.
TEST(ZoomBlurTransition, OptionStringsGoThroughTheLimits)
{
    const auto z = Read<SettingsTransitionZoomBlur>(
        "type=9:maxZoom=2:maxBlur=0.25:boostPower=0.5:mixDuration=0.7");
    // The type is not limited: 9 is stored as read.
    EXPECT_EQ(z.GetType(), 9);
    EXPECT_EQ(z.GetMaxZoom(), 0.9f);
    EXPECT_EQ(z.GetMaxBlur(), 0.25f);
    EXPECT_EQ(z.GetBoostPower(), 1.0f);
    EXPECT_EQ(z.GetMixDuration(), 0.5f);
}

// Only the upper side of the type is checked in reading: -3 is accepted and 2 is refused.
TEST(RageZoomTransition, TypesBelowTwo)
{
    EXPECT_EQ(Read<SettingsTransitionRageZoom>("type=1").GetType(), 1);
    EXPECT_EQ(Read<SettingsTransitionRageZoom>("type=-3").GetType(), -3);
    SettingsTransitionRageZoom rage;
    // Set beforehand so that the rejected read has a known value to preserve.
    rage.SetType(SettingsTransitionRageZoom::ZoomOut);
    EXPECT_TRUE(ThrowsWith<SettingsException>([&] { rage.Deserialize("type=2"); }, "Invalid type"));
    EXPECT_EQ(rage.GetType(), SettingsTransitionRageZoom::ZoomOut);
}

} // namespace
