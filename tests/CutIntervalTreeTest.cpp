// The cut controller's interval tree against a plain vector: random replacements of every size
// on lists long enough for several levels of inner nodes, checked through every way of reading
// the tree.

#include <Proc/Settings/CutIntervalTree.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Korvel::avTime;
using Korvel::Proc::CutIntervalTree;
using Item = CutIntervalTree::Item;

// Runs the same random edits on the interval tree and on a plain vector, and fails at the first
// reading that differs. Pieces makes contiguous intervals, the tests pass them to Assign or
// Replace and repeat the edit on the vector with erase and insert, then Same reads the tree back
// by walk, index, source time and result position. Offsets recomputes the deleted time before each
// interval from scratch, so the expected values owe nothing to the tree. One generator with a
// fixed seed runs through each test, including the draws inside Same, so adding or moving a draw
// changes all the edits after it.
constexpr avTime kMax = std::numeric_limits<avTime>::max();

// Bounds the top only. Intervals here end after they begin, so the lengths and sums passed in are
// not negative and need no lower bound.
avTime Clamp(__int128 value)
{
    return value > kMax ? kMax : static_cast<avTime>(value);
}

// The offsets of a list, summed naively (saturating).
std::vector<avTime> Offsets(const std::vector<Item>& items)
{
    std::vector<avTime> offsets;
    // 128 bits wide, because each addend may already be as large as kMax and the running sum must
    // not overflow before it is clamped.
    __int128 sum = 0;
    for (const Item& item : items)
    {
        // Pushed before the item's own length is added, so an offset counts the deleted time
        // before the item. Deleted 0 to 10, kept 10 to 30, deleted 30 to 35 give offsets 0, 10,
        // 10; the last 5 show up in the total alone.
        offsets.push_back(Clamp(sum));
        if (item.deleted)
            sum += Clamp(static_cast<__int128>(item.end) - item.begin);
    }
    return offsets;
}

::testing::AssertionResult Same(const CutIntervalTree& tree, const std::vector<Item>& model,
                                std::mt19937_64& random)
{
    // Compared first, because the index and time checks below pick their positions from the
    // model's size.
    if (tree.Size() != model.size())
        return ::testing::AssertionFailure() << "size " << tree.Size() << " vs " << model.size();
    const std::vector<avTime> offsets = Offsets(model);
    // In order.
    size_t i = 0;
    for (CutIntervalTree::Cursor at = tree.First(); tree.Valid(at); tree.Next(at), ++i)
    {
        const CutIntervalTree::Found found = tree.Get(at);
        // The bound on i comes first, so a tree that walks too far is reported instead of reading
        // past the end of the model.
        if (i >= model.size() || found.index != i || found.begin != model[i].begin ||
            found.end != model[i].end || found.deleted != model[i].deleted ||
            found.offset != offsets[i])
            return ::testing::AssertionFailure() << "walk differs at " << i;
    }
    // Catches the walk that ends early, which the loop itself cannot notice.
    if (i != model.size())
        return ::testing::AssertionFailure() << "walk ended at " << i;
    // The last offset leaves out the last interval's own length, so that is added when the
    // interval is deleted. The sum is clamped once more, as two clamped values can exceed kMax
    // together.
    const avTime total =
        model.empty()
            ? 0
            : Clamp(static_cast<__int128>(offsets.back()) +
                    (model.back().deleted
                         ? Clamp(static_cast<__int128>(model.back().end) - model.back().begin)
                         : 0));
    if (tree.TotalDeleted() != total)
        return ::testing::AssertionFailure() << "total " << tree.TotalDeleted() << " vs " << total;
    // An empty list has been checked in full by now; going on would take a remainder by zero and
    // read the front of an empty vector.
    if (model.empty())
        return ::testing::AssertionSuccess();

    // By index, and backwards from there.
    for (int k = 0; k < 20; ++k)
    {
        size_t index = random() % model.size();
        CutIntervalTree::Cursor at = tree.CursorAt(index);
        // The index is lowered only after Previous has succeeded, because the break below skips
        // the decrement; at index 0 it therefore does not wrap.
        for (int back = 0; back < 40 && tree.Valid(at); ++back, --index)
        {
            const CutIntervalTree::Found found = tree.Get(at);
            if (found.index != index || found.begin != model[index].begin ||
                found.offset != offsets[index])
                return ::testing::AssertionFailure() << "by index " << index;
            if (!tree.Previous(at))
            {
                if (index != 0)
                    return ::testing::AssertionFailure() << "Previous stopped at " << index;
                break;
            }
        }
    }
    // By time and by result position.
    const avTime low = model.front().begin;
    const avTime high = model.back().end;
    // Once the total reaches kMax the offsets no longer tell true lengths, so begin minus offset
    // means nothing and the expected result positions are not built.
    const bool saturated = total == kMax;
    std::vector<avTime> results;
    for (size_t j = 0; j < model.size() && !saturated; ++j)
        results.push_back(model[j].begin - offsets[j]);
    for (int k = 0; k < 60; ++k)
    {
        // Unsigned, so that lists reaching the limits of avTime wrap instead of overflowing.
        const uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 10;
        // Reaches a little past both ends: for a list from 0 to 100 the span is 110 and t runs
        // from -5 to 104. With the limits used in DeletedLengthsSaturate the span wraps to 9, and
        // t falls between kMax - 4 and three above the minimum. A span that wraps to 0 is replaced
        // by 1 to keep the remainder defined.
        const avTime t =
            static_cast<avTime>(static_cast<uint64_t>(low) - 5 + random() % (span ? span : 1));
        const auto after = std::upper_bound(model.begin(), model.end(), t,
                                            [](avTime x, const Item& y) { return x < y.begin; });
        // One before the first interval that begins after t. It is -1 when t lies before the list,
        // where the tree must give an invalid cursor; a t past the end still finds the last
        // interval.
        const std::ptrdiff_t expected = (after - model.begin()) - 1;
        const CutIntervalTree::Cursor at = tree.LastBeginAtOrBefore(t);
        if (expected < 0 ? tree.Valid(at)
                         : !tree.Valid(at) || at.index != static_cast<size_t>(expected) ||
                               tree.Get(at).offset != offsets[static_cast<size_t>(expected)])
            return ::testing::AssertionFailure() << "LastBeginAtOrBefore(" << t << ")";

        // Half of the draws are moved back by half the deleted time, since result positions lie
        // earlier than source times by up to that total.
        const avTime r = static_cast<avTime>(static_cast<uint64_t>(t) -
                                             static_cast<uint64_t>(random() % 2 ? 0 : total / 2));
        std::ptrdiff_t lastResult = -1;
        if (!saturated) // result positions never decrease: the last one at most r
            lastResult =
                (std::upper_bound(results.begin(), results.end(), r) - results.begin()) - 1;
        const CutIntervalTree::Cursor result = tree.LastResultAtOrBefore(r);
        if (saturated)
        {
            if (tree.Valid(result))
                return ::testing::AssertionFailure() << "a result search despite saturation";
        }
        else if (lastResult < 0
                     ? tree.Valid(result)
                     : !tree.Valid(result) || result.index != static_cast<size_t>(lastResult) ||
                           tree.Get(result).offset != offsets[static_cast<size_t>(lastResult)])
            return ::testing::AssertionFailure() << "LastResultAtOrBefore(" << r << ")";
    }
    return ::testing::AssertionSuccess();
}

// `count` contiguous intervals covering [begin, end), cut at random places, random flags.
std::vector<Item> Pieces(avTime begin, avTime end, size_t count, std::mt19937_64& random)
{
    // A range of length L has L - 1 distinct inner cut points and so at most L pieces; asking for
    // more would keep the loop below from ending. A range of length 1 gets a count of 1 and never
    // enters the loop, where the remainder would be by zero. The range must not be empty.
    count = std::min<size_t>(count, static_cast<size_t>(end - begin));
    std::vector<avTime> cuts{begin, end};
    while (cuts.size() < count + 1)
    {
        // Draws as many cuts as are missing, from begin + 1 to end - 1. Duplicates are then
        // removed, which may leave too few, so the outer loop tries again.
        for (size_t i = cuts.size(); i < count + 1; ++i)
            cuts.push_back(begin + 1 +
                           static_cast<avTime>(random() % static_cast<uint64_t>(end - begin - 1)));
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    }
    std::vector<Item> items;
    // Neighbouring cuts share a value, so each interval ends where the next begins, as the
    // replacements need in order to fit the gap they fill.
    for (size_t i = 0; i + 1 < cuts.size(); ++i)
        items.push_back({cuts[i], cuts[i + 1], random() % 2 == 0});
    return items;
}

TEST(CutIntervalTree, MatchesAVectorUnderRandomReplacements)
{
    std::mt19937_64 random(11);
    for (int round = 0; round < 3; ++round)
    {
        // The last round starts from a list built whole, deep enough for three levels of
        // inner nodes.
        CutIntervalTree tree;
        // The first two rounds start from a single interval and grow through Replace alone, so
        // inner nodes come from splits there and from Assign in the last round.
        std::vector<Item> model = Pieces(0, 100000000, round == 2 ? 40000 : 1, random);
        tree.Assign(model);
        EXPECT_EQ(tree.UnchangedPrefix(), 0u);
        EXPECT_EQ(tree.UnchangedSuffix(), 0u);
        // What the tree reports unchanged since a snapshot must be so: the leading intervals with
        // their offsets, the trailing ones with begin, end and flag.
        std::vector<Item> snapshot;
        size_t prefix = 0;
        size_t suffix = 0;
        for (int step = 0; step < (round == 2 ? 200 : 1200); ++step)
        {
            // Step 0 takes this branch, so the snapshot is filled before anything is compared with
            // it. Later marks fall after five replacements, which lets the counts shrink over
            // several edits.
            if (step % 5 == 0)
            {
                tree.MarkUnchanged();
                snapshot = model;
                // The largest size_t stands for no bound yet; the first replacement after the mark
                // brings both counts down to real ones.
                prefix = suffix = static_cast<size_t>(-1);
            }
            // Mostly small replacements that grow the list, now and then large ones that
            // shrink or grow it by hundreds, across many leaves.
            const size_t n = model.size();
            const size_t width = random() % 32 == 0 ? 1 + random() % 300 : 1 + random() % 3;
            // The list is never empty here: a replacement covers at least one interval and puts at
            // least one back.
            const size_t from = random() % n;
            const size_t to = std::min(n, from + width);
            const avTime begin = model[from].begin;
            const avTime end = model[to - 1].end;
            const size_t pieces = random() % 8 == 0 ? 1 + random() % 400 : 2 + random() % 8;
            // Twenty extra pieces in the first 200 steps make the list long early; Pieces still
            // caps the number by the length of the range.
            std::vector<Item> items = Pieces(begin, end, step < 200 ? pieces + 20 : pieces, random);
            const bool hinted = random() % 2 == 0;
            // Taken from the tree as it is before the replacement, and at the position being
            // replaced. The hint may not change the outcome, so half of the calls go without it.
            const CutIntervalTree::Cursor hint = tree.CursorAt(from);
            tree.Replace(from, to, items.data(), items.size(), hinted ? &hint : nullptr);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(from),
                        model.begin() + static_cast<std::ptrdiff_t>(to));
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(from), items.begin(),
                         items.end());
            ASSERT_TRUE(Same(tree, model, random)) << "round " << round << " step " << step;
            // Keeps the smallest untouched head and tail since the mark. With 10 intervals,
            // replacing 4 to 6 by four new ones gives 4 and 4; replacing 9 to 10 of the resulting
            // 12 then leaves the prefix at 4 and lowers the suffix to 2.
            prefix = std::min(prefix, from);
            suffix = std::min(suffix, n - to);
            ASSERT_EQ(tree.UnchangedPrefix(), prefix) << "step " << step;
            ASSERT_EQ(tree.UnchangedSuffix(), suffix) << "step " << step;
            const std::vector<avTime> before = Offsets(snapshot);
            const std::vector<avTime> now = Offsets(model);
            for (size_t i = 0; i < std::min({prefix, model.size(), snapshot.size()}); ++i)
                ASSERT_TRUE(model[i].begin == snapshot[i].begin &&
                            model[i].end == snapshot[i].end &&
                            model[i].deleted == snapshot[i].deleted && now[i] == before[i])
                    << "step " << step << " prefix entry " << i;
            // Counted from the back, because the two lists may differ in length. Offsets are left
            // out: they sum everything before an interval, so a change in the middle may shift
            // them while the interval stays the same.
            for (size_t i = 1; i <= std::min({suffix, model.size(), snapshot.size()}); ++i)
            {
                const Item& x = model[model.size() - i];
                const Item& y = snapshot[snapshot.size() - i];
                ASSERT_TRUE(x.begin == y.begin && x.end == y.end && x.deleted == y.deleted)
                    << "step " << step << " suffix entry " << i;
            }
        }
        ASSERT_GT(model.size(), 3000u); // several levels of inner nodes

        // Copies are deep; moves leave an empty tree. Neither knows what a copy of the list made
        // before holds.
        tree.MarkUnchanged();
        CutIntervalTree copy = tree;
        ASSERT_TRUE(Same(copy, model, random));
        EXPECT_EQ(copy.UnchangedPrefix() + copy.UnchangedSuffix(), 0u);
        // Replacing the whole list by nothing empties the tree; the copy is read again afterwards
        // to show that it shares no nodes with it.
        tree.Replace(0, tree.Size(), nullptr, 0);
        ASSERT_TRUE(Same(tree, {}, random));
        ASSERT_TRUE(Same(copy, model, random));
        // The copy started with both counts at zero. Without a mark here, the check after the move
        // would pass even if the move carried the counts along.
        copy.MarkUnchanged();
        CutIntervalTree moved = std::move(copy);
        ASSERT_TRUE(Same(moved, model, random));
        EXPECT_EQ(moved.UnchangedPrefix() + moved.UnchangedSuffix(), 0u);
        ASSERT_TRUE(Same(copy, {}, random)); // NOLINT(bugprone-use-after-move)

        // Assigning over a deep tree reuses its nodes, for shorter lists and longer ones.
        CutIntervalTree reassigned = moved;
        for (const size_t size : {model.size() / 3, size_t(1), model.size() * 2, size_t(0)})
        {
            // Size 0 needs its own branch, since Pieces starts from two cuts and returns at least
            // one interval.
            const std::vector<Item> items =
                size == 0 ? std::vector<Item>() : Pieces(0, 100000000, size, random);
            reassigned.Assign(items);
            ASSERT_TRUE(Same(reassigned, items, random)) << size;
        }
        // The target was left empty by the last size above, so this covers copying a deep tree
        // into an emptied one.
        reassigned = moved;
        ASSERT_TRUE(Same(reassigned, model, random));

        // Shrinking back to a few intervals, from the front, the back and the middle.
        while (model.size() > 3)
        {
            const size_t n = model.size();
            const size_t from = random() % 3 == 0 ? 0 : random() % n;
            const size_t to = std::min(n, from + 1 + random() % 700);
            // One interval from the first begin to the last end takes the place of up to 700,
            // which keeps the list contiguous and removes to - from - 1 entries. A width of 1
            // removes none, and the loop goes round again.
            const std::vector<Item> items{
                {model[from].begin, model[to - 1].end, random() % 2 == 0}};
            moved.Replace(from, to, items.data(), items.size());
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(from),
                        model.begin() + static_cast<std::ptrdiff_t>(to));
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(from), items.begin(),
                         items.end());
            ASSERT_TRUE(Same(moved, model, random)) << "shrinking to " << model.size();
        }
    }
}

TEST(CutIntervalTree, DeletedLengthsSaturate)
{
    std::mt19937_64 random(3);
    CutIntervalTree tree;
    // The first interval is one tick longer than kMax, so a single length already has to be
    // clamped, and the third must not push the sum over the limit.
    const std::vector<Item> items{
        {std::numeric_limits<avTime>::min(), 0, true}, {0, 10, false}, {10, kMax, true}};
    tree.Assign(items);
    EXPECT_EQ(tree.TotalDeleted(), kMax);
    EXPECT_TRUE(Same(tree, items, random));
    EXPECT_FALSE(tree.Valid(tree.LastResultAtOrBefore(0)));
}

} // namespace
