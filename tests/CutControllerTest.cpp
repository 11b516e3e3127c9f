#include "CutControllerOracle.h"
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioCompressor.h>
#include <Proc/Settings/SettingsFilterCutController.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace
{

using Korvel::avTime;
using Korvel::Proc::SettingsFilterCutController;
using Korvel::Test::CutControllerOracle;
using Korvel::Test::ThrowsLogic;
using Interval = SettingsFilterCutController::Interval;

constexpr avTime kOpen = SettingsFilterCutController::OPEN_END;
constexpr avTime kNoTime = SettingsFilterCutController::NO_TIME;
constexpr avTime kMax = std::numeric_limits<avTime>::max();
constexpr avTime kMin = std::numeric_limits<avTime>::min();
// Shared by all lookups that take a source time: they fail with this text when no interval holds
// the time.
const char* const kNotFound = "Can't find interval in SettingsFilterCutController";

// One row of an expected list. The fields stand in the order in which HasIntervals passes them on
// to build an Interval.
struct Expected
{
    avTime begin;
    avTime end;
    avTime offset;
    bool deleted;
};

// The text carries all four fields of each interval in list order, so two lists are equal exactly
// when their texts are. An empty list gives an empty text.
std::string Describe(const std::deque<Interval>& list)
{
    std::ostringstream out;
    for (const Interval& i : list)
        out << "[" << i.begin << ", " << i.end << ") offset " << i.offset
            << (i.deleted ? " deleted" : " kept") << "; ";
    return out.str();
}

::testing::AssertionResult HasIntervals(const SettingsFilterCutController& cut,
                                        const std::vector<Expected>& expected)
{
    // The expected rows go into the same container type as the real list, so both sides pass
    // through Describe and differ only where the values differ.
    std::deque<Interval> list;
    for (const Expected& e : expected)
        list.push_back({e.begin, e.end, e.offset, e.deleted});
    const std::string got = Describe(cut.GetIntervalList());
    if (got != Describe(list))
        return ::testing::AssertionFailure() << "got " << got << "expected " << Describe(list);
    return ::testing::AssertionSuccess();
}

TEST(CutController, DefaultStateMeansNoCut)
{
    SettingsFilterCutController cut;
    // A single deleted interval is read as "no cut configured". The point lookups still call it
    // deleted, but the controller is not enabled and the overall duration is the stream's own.
    EXPECT_TRUE(HasIntervals(cut, {{0, kOpen, kNoTime, true}}));
    EXPECT_FALSE(cut.IsEnabled());
    EXPECT_EQ(cut.GetOverallDuration(1234), 1234);
    EXPECT_TRUE(cut.IsPointDeleted(5));
    EXPECT_EQ(cut.Result2Source(5), kNoTime);
    // A negative time is looked up as if it were 0, so -5 finds the interval that starts at 0.
    EXPECT_EQ(cut.GetIntervalIndex(-5), 0);
    EXPECT_EQ(cut.GetIntervalEndTime(-5), kOpen);
    // begin minus the no-time offset does not fit: it saturates.
    EXPECT_EQ(cut.Source2Result(5), kMax);
}

TEST(CutController, KeptMarkAndDeletedMarkInsideIt)
{
    SettingsFilterCutController cut;
    cut.AddInterval(10, 20, 999, false); // the offset argument is recomputed
    // The later mark paints over the earlier list. An offset is the deleted time before its
    // interval: 0 for the first, 10 once [0, 10) is passed, and still 10 for the last, because the
    // kept interval adds nothing and an interval's own deleted length is not in its own offset.
    EXPECT_TRUE(HasIntervals(cut, {{0, 10, 0, true}, {10, 20, 10, false}, {20, kOpen, 10, true}}));
    EXPECT_TRUE(cut.IsEnabled());
    EXPECT_EQ(cut.GetOverallDuration(100), 10);
    // Kept time moves back by the offset: 15 - 10 = 5. Deleted time collapses onto its interval's
    // begin before the offset is taken off, so 25 gives 20 - 10 = 10 and 5 gives 0 - 0 = 0.
    EXPECT_EQ(cut.Source2Result(15), 5);
    EXPECT_EQ(cut.Source2Result(25), 10);
    EXPECT_EQ(cut.Source2Result(5), 0);
    EXPECT_EQ(cut.Result2Source(0), 10);
    EXPECT_EQ(cut.Result2Source(5), 15);
    // The way back adds the offset and needs the sum to lie inside a kept interval. Here 10 + 10 =
    // 20 is just past [10, 20) and -1 + 10 = 9 is just before it, so neither has a source time.
    EXPECT_EQ(cut.Result2Source(10), kNoTime);
    EXPECT_EQ(cut.Result2Source(-1), kNoTime);
    EXPECT_EQ(cut.GetIntervalLength(12), 10);
    // Intervals are half-open: 20 belongs to the interval that begins there, 19 to the one that
    // ends there.
    EXPECT_EQ(cut.GetIntervalBeginTime(20), 20);
    EXPECT_EQ(cut.GetIntervalEndTime(19), 20);

    cut.AddInterval(12, 14, 0, true);
    // The deleted mark splits the kept interval in two, and the offsets behind it grow by its two
    // ticks, from 10 to 12.
    EXPECT_TRUE(HasIntervals(cut, {{0, 10, 0, true},
                                   {10, 12, 10, false},
                                   {12, 14, 10, true},
                                   {14, 20, 12, false},
                                   {20, kOpen, 12, true}}));
    EXPECT_EQ(cut.GetOverallDuration(100), 8);
    EXPECT_EQ(cut.Source2Result(15), 3);
    EXPECT_EQ(cut.Source2Result(13), 2);
    // Result time 2 sits exactly on the cut. In [10, 12) it would be 10 + 2 = 12, which that
    // interval no longer holds, so the next kept interval answers with 12 + 2 = 14, the first time
    // after the cut.
    EXPECT_EQ(cut.Result2Source(2), 14);
}

TEST(CutController, KeepingEverythingLeavesOneKeptInterval)
{
    SettingsFilterCutController cut;
    cut.AddInterval(0, kOpen, 0, false);
    EXPECT_TRUE(HasIntervals(cut, {{0, kOpen, 0, false}}));
    // One kept interval differs from the default's one deleted interval: it counts as enabled
    // although it removes nothing.
    EXPECT_TRUE(cut.IsEnabled());
    EXPECT_EQ(cut.GetOverallDuration(100), 100);
    EXPECT_EQ(cut.Result2Source(77), 77);
    // With a single kept interval the result time comes back unchanged, even for -77, which lies
    // outside [0, open end).
    EXPECT_EQ(cut.Result2Source(-77), -77);
    EXPECT_EQ(cut.Source2Result(77), 77);
}

TEST(CutController, MarksOutsideTheListExtendItWithKeptGaps)
{
    SettingsFilterCutController cut;
    // The rebuild takes the boundaries -20, -10, 0 and the open end. No interval holds the middle
    // of [-10, 0), and a span that nobody claims is kept, which is why a kept gap appears between
    // the two deleted intervals.
    cut.AddInterval(-20, -10, 0, true);
    EXPECT_TRUE(
        HasIntervals(cut, {{-20, -10, 0, true}, {-10, 0, 10, false}, {0, kOpen, 10, true}}));
    // Reversed and empty marks cover nothing but still add their boundaries.
    SettingsFilterCutController reversed;
    // The boundaries 10 and 50 split the deleted interval into three spans with the same flag, and
    // equal neighbours merge again, so the list looks untouched.
    reversed.AddInterval(50, 10, 0, false);
    EXPECT_TRUE(HasIntervals(reversed, {{0, kOpen, 0, true}}));
    // This empty mark leaves a trace because its boundary lies past the last one: the unclaimed
    // span [open end, open end + 5) is kept, with all the deleted time before it as its offset.
    reversed.AddInterval(kOpen + 5, kOpen + 5, 0, true);
    EXPECT_TRUE(HasIntervals(reversed, {{0, kOpen, 0, true}, {kOpen, kOpen + 5, kOpen, false}}));
}

TEST(CutController, OneTickSpanAtNegativeTimeTakesTheFlagAtItsEnd)
{
    // The midpoint of [-1, 0) is -1 / 2, which rounds toward zero to 0: the span gets the flag
    // of whatever holds 0, on every rebuild.
    SettingsFilterCutController cut;
    // The kept flag is lost. The half-open [-1, 0) does not hold 0 while the deleted [0, open end)
    // does, so both spans come out deleted and merge into one.
    cut.AddInterval(-1, 0, 0, false);
    EXPECT_TRUE(HasIntervals(cut, {{-1, kOpen, 0, true}}));
    // A rebuild without a new mark can therefore still change such a list.
    SettingsFilterCutController chain;
    chain.AddInterval(0, kOpen, 0, false);
    chain.AddInterval(0, 2, 0, true);
    chain.AddInterval(-6, -5, 0, true);
    chain.AddInterval(-5, -4, 0, true);
    EXPECT_TRUE(HasIntervals(
        chain, {{-6, -5, 0, true}, {-5, 0, 1, false}, {0, 2, 1, true}, {2, kOpen, 3, false}}));
    // The midpoint of [-6, -5) is -11 / 2, rounded to -5. When the last mark was added, its own
    // [-5, -4) held -5 and made the span deleted. Now the kept [-5, 0) holds -5, so the span turns
    // kept, merges with its neighbour, and the later offsets drop by one.
    chain.UpdateOptimizedList();
    EXPECT_TRUE(HasIntervals(chain, {{-6, 0, 0, false}, {0, 2, 0, true}, {2, kOpen, 2, false}}));
}

TEST(CutController, CutToDurationTrimsFromTheEnd)
{
    SettingsFilterCutController cut;
    cut.AddInterval(10, 20, 0, false);
    SettingsFilterCutController unchanged = cut;
    // The result already lasts 10, and a limit equal to the current duration asks for no trimming,
    // so the object must still equal its source.
    unchanged.CutToDuration(10, 100);
    EXPECT_EQ(unchanged, cut);

    // The excess is 10 - 5 = 5, less than the last kept interval's length of 10, so only its tail
    // [15, 20) is deleted and then merges with the deleted interval behind it.
    cut.CutToDuration(5, 100);
    EXPECT_TRUE(HasIntervals(cut, {{0, 10, 0, true}, {10, 15, 10, false}, {15, kOpen, 10, true}}));
    EXPECT_EQ(cut.GetOverallDuration(100), 5);

    // An excess equal to the last kept interval deletes it whole; the open end counts as the
    // stream's duration.
    SettingsFilterCutController two;
    two.AddInterval(0, 10, 0, false);
    two.AddInterval(90, kOpen, 0, false);
    // The second interval counts as 100 - 90 = 10, which gives 20 in all. Trimming to 10 leaves an
    // excess of 10, exactly that interval's length, so it goes entirely and no empty remainder
    // stays behind.
    EXPECT_EQ(two.GetOverallDuration(100), 20);
    two.CutToDuration(10, 100);
    EXPECT_TRUE(HasIntervals(two, {{0, 10, 0, false}, {10, kOpen, 0, true}}));
    SettingsFilterCutController open;
    open.AddInterval(90, kOpen, 0, false);
    // The excess is 10 - 4 = 6, counted back from the stream's end: 100 - 6 = 94. The deletion
    // then runs to the interval's own open end, not to 100, or a kept interval would remain from
    // 100 on.
    open.CutToDuration(4, 100);
    EXPECT_TRUE(HasIntervals(open, {{0, 90, 0, true}, {90, 94, 90, false}, {94, kOpen, 90, true}}));
}

// With no cut configured the whole stream is kept, so trimming trims the whole stream: the result
// has the requested length. The literal reading changed nothing and reported the request done.
TEST(CutController, TrimmingWithNoCutConfiguredTrimsTheWholeStream)
{
    SettingsFilterCutController cut;
    // The duration of 100 exceeds 10, so the default is first taken as one kept interval, and the
    // excess of 90 then deletes from 100 - 90 = 10 on.
    cut.CutToDuration(10, 100);
    EXPECT_TRUE(HasIntervals(cut, {{0, 10, 0, false}, {10, kOpen, 0, true}}));
    EXPECT_EQ(cut.GetOverallDuration(100), 10);
    EXPECT_EQ(cut.Source2Result(5), 5);
    EXPECT_TRUE(cut.IsPointDeleted(10));
    EXPECT_EQ(cut.Result2Source(9), 9);

    // Nothing to trim: the default state stays equal to a fresh object.
    SettingsFilterCutController fresh;
    // When the limit is not exceeded, the call must return before it turns the default into a kept
    // interval. Otherwise the list would change and the object would no longer equal a fresh one.
    fresh.CutToDuration(100, 100);
    fresh.CutToDuration(200, 100);
    EXPECT_EQ(fresh, SettingsFilterCutController());
    EXPECT_EQ(fresh.GetOverallDuration(100), 100);

    // One deleted interval anywhere also means "no cut configured".
    SettingsFilterCutController single;
    single.AddInterval(5, 50, 0, true);
    single.AddInterval(0, 5, 0, true);
    single.AddInterval(50, kOpen, 0, true);
    // The deleted marks merge with the default's deleted interval. The rebuild has set the offset
    // to 0, so this list is not equal to a fresh object's, yet it is treated in the same way.
    ASSERT_TRUE(HasIntervals(single, {{0, kOpen, 0, true}}));
    EXPECT_EQ(single.GetOverallDuration(100), 100);
    single.CutToDuration(30, 100);
    EXPECT_TRUE(HasIntervals(single, {{0, 30, 0, false}, {30, kOpen, 0, true}}));
    EXPECT_EQ(single.GetOverallDuration(100), 30);
}

// Kept time beyond the stream is no part of the result: each kept interval counts only inside
// [0, duration), and trimming trims what the stream keeps. The literal reading gave -10 here and
// then trimmed nothing.
TEST(CutController, MarksBeyondTheStreamCountNothing)
{
    SettingsFilterCutController cut;
    cut.AddInterval(10, 20, 0, false);
    cut.AddInterval(50, kOpen, 0, false);
    // In a stream of 30 the interval from 50 on would end before it begins, so it adds 0 and not a
    // negative length. With 60 it adds 10, and with 15 even the first interval is cut short to
    // [10, 15).
    EXPECT_EQ(cut.GetOverallDuration(30), 10);
    EXPECT_EQ(cut.GetOverallDuration(50), 10);
    EXPECT_EQ(cut.GetOverallDuration(60), 20);
    EXPECT_EQ(cut.GetOverallDuration(15), 5);
    EXPECT_EQ(cut.GetOverallDuration(0), 0);
    EXPECT_EQ(cut.GetOverallDuration(-10), 0);

    // Trimming skips the interval from 50 on, which has no time inside the stream, and takes the
    // excess of 5 from [10, 20). The skipped interval stays kept, and its offset becomes 10 + 35 =
    // 45.
    cut.CutToDuration(5, 30);
    EXPECT_TRUE(HasIntervals(
        cut, {{0, 10, 0, true}, {10, 15, 10, false}, {15, 50, 10, true}, {50, kOpen, 45, false}}));
    EXPECT_EQ(cut.GetOverallDuration(30), 5);

    // A kept interval partly beyond the stream is trimmed from the stream's end.
    SettingsFilterCutController partly;
    partly.AddInterval(10, 80, 0, false);
    EXPECT_EQ(partly.GetOverallDuration(40), 30);
    // The interval ends at 40 for the stream, so the excess of 30 - 20 = 10 starts the deletion at
    // 30. It reaches to the interval's real end at 80, so no kept time is left beyond the stream.
    partly.CutToDuration(20, 40);
    EXPECT_TRUE(
        HasIntervals(partly, {{0, 10, 0, true}, {10, 30, 10, false}, {30, kOpen, 10, true}}));
    EXPECT_EQ(partly.GetOverallDuration(40), 20);

    // Kept time before the stream's start counts nothing either.
    SettingsFilterCutController early;
    early.AddInterval(-20, 10, 0, false);
    EXPECT_EQ(early.GetOverallDuration(100), 10);
    // Only [0, 10) counts, so the excess is 10 - 4 = 6 and the deletion starts at 4. The kept time
    // before 0 stays in the list but adds nothing to the duration.
    early.CutToDuration(4, 100);
    EXPECT_TRUE(HasIntervals(early, {{-20, 4, 0, false}, {4, kOpen, 0, true}}));
    EXPECT_EQ(early.GetOverallDuration(100), 4);
}

TEST(CutController, ErrorsAreLogicErrorsAndChangeNothing)
{
    SettingsFilterCutController cut;
    cut.AddInterval(10, 20, 0, false);
    // Kept to compare with after the failing calls, none of which may change the value.
    const SettingsFilterCutController before = cut;
    // The list has three intervals, so 0 to 2 are the valid indexes: 3 is the first one past the
    // end, and -1 must be refused as well, not converted to a large unsigned number.
    EXPECT_TRUE(ThrowsLogic([&] { cut.GetOptInterval(3); }, "Incorrect interval index"));
    EXPECT_TRUE(ThrowsLogic([&] { cut.GetOptInterval(-1); }, "Incorrect interval index"));
    EXPECT_EQ(cut.GetOptInterval(2).begin, 20);
    // The last interval ends at the open end, and an end is exclusive, so this is the smallest
    // time that no interval holds.
    EXPECT_TRUE(ThrowsLogic([&] { cut.GetIntervalIndex(kOpen); }, kNotFound));
    EXPECT_TRUE(ThrowsLogic([&] { cut.IsPointDeleted(kMax); }, kNotFound));
    EXPECT_TRUE(ThrowsLogic([&] { cut.Source2Result(kOpen); }, kNotFound));
    EXPECT_TRUE(ThrowsLogic([&] { cut.GetIntervalLength(kOpen); }, kNotFound));
    EXPECT_TRUE(ThrowsLogic([&] { cut.GetIntervalBeginTime(kOpen); }, kNotFound));
    EXPECT_TRUE(ThrowsLogic([&] { cut.GetIntervalEndTime(kOpen); }, kNotFound));
    EXPECT_EQ(cut, before);
    // A lookup still answers correctly after the failed ones.
    EXPECT_EQ(cut.GetIntervalIndex(15), 1);

    // A list that starts after 0 has no interval for negative times either.
    SettingsFilterCutController late;
    late.AddInterval(0, kOpen, 0, false);
    late.AddInterval(-5, 1, 0, false);
    EXPECT_EQ(late.GetIntervalIndex(-100), 0);
}

TEST(CutController, ContractOfTheBaseClass)
{
    SettingsFilterCutController cut;
    cut.AddInterval(10, 20, 0, false);
    EXPECT_EQ(cut.GetClassId(), "$$FILTER_CUT_CONTROLLER$$");
    // The caller owns the object that Clone returns, so it goes straight into a smart pointer.
    std::unique_ptr<Korvel::Proc::Settings> clone(cut.Clone());
    EXPECT_EQ(clone->GetClassId(), cut.GetClassId());
    EXPECT_TRUE(clone->IsEqualTo(cut));
    EXPECT_FALSE(cut.IsEqualTo(SettingsFilterCutController()));
    EXPECT_FALSE(cut.IsEmpty());
    // The cached index is not part of the value.
    SettingsFilterCutController looked = cut;
    looked.GetIntervalIndex(15);
    EXPECT_TRUE(looked.IsEqualTo(cut));
    // Comparing with another settings class is an error, not a plain "not equal".
    EXPECT_THROW(cut.IsEqualTo(Korvel::Proc::SettingsAudioCompressor()), std::bad_cast);
    // The clone was taken before these calls, so comparing with it after the loop shows that a
    // refused string leaves the intervals as they were.
    for (const std::string options : {"", "begin=1"})
        EXPECT_TRUE(Korvel::Test::ThrowsWith<Korvel::Proc::SettingsException>(
            [&] { cut.Deserialize(options); },
            "Not implemented fill from string for settings CLASS_ID=$$FILTER_CUT_CONTROLLER$$"));
    EXPECT_TRUE(clone->IsEqualTo(cut));
    auto created = Korvel::Proc::Registry::Create("$$FILTER_CUT_CONTROLLER$$");
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsEqualTo(SettingsFilterCutController()));
}

// Lists of one length that differ in one field of one interval (its begin, its end, its offset,
// its flag) are different; each equals another object built the same way.
TEST(CutController, EqualityLooksAtEveryFieldOfEveryInterval)
{
    using Build = void (*)(SettingsFilterCutController&);
    const std::vector<std::pair<const char*, Build>> lists{
        {"the default: offset no-time", [](SettingsFilterCutController&) {}},
        {"deleted, offset 0",
         [](SettingsFilterCutController& cut) { cut.AddInterval(0, kOpen, 0, true); }},
        {"kept", [](SettingsFilterCutController& cut) { cut.AddInterval(0, kOpen, 0, false); }},
        {"kept, later end",
         [](SettingsFilterCutController& cut) { cut.AddInterval(0, kOpen + 5, 0, false); }},
        {"kept, earlier begin",
         [](SettingsFilterCutController& cut) { cut.AddInterval(-5, kOpen, 0, false); }},
        {"a cut",
         [](SettingsFilterCutController& cut)
         {
             cut.AddInterval(0, kOpen, 0, false);
             cut.AddInterval(10, 20, 0, true);
         }},
        {"a cut, a tick later",
         [](SettingsFilterCutController& cut)
         {
             cut.AddInterval(0, kOpen, 0, false);
             cut.AddInterval(11, 21, 0, true);
         }},
        {"a longer cut",
         [](SettingsFilterCutController& cut)
         {
             cut.AddInterval(0, kOpen, 0, false);
             cut.AddInterval(10, 21, 0, true);
         }},
    };
    for (size_t i = 0; i < lists.size(); ++i)
        for (size_t j = 0; j < lists.size(); ++j)
        {
            SettingsFilterCutController a;
            SettingsFilterCutController b;
            lists[i].second(a);
            lists[j].second(b);
            EXPECT_EQ(a == b, i == j) << lists[i].first << " against " << lists[j].first;
            EXPECT_EQ(a != b, i != j) << lists[i].first << " against " << lists[j].first;
            EXPECT_EQ(a.IsEqualTo(b), i == j) << lists[i].first << " against " << lists[j].first;
        }
}

// Each object's cached interval belongs to its own list: copies, assignments and moves start
// afresh and never look into another object's list.
TEST(CutController, CopiesAndMovesKeepTheirOwnCache)
{
    SettingsFilterCutController a;
    a.AddInterval(10, 20, 0, false);
    SettingsFilterCutController b;
    b.AddInterval(100, 200, 0, false);
    EXPECT_EQ(a.GetIntervalIndex(15), 1);
    EXPECT_EQ(b.GetIntervalIndex(150), 1);
    a = b; // a's old list is gone
    EXPECT_EQ(a.GetIntervalIndex(15), 0);
    EXPECT_EQ(a.GetIntervalBeginTime(150), 100);
    EXPECT_EQ(a.Result2Source(5), 105);
    SettingsFilterCutController c = std::move(a);
    EXPECT_EQ(c.GetIntervalBeginTime(150), 100);
    a = SettingsFilterCutController();
    EXPECT_EQ(a.GetIntervalIndex(150), 0);
    EXPECT_EQ(a, SettingsFilterCutController());
    const SettingsFilterCutController::Interval& kept = c.GetOptInterval(1);
    EXPECT_EQ(kept.begin, 100);
    EXPECT_EQ(kept.offset, 100);

    // More lists read in turn than a thread keeps cached intervals for: each finds its own.
    std::vector<SettingsFilterCutController> cuts(20);
    for (size_t j = 0; j < cuts.size(); ++j)
    {
        cuts[j].AddInterval(0, kOpen, 0, false);
        cuts[j].AddInterval(0, 10 * static_cast<avTime>(j + 1), 0, true);
    }
    for (int round = 0; round < 2; ++round)
        for (size_t j = 0; j < cuts.size(); ++j)
        {
            const avTime cut = 10 * static_cast<avTime>(j + 1);
            EXPECT_EQ(cuts[j].Result2Source(5), cut + 5) << "list " << j;
            EXPECT_EQ(cuts[j].Source2Result(cut + 7), 7) << "list " << j;
            EXPECT_EQ(cuts[j].GetIntervalBeginTime(cut + 7), cut) << "list " << j;
        }
}

TEST(CutController, ResetReturnsToTheDefault)
{
    SettingsFilterCutController cut;
    cut.AddInterval(10, 20, 0, false);
    cut.AddInterval(12, 14, 0, true);
    cut.Reset();
    EXPECT_EQ(cut, SettingsFilterCutController());
    EXPECT_FALSE(cut.IsEnabled());
}

TEST(CutController, MidpointIsTheExactSumHalvedTowardZero)
{
    // The values at both limits have sums that do not fit in 64 bits, and the small negative ones
    // show the direction of rounding. All 256 ordered pairs are tried, so the order of the
    // arguments is covered too.
    const std::vector<avTime> values{kMin, kMin + 1, kMin + 2, kMin / 2, -3,       -2,  -1, 0, 1, 2,
                                     3,    kOpen,    kMax / 2, kMax - 2, kMax - 1, kMax};
    for (const avTime a : values)
        for (const avTime b : values)
            EXPECT_EQ(SettingsFilterCutController::Midpoint(a, b),
                      CutControllerOracle::Midpoint(a, b))
                << a << " " << b;
    // These results are written out so that the check does not rest on the oracle alone. Half of
    // kMax + (kMax - 1) is half a tick below kMax and rounds down to kMax - 1, while half of kMin
    // + (kMin + 1) rounds up to kMin + 1, both toward zero.
    EXPECT_EQ(SettingsFilterCutController::Midpoint(kMax, kMax), kMax);
    EXPECT_EQ(SettingsFilterCutController::Midpoint(kMin, kMin), kMin);
    EXPECT_EQ(SettingsFilterCutController::Midpoint(kMax, kMax - 1), kMax - 1);
    EXPECT_EQ(SettingsFilterCutController::Midpoint(kMin, kMin + 1), kMin + 1);
    EXPECT_EQ(SettingsFilterCutController::Midpoint(-3, -2), -2);
    EXPECT_EQ(SettingsFilterCutController::Midpoint(2, 3), 2);

    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i)
    {
        const avTime a = static_cast<avTime>(random());
        // The random shift of 0 to 63 bits varies the size of the second value, so a large first
        // value meets large and small partners of either sign.
        const avTime b = static_cast<avTime>(random()) >> (random() % 64);
        ASSERT_EQ(SettingsFilterCutController::Midpoint(a, b), CutControllerOracle::Midpoint(a, b))
            << a << " " << b;
    }
}

TEST(CutController, TimesAtTheLimitsSaturate)
{
    SettingsFilterCutController all;
    all.AddInterval(kMin, kMax, 0, false);
    EXPECT_TRUE(HasIntervals(all, {{kMin, kMax, 0, false}}));
    // The true length, kMax - kMin, is about twice what avTime can hold, so it is clamped to kMax.
    EXPECT_EQ(all.GetIntervalLength(0), kMax);
    EXPECT_EQ(all.GetOverallDuration(100), 100); // only [0, 100) is in the stream
    EXPECT_EQ(all.GetOverallDuration(kMax), kMax);

    SettingsFilterCutController none;
    none.AddInterval(kMin, kMax, 0, true);
    none.AddInterval(0, 10, 0, false);
    // The deleted [kMin, 0) is one tick longer than kMax, so the offset behind it is clamped to
    // kMax. The kept [0, 10) adds nothing, and the last interval has the same offset.
    EXPECT_TRUE(
        HasIntervals(none, {{kMin, 0, 0, true}, {0, 10, kMax, false}, {10, kMax, kMax, true}}));
    EXPECT_EQ(none.Source2Result(5), 5 - kMax);
    // The interval is looked up with -5 raised to 0, which finds [0, 10), but the subtraction uses
    // -5 itself.
    EXPECT_EQ(none.Source2Result(-5), kMin); // -5 - kMax does not fit
    EXPECT_EQ(none.Result2Source(5 - kMax), 5);
    EXPECT_EQ(none.GetOverallDuration(100), 10);
    EXPECT_EQ(none.GetOverallDuration(0), 0);
}

// A list long enough for a tree several levels deep, built from disjoint marks in time order and
// in random order: the same list either way, and every lookup and mapping agrees with a search of
// the flat list, for random times and for times in order.
TEST(CutController, LongListsInAnyOrderAgree)
{
    struct Mark
    {
        avTime begin;
        avTime end;
        bool deleted;
    };
    std::mt19937_64 random(99);
    std::vector<Mark> marks;
    for (avTime i = 0; i < 20000; ++i)
    {
        // A mark begins at most 399 ticks after its multiple of 1000 and is at most 549 long, so
        // it ends by 948, before the next one can begin. Because the marks never overlap, the
        // order in which they are added cannot matter. One in seven is a kept mark on kept time
        // and leaves no trace.
        const avTime begin = i * 1000 + static_cast<avTime>(random() % 400);
        marks.push_back({begin, begin + 50 + static_cast<avTime>(random() % 500), i % 7 != 3});
    }
    SettingsFilterCutController inOrder;
    SettingsFilterCutController shuffled;
    inOrder.AddInterval(0, kOpen, 0, false);
    shuffled.AddInterval(0, kOpen, 0, false);
    for (const Mark& mark : marks)
        inOrder.AddInterval(mark.begin, mark.end, 0, mark.deleted);
    std::shuffle(marks.begin(), marks.end(), random);
    for (const Mark& mark : marks)
        shuffled.AddInterval(mark.begin, mark.end, 0, mark.deleted);
    // Both comparisons are needed: the text shows that the intervals agree, and the operator shows
    // that equality ignores the order in which the list was built.
    ASSERT_EQ(Describe(inOrder.GetIntervalList()), Describe(shuffled.GetIntervalList()));
    ASSERT_TRUE(inOrder == shuffled);

    const std::deque<Interval> list = shuffled.GetIntervalList();
    ASSERT_GT(list.size(), 30000u);
    std::vector<avTime> begins;
    std::vector<avTime> results;
    avTime offset = 0;
    for (size_t i = 0; i < list.size(); ++i)
    {
        // The running sum of deleted lengths gives the offset that each interval must have. With
        // it go two rules of the list: an interval begins where the one before it ends, and
        // neighbours have different flags, since equal ones would have been merged.
        ASSERT_EQ(list[i].offset, offset) << i;
        if (i > 0)
        {
            ASSERT_EQ(list[i].begin, list[i - 1].end) << i;
            ASSERT_NE(list[i].deleted, list[i - 1].deleted) << i;
        }
        if (list[i].deleted)
            offset += list[i].end - list[i].begin;
        begins.push_back(list[i].begin);
        // Where each interval starts in the result. A deleted interval and the kept one after it
        // share this value, because the deleted length moves from the begin into the offset.
        results.push_back(list[i].begin - list[i].offset);
    }
    // This goes 2000 ticks into the last interval, so that the open-ended one is tested too
    // without using its enormous length.
    const avTime last = list.back().begin + 2000;
    const avTime resultEnd = last - offset;
    // Compares the lookups for one source time and one result time with binary searches over the
    // flat list. Both times must be at least 0, as the first entry of each search list is 0 and
    // the step back from the upper bound would otherwise leave the list.
    auto check = [&](avTime t, avTime r) -> ::testing::AssertionResult
    {
        const size_t i = static_cast<size_t>(std::upper_bound(begins.begin(), begins.end(), t) -
                                             begins.begin() - 1);
        const Interval& interval = list[i];
        if (shuffled.GetIntervalIndex(t) != static_cast<int>(i) ||
            shuffled.IsPointDeleted(t) != interval.deleted ||
            shuffled.Source2Result(t) !=
                (interval.deleted ? interval.begin : t) - interval.offset ||
            shuffled.GetIntervalBeginTime(t) != interval.begin)
            return ::testing::AssertionFailure() << "lookup of " << t;
        // When a deleted and a kept interval start at the same result time, stepping back from the
        // upper bound lands on the later one, the kept one, which is the one that can answer.
        const size_t j = static_cast<size_t>(std::upper_bound(results.begin(), results.end(), r) -
                                             results.begin() - 1);
        const avTime expected =
            list[j].deleted || list[j].offset + r >= list[j].end ? kNoTime : list[j].offset + r;
        if (shuffled.Result2Source(r) != expected)
            return ::testing::AssertionFailure() << "Result2Source(" << r << ") "
                                                 << shuffled.Result2Source(r) << " vs " << expected;
        const SettingsFilterCutController::Interval& at =
            shuffled.GetOptInterval(static_cast<int>(i));
        if (at.begin != interval.begin || at.offset != interval.offset)
            return ::testing::AssertionFailure() << "GetOptInterval(" << i << ")";
        return ::testing::AssertionSuccess();
    };
    for (int k = 0; k < 20000; ++k)
        ASSERT_TRUE(check(static_cast<avTime>(random() % static_cast<uint64_t>(last)),
                          static_cast<avTime>(random() % static_cast<uint64_t>(resultEnd))));
    // In time order: the cached interval and the ones after it.
    for (avTime t = 0, r = 0; t < last; t += 37, r += 13)
        ASSERT_TRUE(check(t, std::min(r, resultEnd - 1)));

    // Trimming both the same way keeps them the same.
    inOrder.CutToDuration(resultEnd / 2, last);
    shuffled.CutToDuration(resultEnd / 2, last);
    EXPECT_TRUE(inOrder == shuffled);
    // The untrimmed result lasts resultEnd, so half of it must be reached exactly, wherever the
    // trimming happens to split an interval.
    EXPECT_EQ(shuffled.GetOverallDuration(last), resultEnd / 2);
}

// Random mark sequences, compared step by step against the naive version.
class TimeSource
{
public:
    // Keeps a reference, so the generator must outlive this object. Times, picks and the test's
    // other draws all advance the same sequence, and adding or removing one draw changes
    // everything after it.
    TimeSource(std::mt19937_64& random, int kind) : m_random(random), m_kind(kind) {}

    avTime Next()
    {
        switch (m_kind)
        {
        case 0: // dense small times: touching, nested, one-tick spans, negatives
            return Uniform(-8, 40);
        case 1:
            return Pick(8) == 0 ? kOpen : Uniform(0, 1000);
        case 2: // around the open end
            return Pick(6) == 0 ? Uniform(-3, 3) : kOpen + Uniform(-20, 20);
        case 3: // the limits of avTime
            return Extreme();
        default: // mostly small, now and then extreme
            return Pick(5) == 0 ? Extreme() : Uniform(-50, 200);
        }
    }

    // Both limits are included, and low must not be greater than high.
    avTime Uniform(avTime low, avTime high)
    {
        return std::uniform_int_distribution<avTime>(low, high)(m_random);
    }
    // Gives 0 to count - 1. The count must be at least 1, since 0 would ask for the range from 0
    // to -1.
    size_t Pick(size_t count) { return static_cast<size_t>(Uniform(0, avTime(count) - 1)); }

private:
    avTime Extreme()
    {
        static const avTime values[] = {kMin,      kMin + 1, kMin + 2, kMin / 2, -2,
                                        -1,        0,        1,        2,        kOpen,
                                        kOpen + 1, kMax / 2, kMax - 2, kMax - 1, kMax};
        // One draw in four is any 64-bit value. The rest come from the table, and a third of those
        // move by up to one tick, with a clamped sum because the table holds both limits of
        // avTime.
        if (Pick(4) == 0)
            return static_cast<avTime>(m_random());
        const avTime value = values[Pick(std::size(values))];
        return Pick(3) == 0 ? CutControllerOracle::Add(value, Uniform(-1, 1)) : value;
    }

    std::mt19937_64& m_random;
    int m_kind;
};

// The sum is clamped because callers pass boundaries that may already be kMax or kMin, where a
// plain addition would overflow.
avTime Nudge(avTime t, int by)
{
    return CutControllerOracle::Add(t, by);
}

// Every lookup and mapping of the library against the oracle, at times around every boundary
// and every result position. Lookups that fail are checked now and then only: building the
// exception's call stack is slow.
::testing::AssertionResult SameLookups(const SettingsFilterCutController& cut,
                                       const CutControllerOracle& oracle, TimeSource& times,
                                       bool checkFailures)
{
    std::vector<avTime> sources{0, -1, 1, kOpen, kMin, kMax, times.Next(), times.Next()};
    std::vector<avTime> results{0, -1, 1, kMin, kMax, times.Next(), times.Next()};
    for (const Interval& i : oracle.list)
        for (const int by : {-1, 0, 1})
        {
            // One tick on either side of each boundary catches a wrong choice between inclusive
            // and exclusive ends.
            sources.push_back(Nudge(i.begin, by));
            sources.push_back(Nudge(i.end, by));
            // The boundaries as result positions, which is where the mapping back changes from one
            // interval to the next or finds nothing.
            results.push_back(Nudge(CutControllerOracle::Sub(i.begin, i.offset), by));
            results.push_back(Nudge(CutControllerOracle::Sub(i.end, i.offset), by));
        }
    for (const avTime t : sources)
    {
        // The oracle is asked first because it returns nothing where the library throws. Such
        // times skip the remaining lookups, which would throw as well.
        const std::optional<int> index = oracle.GetIntervalIndex(t);
        if (!index)
        {
            if (checkFailures && !ThrowsLogic([&] { cut.GetIntervalIndex(t); }, kNotFound))
                return ::testing::AssertionFailure() << "no failure for " << t;
            continue;
        }
        const Interval& i = oracle.list[static_cast<size_t>(*index)];
        // The oracle's mapping can be dereferenced here, because it has a value whenever the index
        // lookup has one.
        if (cut.GetIntervalIndex(t) != *index || cut.IsPointDeleted(t) != i.deleted ||
            cut.Source2Result(t) != *oracle.Source2Result(t) ||
            cut.GetIntervalLength(t) != CutControllerOracle::Sub(i.end, i.begin) ||
            cut.GetIntervalBeginTime(t) != i.begin || cut.GetIntervalEndTime(t) != i.end)
            return ::testing::AssertionFailure()
                   << "lookup of " << t << ": index " << cut.GetIntervalIndex(t) << " vs " << *index
                   << ", Source2Result " << cut.Source2Result(t) << " vs "
                   << *oracle.Source2Result(t);
    }
    for (const avTime t : results)
        if (cut.Result2Source(t) != oracle.Result2Source(t))
            return ::testing::AssertionFailure()
                   << "Result2Source(" << t << ") " << cut.Result2Source(t) << " vs "
                   << oracle.Result2Source(t);
    // Includes a negative duration, which must count as nothing kept or as 0, and the open end
    // used as a real stream length.
    for (const avTime d : {avTime(0), avTime(100), kOpen, kMax, kMin, times.Next()})
        if (cut.GetOverallDuration(d) != oracle.GetOverallDuration(d))
            return ::testing::AssertionFailure() << "GetOverallDuration(" << d << ")";
    if (cut.IsEnabled() != oracle.IsEnabled())
        return ::testing::AssertionFailure() << "IsEnabled";
    return ::testing::AssertionSuccess();
}

TEST(CutController, MatchesTheNaiveRebuildOnRandomMarks)
{
    std::mt19937_64 random(20261222);
    for (int sequence = 0; sequence < 20000; ++sequence)
    {
        // The remainder walks through the five kinds of times, so each kind gets 4000 of the
        // sequences.
        TimeSource times(random, sequence % 5);
        SettingsFilterCutController cut;
        CutControllerOracle oracle;
        std::ostringstream log;
        const size_t steps = 1 + times.Pick(24);
        for (size_t step = 0; step < steps; ++step)
        {
            const size_t what = times.Pick(100);
            // Out of 100 steps about 75 add a mark, 13 trim, 9 rebuild and 3 reset. Resets are
            // rare so that lists have time to grow.
            if (what < 75)
            {
                avTime begin = times.Next();
                avTime end = times.Pick(10) == 0 ? begin : times.Next();
                // Two in three reversed marks are put in order. The others stay reversed, since
                // such marks are accepted and still add their boundaries.
                if (times.Pick(3) != 0 && begin > end)
                    std::swap(begin, end);
                const bool deleted = times.Pick(2) == 0;
                // The offset is random in order to show that it has no effect: the rebuild
                // computes all offsets anew.
                const avTime offset = times.Next();
                log << "AddInterval(" << begin << ", " << end << ", " << offset << ", " << deleted
                    << ")\n";
                cut.AddInterval(begin, end, offset, deleted);
                oracle.AddInterval(begin, end, offset, deleted);
            }
            else if (what < 88)
            {
                const avTime duration = times.Pick(2) ? times.Next() : times.Uniform(0, 2000);
                // The limit may be negative. No duration is that small, so the trimming then
                // deletes all kept intervals that have time inside the stream.
                const avTime maxDuration = times.Pick(3) ? times.Uniform(-5, 500) : times.Next();
                log << "CutToDuration(" << maxDuration << ", " << duration << ")\n";
                cut.CutToDuration(maxDuration, duration);
                oracle.CutToDuration(maxDuration, duration);
            }
            else if (what < 97)
            {
                log << "UpdateOptimizedList()\n";
                // A rebuild without a new mark is a step of its own, because one-tick spans at
                // negative times can change their flag in it.
                cut.UpdateOptimizedList();
                oracle.UpdateOptimizedList();
            }
            else
            {
                log << "Reset()\n";
                cut.Reset();
                oracle.Reset();
            }
            const std::string expected = Describe(oracle.list);
            const std::string got = Describe(cut.GetIntervalList());
            ASSERT_EQ(got, expected) << "sequence " << sequence << ":\n" << log.str();
            // The list is compared after each step, but the slower lookups only after the last
            // step and after about one in four of the others. Expected failures are checked at the
            // end of each 64th sequence.
            const bool lookAll = step + 1 == steps || times.Pick(4) == 0;
            if (lookAll)
            {
                ASSERT_TRUE(
                    SameLookups(cut, oracle, times, sequence % 64 == 0 && step + 1 == steps))
                    << "sequence " << sequence << ":\n"
                    << log.str() << Describe(oracle.list);
            }
        }
    }
}

// Long lists: the mark lands far from the list's end and from the negative one-tick intervals,
// so the searches gallop a long way and several windows are rebuilt at once.
TEST(CutController, MatchesTheNaiveRebuildOnLongLists)
{
    std::mt19937_64 random(5);
    for (int sequence = 0; sequence < 12; ++sequence)
    {
        TimeSource times(random, 4);
        SettingsFilterCutController cut;
        CutControllerOracle oracle;
        // Odd sequences start from a stream that is wholly kept, even ones from the default, so
        // marks land on both kinds of ground.
        if (sequence % 2)
        {
            cut.AddInterval(0, kOpen, 0, false);
            oracle.AddInterval(0, kOpen, 0, false);
        }
        for (int step = 0; step < 300; ++step)
        {
            const avTime begin = times.Pick(20) == 0 ? times.Next() : times.Uniform(-60, 6000);
            // One mark in four is a single tick long. The others run from -5 to 25 ticks, which
            // also gives reversed and empty ones.
            const avTime end =
                CutControllerOracle::Add(begin, times.Pick(4) == 0 ? 1 : times.Uniform(-5, 25));
            const bool deleted = times.Pick(3) != 0;
            cut.AddInterval(begin, end, 0, deleted);
            oracle.AddInterval(begin, end, 0, deleted);
            if (step % 25 == 0)
            {
                cut.UpdateOptimizedList();
                oracle.UpdateOptimizedList();
            }
            ASSERT_EQ(Describe(cut.GetIntervalList()), Describe(oracle.list))
                << "sequence " << sequence << " step " << step;
        }
        ASSERT_TRUE(SameLookups(cut, oracle, times, false));
        // Trims a list of many short intervals, so that the loop may have to delete several whole
        // ones before it splits the last.
        cut.CutToDuration(500, 5000);
        oracle.CutToDuration(500, 5000);
        ASSERT_EQ(Describe(cut.GetIntervalList()), Describe(oracle.list));
        ASSERT_TRUE(SameLookups(cut, oracle, times, false));
    }
}

// The longest run of one-tick intervals at negative times in a list.
size_t LongestNegativeTickRun(const std::deque<Interval>& list)
{
    size_t longest = 0;
    size_t run = 0;
    for (const Interval& i : list)
    {
        run = i.begin < 0 && i.end == i.begin + 1 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Marks at negative times, where a one-tick span takes the flag at its end and so changes at
// every rebuild: runs of one-tick intervals, one-tick, empty and reversed marks beside them,
// marks across 0, on lists short and long, read after every mark or after a few.
TEST(CutController, MatchesTheNaiveRebuildAtNegativeTimes)
{
    std::mt19937_64 random(20270102);
    size_t longestRun = 0;
    for (int sequence = 0; sequence < 400; ++sequence)
    {
        // Mostly short sequences on a few ticks, where runs form; then long lists.
        const bool dense = sequence < 388;
        TimeSource times(random, 0);
        SettingsFilterCutController cut;
        CutControllerOracle oracle;
        std::ostringstream log;
        if (sequence % 2)
        {
            cut.AddInterval(0, kOpen, 0, false);
            oracle.AddInterval(0, kOpen, 0, false);
            log << "AddInterval(0, open, 0, 0)\n";
        }
        const avTime span = dense ? 12 : 1500;
        for (int step = 0; step < (dense ? 16 : 150); ++step)
        {
            const avTime begin = times.Uniform(-span, 3);
            avTime end = begin;
            switch (times.Pick(6))
            {
            case 0:
            case 1:
                end = begin + 1;
                break;
            case 2: // a boundary only
                break;
            case 3:
                end = begin - times.Uniform(1, 3);
                break;
            case 4:
                end = begin + times.Uniform(2, 6);
                break;
            default:
                end = times.Uniform(-span, span / 8);
                break;
            }
            const bool deleted = times.Pick(2) == 0;
            log << "AddInterval(" << begin << ", " << end << ", 0, " << deleted << ")\n";
            cut.AddInterval(begin, end, 0, deleted);
            oracle.AddInterval(begin, end, 0, deleted);
            if (times.Pick(8) == 0)
            {
                log << "UpdateOptimizedList()\n";
                cut.UpdateOptimizedList();
                oracle.UpdateOptimizedList();
            }
            longestRun = std::max(longestRun, LongestNegativeTickRun(oracle.list));
            if (times.Pick(2) != 0)
                continue;
            ASSERT_EQ(Describe(cut.GetIntervalList()), Describe(oracle.list))
                << "sequence " << sequence << ":\n"
                << log.str();
        }
        ASSERT_EQ(Describe(cut.GetIntervalList()), Describe(oracle.list))
            << "sequence " << sequence << ":\n"
            << log.str();
        ASSERT_TRUE(SameLookups(cut, oracle, times, sequence % 32 == 0))
            << "sequence " << sequence << ":\n"
            << log.str() << Describe(oracle.list);
    }
    // The marks made runs of one-tick intervals, not only single ones.
    EXPECT_GE(longestRun, 2u);

    // Marks that leave runs of three and four one-tick intervals, compared after each mark and
    // after rebuilds without one, as the run shrinks (from one end where it starts the list).
    struct Step
    {
        avTime begin;
        avTime end;
        bool deleted;
    };
    const std::vector<std::vector<Step>> runs{
        {{1, 2, 1}, {-5, -6, 0}, {-5, -3, 1}, {-7, -7, 1}, {-3, -3, 0}, {-6, -5, 0}, {-5, -4, 0}},
        {{0, kOpen, 0},
         {-6, -5, 1},
         {1, 1, 0},
         {-8, -6, 1},
         {-4, -6, 1},
         {-2, -6, 1},
         {-10, -8, 0},
         {-11, -9, 1},
         {-8, -7, 0}}};
    for (const std::vector<Step>& steps : runs)
    {
        SettingsFilterCutController cut;
        CutControllerOracle oracle;
        for (const Step& step : steps)
        {
            cut.AddInterval(step.begin, step.end, 0, step.deleted);
            oracle.AddInterval(step.begin, step.end, 0, step.deleted);
            ASSERT_EQ(Describe(cut.GetIntervalList()), Describe(oracle.list));
        }
        EXPECT_GE(LongestNegativeTickRun(oracle.list), 3u);
        for (int rebuild = 0; rebuild < 4; ++rebuild)
        {
            cut.UpdateOptimizedList();
            oracle.UpdateOptimizedList();
            ASSERT_EQ(Describe(cut.GetIntervalList()), Describe(oracle.list));
        }
        EXPECT_EQ(LongestNegativeTickRun(oracle.list), 0u);
    }
}

// Marks added with no read in between wait and are added together on the next read. Batches of
// every size, then a read through one of the doors that add them, against the naive version.
TEST(CutController, MarksAddedTogetherMatchTheNaiveRebuild)
{
    std::mt19937_64 random(20261224);
    for (int sequence = 0; sequence < 3000; ++sequence)
    {
        TimeSource times(random, sequence % 5);
        SettingsFilterCutController cut;
        CutControllerOracle oracle;
        std::ostringstream log;
        if (times.Pick(2) == 0)
        {
            cut.AddInterval(0, kOpen, 0, false);
            oracle.AddInterval(0, kOpen, 0, false);
            log << "AddInterval(0, open, 0, 0)\n";
        }
        const size_t batches = 1 + times.Pick(4);
        for (size_t batch = 0; batch < batches; ++batch)
        {
            // Usually 1 to 12 marks, and in one batch out of four up to 150, so that both small
            // and large groups are waiting at the read.
            const size_t marks = 1 + times.Pick(times.Pick(4) == 0 ? 150 : 12);
            for (size_t i = 0; i < marks; ++i)
            {
                avTime begin = times.Next();
                avTime end = times.Pick(10) == 0 ? begin : times.Next();
                if (times.Pick(3) != 0 && begin > end)
                    std::swap(begin, end);
                const bool deleted = times.Pick(2) == 0;
                log << "AddInterval(" << begin << ", " << end << ", 0, " << deleted << ")\n";
                // Nothing reads the controller inside this loop, so its marks pile up, while the
                // oracle rebuilds after each one. A read added here would defeat the test.
                cut.AddInterval(begin, end, 0, deleted);
                oracle.AddInterval(begin, end, 0, deleted);
            }
            // Each door is another call that has to add the waiting marks before it does its own
            // work, so one that forgot to would show a stale list.
            const size_t door = times.Pick(5);
            log << "read " << door << "\n";
            switch (door)
            {
            case 0:
                ASSERT_EQ(Describe(cut.GetIntervalList()), Describe(oracle.list))
                    << "sequence " << sequence << ":\n"
                    << log.str();
                break;
            case 1:
                ASSERT_TRUE(SameLookups(cut, oracle, times, false))
                    << "sequence " << sequence << ":\n"
                    << log.str() << Describe(oracle.list);
                break;
            case 2:
            {
                // A copy adds the waiting marks of its source first, as a read does.
                const SettingsFilterCutController copy = cut;
                ASSERT_EQ(Describe(copy.GetIntervalList()), Describe(oracle.list))
                    << "sequence " << sequence << ":\n"
                    << log.str();
                ASSERT_TRUE(copy == cut);
                break;
            }
            case 3:
            {
                const avTime duration = times.Uniform(0, 2000);
                const avTime maxDuration = times.Uniform(-5, 500);
                log << "CutToDuration(" << maxDuration << ", " << duration << ")\n";
                // The marks must be in the list before the duration is measured, or the excess
                // would be computed from the old intervals.
                cut.CutToDuration(maxDuration, duration);
                oracle.CutToDuration(maxDuration, duration);
                break;
            }
            default:
                log << "UpdateOptimizedList()\n";
                cut.UpdateOptimizedList();
                oracle.UpdateOptimizedList();
                break;
            }
        }
        // The last two doors compare nothing themselves, so their outcome is checked here.
        ASSERT_EQ(Describe(cut.GetIntervalList()), Describe(oracle.list))
            << "sequence " << sequence << ":\n"
            << log.str();
        ASSERT_TRUE(SameLookups(cut, oracle, times, sequence % 64 == 0))
            << "sequence " << sequence << ":\n"
            << log.str() << Describe(oracle.list);
    }
}

// Long lists built in batches of every size (some added one by one into the tree, some painted
// over the whole list, some added as the batch grows) agree with the same marks read back one
// at a time.
TEST(CutController, LongListsBuiltInBatchesAgree)
{
    std::mt19937_64 random(7);
    SettingsFilterCutController batched;
    SettingsFilterCutController stepwise;
    batched.AddInterval(0, kOpen, 0, false);
    stepwise.AddInterval(0, kOpen, 0, false);
    // The sizes go up and down so that small batches also meet a list that is already long.
    for (const size_t batch : {3000, 1, 5, 40, 200, 2, 700, 3000, 9})
    {
        for (size_t i = 0; i < batch; ++i)
        {
            const avTime begin = static_cast<avTime>(random() % 4000000);
            // The length runs from -100 to 2899, so a few marks are reversed or empty.
            const avTime end = begin + static_cast<avTime>(random() % 3000) - 100;
            const bool deleted = random() % 3 != 0;
            batched.AddInterval(begin, end, 0, deleted);
            stepwise.AddInterval(begin, end, 0, deleted);
            // The answer is not used. The call is a read, which forces the mark just added into
            // the list, so this object never has more than one waiting.
            stepwise.IsEnabled();
        }
        ASSERT_EQ(Describe(batched.GetIntervalList()), Describe(stepwise.GetIntervalList()))
            << "after a batch of " << batch;
    }
    ASSERT_GT(batched.GetIntervalList().size(), 2000u);
    // Reset drops marks still waiting.
    batched.AddInterval(5, 10, 0, false);
    batched.Reset();
    EXPECT_EQ(batched, SettingsFilterCutController());
}

// A controller configured once and then read by several threads at once, as hosts hand it to
// their reader threads: the first reads add thousands of waiting marks, copy the list out and
// fill the index cache while the other threads read too. Every thread sees what one thread
// reading alone sees. Run under ThreadSanitizer, this also shows that the reads do not race.
// A lookup that misses the thread's cached interval searches the tree while the list is fresh
// from a change, and a flat copy of the list once it has been searched often: both find the same
// intervals and fail at the same times. The edges (before the first begin, the last end, the
// limits of time, the result's end) are looked up first in a fresh state, again after many
// searches, and again after each change; once with a deleted total that saturates.
TEST(CutController, FreshAndOftenSearchedListsAgreeAtTheEdges)
{
    std::mt19937_64 random(23);
    for (const bool saturated : {false, true})
    {
        SettingsFilterCutController cut;
        CutControllerOracle oracle;
        const auto add = [&](avTime begin, avTime end, bool deleted)
        {
            cut.AddInterval(begin, end, 0, deleted);
            oracle.AddInterval(begin, end, 0, deleted);
        };
        add(100, 200000, false);
        if (saturated)
            add(kMin, 100, true);
        for (int i = 0; i < 1000; ++i)
        {
            const avTime begin = 100 + static_cast<avTime>(random() % 199000);
            add(begin, begin + 1 + static_cast<avTime>(random() % 90), random() % 3 != 0);
        }
        const auto edges = [&](const char* when) -> ::testing::AssertionResult
        {
            const Interval& first = oracle.list.front();
            const Interval& last = oracle.list.back();
            const avTime resultEnd = CutControllerOracle::Sub(last.end, last.offset);
            const Interval& middle = oracle.list[oracle.list.size() / 2];
            for (const avTime t :
                 {kMin, avTime(-1), avTime(0), avTime(99), avTime(100), avTime(101), middle.begin,
                  middle.end, CutControllerOracle::Sub(last.end, 1), last.end,
                  CutControllerOracle::Add(last.end, 1), kMax})
            {
                const std::optional<int> index = oracle.GetIntervalIndex(t);
                if (!index)
                {
                    if (!ThrowsLogic([&] { cut.GetIntervalIndex(t); }, kNotFound) ||
                        !ThrowsLogic([&] { cut.Source2Result(t); }, kNotFound))
                        return ::testing::AssertionFailure()
                               << when << ": no failure for " << t << " in " << first.begin
                               << " to " << last.end;
                }
                else if (cut.GetIntervalIndex(t) != *index ||
                         cut.Source2Result(t) != *oracle.Source2Result(t))
                    return ::testing::AssertionFailure() << when << ": lookup of " << t;
            }
            for (const avTime t : {kMin, avTime(-1), avTime(0), avTime(1), avTime(99), avTime(100),
                                   CutControllerOracle::Sub(middle.begin, middle.offset),
                                   CutControllerOracle::Sub(middle.end, middle.offset),
                                   CutControllerOracle::Sub(resultEnd, 1), resultEnd,
                                   CutControllerOracle::Add(resultEnd, 1), kMax})
                if (cut.Result2Source(t) != oracle.Result2Source(t))
                    return ::testing::AssertionFailure()
                           << when << ": Result2Source(" << t << ") " << cut.Result2Source(t)
                           << " vs " << oracle.Result2Source(t);
            return ::testing::AssertionSuccess();
        };
        // Many lookups at random times, more than any list is searched before it is copied.
        const auto often = [&]() -> ::testing::AssertionResult
        {
            const avTime last = oracle.list.back().end;
            for (size_t i = 0; i < 2 * oracle.list.size(); ++i)
            {
                const avTime t = static_cast<avTime>(random() % static_cast<uint64_t>(last));
                const avTime r = static_cast<avTime>(random() % static_cast<uint64_t>(last));
                const std::optional<int> index = oracle.GetIntervalIndex(t);
                if (!index)
                    continue;
                if (cut.GetIntervalIndex(t) != *index ||
                    cut.Source2Result(t) != *oracle.Source2Result(t) ||
                    cut.Result2Source(r) != oracle.Result2Source(r))
                    return ::testing::AssertionFailure() << "at " << t << " or " << r;
            }
            return ::testing::AssertionSuccess();
        };
        for (int change = 0; change < 3; ++change)
        {
            ASSERT_TRUE(edges("fresh")) << "saturated " << saturated << ", change " << change;
            ASSERT_TRUE(often()) << "saturated " << saturated << ", change " << change;
            ASSERT_TRUE(edges("searched often"))
                << "saturated " << saturated << ", change " << change;
            const avTime begin = 100 + static_cast<avTime>(random() % 199000);
            add(begin, begin + 50, change % 2 == 0);
            ASSERT_EQ(Describe(cut.GetIntervalList()), Describe(oracle.list));
        }
    }
}

TEST(CutController, ConcurrentReadsOfOneController)
{
    const auto configure = [](SettingsFilterCutController& cut)
    {
        std::mt19937_64 random(11);
        cut.AddInterval(0, kOpen, 0, false);
        for (int i = 0; i < 5000; ++i)
        {
            // Some marks before 0, so that waiting marks go both ways into the list.
            const avTime begin = static_cast<avTime>(random() % 2000000) - 100000;
            cut.AddInterval(begin, begin + static_cast<avTime>(random() % 900), 0,
                            random() % 4 != 0);
        }
    };
    // What one thread reading alone sees, at a time inside each interval and at as many result
    // times.
    SettingsFilterCutController alone;
    configure(alone);
    const std::deque<Interval> list = alone.GetIntervalList();
    const avTime resultEnd = alone.Source2Result(2000000);
    struct Seen
    {
        avTime t;
        int index;
        bool deleted;
        avTime result;
        avTime resultTime;
        avTime source;
    };
    std::vector<Seen> seen;
    for (size_t k = 0; k < list.size(); ++k)
    {
        Seen s;
        s.t = list[k].begin + (list[k].end - list[k].begin) / 2;
        s.index = alone.GetIntervalIndex(s.t);
        s.deleted = alone.IsPointDeleted(s.t);
        s.result = alone.Source2Result(s.t);
        s.resultTime = resultEnd * static_cast<avTime>(k) / static_cast<avTime>(list.size());
        s.source = alone.Result2Source(s.resultTime);
        seen.push_back(s);
    }
    const avTime duration = alone.GetOverallDuration(2000000);

    for (const bool lookupsFirst : {true, false})
    {
        SettingsFilterCutController shared;
        configure(shared);
        constexpr int kReaders = 8;
        std::atomic<int> ready{0};
        std::vector<std::string> failures(kReaders);
        std::vector<std::thread> readers;
        for (int r = 0; r < kReaders; ++r)
            readers.emplace_back(
                [&, r]
                {
                    std::string& failure = failures[static_cast<size_t>(r)];
                    const SettingsFilterCutController& cut = shared;
                    ready.fetch_add(1);
                    while (ready.load() < kReaders)
                        std::this_thread::yield();
                    // Each reader walks the list from its own place, in time order, so that
                    // the cached lookups both hit and miss.
                    for (size_t k = 0; k < list.size() && failure.empty(); ++k)
                    {
                        const size_t i =
                            (k + static_cast<size_t>(r) * list.size() / kReaders) % list.size();
                        const Seen& s = seen[i];
                        if ((lookupsFirst || k > 0) && (cut.GetIntervalIndex(s.t) != s.index ||
                                                        cut.IsPointDeleted(s.t) != s.deleted))
                            failure = "lookup of " + std::to_string(s.t);
                        const Interval& byIndex = cut.GetOptInterval(static_cast<int>(i));
                        if (byIndex.begin != list[i].begin || byIndex.offset != list[i].offset)
                            failure = "interval " + std::to_string(i);
                        if (cut.Source2Result(s.t) != s.result)
                            failure = "Source2Result(" + std::to_string(s.t) + ")";
                        if (cut.Result2Source(s.resultTime) != s.source)
                            failure = "Result2Source(" + std::to_string(s.resultTime) + ")";
                        if (k % 1000 == static_cast<size_t>(r))
                        {
                            if (Describe(cut.GetIntervalList()) != Describe(list))
                                failure = "list";
                            const SettingsFilterCutController copy(cut);
                            if (!(cut == copy) ||
                                Describe(copy.GetIntervalList()) != Describe(list))
                                failure = "copy";
                            if (cut.GetOverallDuration(2000000) != duration)
                                failure = "duration";
                        }
                    }
                });
        for (std::thread& reader : readers)
            reader.join();
        for (int r = 0; r < kReaders; ++r)
            EXPECT_EQ(failures[static_cast<size_t>(r)], "") << "reader " << r;
    }
}

// Readers that ask for the whole list at once after each change: one of them rewrites the copy
// made before the change (whose memory is reused), the others make their own, and every one
// sees the list as it is now. Marks early and late in the list change its head, its tail or
// both, and grow or shrink it; under ThreadSanitizer this also shows that the copies are handed
// over without a race.
TEST(CutController, ListsReadTogetherAfterEachChange)
{
    SettingsFilterCutController cut;
    CutControllerOracle oracle;
    cut.AddInterval(0, kOpen, 0, false);
    oracle.AddInterval(0, kOpen, 0, false);
    std::mt19937_64 random(5);
    for (int i = 0; i < 300; ++i)
    {
        const avTime begin = static_cast<avTime>(random() % 100000);
        const avTime end = begin + 1 + static_cast<avTime>(random() % (i % 50 == 49 ? 60000 : 900));
        const bool deleted = random() % 3 != 0;
        cut.AddInterval(begin, end, 0, deleted);
        oracle.AddInterval(begin, end, 0, deleted);
        if (i % 30 != 0 && i % 7 != 0)
            continue; // several changes between reads, too
        const std::string expected = Describe(oracle.list);
        constexpr int kReaders = 4;
        std::vector<std::string> seen(kReaders);
        std::vector<std::thread> readers;
        for (int r = 0; r < kReaders; ++r)
            readers.emplace_back(
                [&cut, &seen, r]
                {
                    const SettingsFilterCutController& shared = cut;
                    seen[static_cast<size_t>(r)] = Describe(shared.GetIntervalList());
                });
        for (std::thread& reader : readers)
            reader.join();
        for (int r = 0; r < kReaders; ++r)
            ASSERT_EQ(seen[static_cast<size_t>(r)], expected)
                << "reader " << r << " after mark " << i;
    }
}

// A thread-local object's destructor may change a cut list after the thread's own scratch lists
// are gone.
TEST(CutController, ChangesWhileItsThreadEnds)
{
    // Its destructor runs while the thread ends and changes a list that belongs to the outer
    // scope.
    struct Changer
    {
        SettingsFilterCutController* cut = nullptr;
        ~Changer()
        {
            cut->AddInterval(-5, 3, 0, true);
            // The read makes the waiting mark go into the list here, inside the destructor, and
            // not later on the main thread.
            cut->IsEnabled();
        }
    };
    SettingsFilterCutController cut;
    std::thread(
        [&cut]
        {
            // Thread-local objects are destroyed in the reverse order of their construction, so
            // this one must be declared before the first use of the controller on this thread.
            thread_local Changer changer;
            changer.cut = &cut;
            // The scratch lists come after the changer, so they go before it.
            cut.AddInterval(-10, 10, 0, false);
            cut.IsEnabled();
        })
        .join();
    // Joining waits for the thread's local objects to be destroyed, so the destructor's mark is in
    // the list by now. The expected list keeps [-10, -5) and [3, 10), with the deleted [-5, 3)
    // between them giving the second an offset of 8.
    CutControllerOracle oracle;
    oracle.AddInterval(-10, 10, 0, false);
    oracle.AddInterval(-5, 3, 0, true);
    EXPECT_EQ(Describe(cut.GetIntervalList()), Describe(oracle.list));
}

} // namespace
