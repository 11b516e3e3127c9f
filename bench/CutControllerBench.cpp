// The cut controller under lists of real size: building a list mark by mark (the naive rebuild
// against the library's), reading the whole list after every mark against copying a vector of
// its length, and lookups and mappings on a long list against a plain binary search over a sorted
// vector of begins, the best a lookup can do.

#include "../tests/CutControllerOracle.h"

#include <Proc/Settings/SettingsFilterCutController.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <set>
#include <vector>

namespace
{

using Korvel::avTime;
using Korvel::Proc::SettingsFilterCutController;
using Korvel::Test::CutControllerOracle;

struct Mark
{
    avTime begin;
    avTime end;
    bool deleted;
};

// Marks as automatic silence cutting makes them: one every 1000 ticks, mostly deleted, a few
// kept, now and then overlapping the next one. With `negative`, the same marks all lie before 0.
std::vector<Mark> Marks(size_t count, bool shuffled, bool negative = false)
{
    const avTime shift = negative ? -static_cast<avTime>(count) * 1000 - 1000 : 0;
    std::mt19937_64 random(count);
    std::vector<Mark> marks;
    marks.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        const avTime begin =
            shift + static_cast<avTime>(i) * 1000 + static_cast<avTime>(random() % 400);
        const avTime end = begin + 50 + static_cast<avTime>(random() % 650);
        marks.push_back({begin, end, i % 7 != 3});
    }
    if (shuffled)
        std::shuffle(marks.begin(), marks.end(), random);
    return marks;
}

template <class Cut> void Build(benchmark::State& state, bool shuffled, bool negative = false)
{
    const std::vector<Mark> marks = Marks(static_cast<size_t>(state.range(0)), shuffled, negative);
    const auto build = [&marks](Cut& cut)
    {
        cut.AddInterval(0, SettingsFilterCutController::OPEN_END, 0, false);
        for (const Mark& mark : marks)
            cut.AddInterval(mark.begin, mark.end, 0, mark.deleted);
    };
    for (auto _ : state)
    {
        Cut cut;
        build(cut);
        // The library adds waiting marks on the next read: that read is part of building.
        benchmark::DoNotOptimize(cut.IsEnabled());
        benchmark::DoNotOptimize(cut);
    }
    // Counted outside the loop: copying the list out is no part of building it.
    Cut cut;
    build(cut);
    if constexpr (std::is_same_v<Cut, SettingsFilterCutController>)
        state.counters["intervals"] = static_cast<double>(cut.GetIntervalList().size());
    else
        state.counters["intervals"] = static_cast<double>(cut.list.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CutBuildRandomOrder_Naive(benchmark::State& state)
{
    Build<CutControllerOracle>(state, true);
}
void BM_CutBuildRandomOrder_Library(benchmark::State& state)
{
    Build<SettingsFilterCutController>(state, true);
}
void BM_CutBuildTimeOrder_Library(benchmark::State& state)
{
    Build<SettingsFilterCutController>(state, false);
}
// The same marks before 0, on a list kept from 0 on: such marks are added one by one.
void BM_CutBuildNegativeRandomOrder_Library(benchmark::State& state)
{
    Build<SettingsFilterCutController>(state, true, true);
}
void BM_CutBuildNegativeTimeOrder_Library(benchmark::State& state)
{
    Build<SettingsFilterCutController>(state, false, true);
}

// The reference for what the memory hierarchy costs as a list grows: inserting the same marks'
// begins into a std::set, in the same random order. Between 10,000 and 100,000 the working set
// leaves the core's own cache whatever the structure.
void BM_CutBuildRandomOrder_StdSet(benchmark::State& state)
{
    const std::vector<Mark> marks = Marks(static_cast<size_t>(state.range(0)), true);
    for (auto _ : state)
    {
        std::set<avTime> set;
        for (const Mark& mark : marks)
        {
            set.insert(mark.begin);
            set.insert(mark.end);
        }
        benchmark::DoNotOptimize(set);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The least any build does: sorting the same marks' boundaries, which a list in time order
// holds, with std::sort.
void BM_CutBuildRandomOrder_SortBoundaries(benchmark::State& state)
{
    const std::vector<Mark> marks = Marks(static_cast<size_t>(state.range(0)), true);
    std::vector<avTime> boundaries;
    for (auto _ : state)
    {
        boundaries.clear();
        for (const Mark& mark : marks)
        {
            boundaries.push_back(mark.begin);
            boundaries.push_back(mark.end);
        }
        std::sort(boundaries.begin(), boundaries.end());
        benchmark::DoNotOptimize(boundaries.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_CutBuildRandomOrder_SortBoundaries)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutBuildRandomOrder_StdSet)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutBuildRandomOrder_Naive)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutBuildRandomOrder_Naive)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutBuildRandomOrder_Library)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutBuildTimeOrder_Library)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutBuildNegativeRandomOrder_Library)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutBuildNegativeTimeOrder_Library)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// A host that shows the list while marks are added reads the whole list after every mark. The
// list carries every interval's offset, so a mark early in it changes every entry after it: the
// least such a read can cost is a copy of a list of that length per change. The floors copy a
// vector of as many intervals as the list holds after each change: into a new vector, as a copy
// of a vector is made, and into one vector reused from change to change.
std::vector<size_t> AlternationSizes(const std::vector<Mark>& marks)
{
    SettingsFilterCutController cut;
    cut.AddInterval(0, SettingsFilterCutController::OPEN_END, 0, false);
    std::vector<size_t> sizes;
    for (const Mark& mark : marks)
    {
        cut.AddInterval(mark.begin, mark.end, 0, mark.deleted);
        sizes.push_back(cut.GetIntervalList().size());
    }
    return sizes;
}

void BM_CutAlternate_Library(benchmark::State& state)
{
    const std::vector<Mark> marks = Marks(static_cast<size_t>(state.range(0)), true);
    size_t intervals = 0;
    for (auto _ : state)
    {
        SettingsFilterCutController cut;
        cut.AddInterval(0, SettingsFilterCutController::OPEN_END, 0, false);
        for (const Mark& mark : marks)
        {
            cut.AddInterval(mark.begin, mark.end, 0, mark.deleted);
            const auto& list = cut.GetIntervalList();
            benchmark::DoNotOptimize(&list);
            intervals = list.size();
        }
    }
    state.counters["intervals"] = static_cast<double>(intervals);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <bool reuse> void CopyPerChange(benchmark::State& state)
{
    using Interval = SettingsFilterCutController::Interval;
    const std::vector<Mark> marks = Marks(static_cast<size_t>(state.range(0)), true);
    const std::vector<size_t> sizes = AlternationSizes(marks);
    const std::vector<Interval> source(*std::max_element(sizes.begin(), sizes.end()),
                                       Interval{1, 2, 3, true});
    std::vector<Interval> reused;
    for (auto _ : state)
    {
        for (const size_t size : sizes)
        {
            const auto last = source.begin() + static_cast<std::ptrdiff_t>(size);
            if constexpr (reuse)
            {
                reused.assign(source.begin(), last);
                benchmark::DoNotOptimize(reused.data());
            }
            else
            {
                std::vector<Interval> copy(source.begin(), last);
                benchmark::DoNotOptimize(copy.data());
            }
            benchmark::ClobberMemory();
        }
    }
    state.counters["intervals"] = static_cast<double>(sizes.back());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CutAlternate_CopyVector(benchmark::State& state)
{
    CopyPerChange<false>(state);
}
void BM_CutAlternate_AssignVector(benchmark::State& state)
{
    CopyPerChange<true>(state);
}

BENCHMARK(BM_CutAlternate_CopyVector)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutAlternate_AssignVector)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutAlternate_Library)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A list of 100,001 intervals: 50,000 disjoint deleted marks on a kept stream.
struct LongList
{
    LongList()
    {
        cut.AddInterval(0, SettingsFilterCutController::OPEN_END, 0, false);
        for (avTime i = 0; i < 50000; ++i)
            cut.AddInterval(i * 1000 + 200, i * 1000 + 700, 0, true);
        for (const auto& interval : cut.GetIntervalList())
            begins.push_back(interval.begin);
        last = begins.back() + 1000;
        std::mt19937_64 random(42);
        for (size_t i = 0; i < kProbes; ++i)
            randomTimes.push_back(static_cast<avTime>(random() % static_cast<uint64_t>(last)));
        for (size_t i = 0; i < kProbes; ++i)
            sequentialTimes.push_back(static_cast<avTime>(i) * (last / kProbes));
        resultEnd = cut.Source2Result(last);
        for (size_t i = 0; i < kProbes; ++i)
        {
            randomResults.push_back(
                static_cast<avTime>(random() % static_cast<uint64_t>(resultEnd)));
            sequentialResults.push_back(static_cast<avTime>(i) * (resultEnd / kProbes));
        }
    }

    static constexpr size_t kProbes = 1 << 20;
    SettingsFilterCutController cut;
    std::vector<avTime> begins;
    avTime last = 0;
    avTime resultEnd = 0;
    std::vector<avTime> randomTimes;
    std::vector<avTime> sequentialTimes;
    std::vector<avTime> randomResults;
    std::vector<avTime> sequentialResults;
};

const LongList& List()
{
    static const LongList list;
    return list;
}

template <class F> void Probe(benchmark::State& state, const std::vector<avTime>& times, F f)
{
    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(f(times[i]));
        i = (i + 1) & (LongList::kProbes - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CutLookupRandom_UpperBound(benchmark::State& state)
{
    const LongList& l = List();
    Probe(state, l.randomTimes,
          [&](avTime t)
          { return std::upper_bound(l.begins.begin(), l.begins.end(), t) - l.begins.begin(); });
}
void BM_CutLookupRandom_Library(benchmark::State& state)
{
    const LongList& l = List();
    Probe(state, l.randomTimes, [&](avTime t) { return l.cut.GetIntervalIndex(t); });
}
void BM_CutSource2ResultRandom_Library(benchmark::State& state)
{
    const LongList& l = List();
    Probe(state, l.randomTimes, [&](avTime t) { return l.cut.Source2Result(t); });
}
void BM_CutResult2SourceRandom_Library(benchmark::State& state)
{
    const LongList& l = List();
    Probe(state, l.randomResults, [&](avTime t) { return l.cut.Result2Source(t); });
}
void BM_CutLookupSequential_UpperBound(benchmark::State& state)
{
    const LongList& l = List();
    Probe(state, l.sequentialTimes,
          [&](avTime t)
          { return std::upper_bound(l.begins.begin(), l.begins.end(), t) - l.begins.begin(); });
}
void BM_CutLookupSequential_Library(benchmark::State& state)
{
    const LongList& l = List();
    Probe(state, l.sequentialTimes, [&](avTime t) { return l.cut.GetIntervalIndex(t); });
}
void BM_CutSource2ResultSequential_Library(benchmark::State& state)
{
    const LongList& l = List();
    Probe(state, l.sequentialTimes, [&](avTime t) { return l.cut.Source2Result(t); });
}
void BM_CutResult2SourceSequential_Library(benchmark::State& state)
{
    const LongList& l = List();
    Probe(state, l.sequentialResults, [&](avTime t) { return l.cut.Result2Source(t); });
}

BENCHMARK(BM_CutLookupRandom_UpperBound);
BENCHMARK(BM_CutLookupRandom_Library);
BENCHMARK(BM_CutSource2ResultRandom_Library);
BENCHMARK(BM_CutResult2SourceRandom_Library);
BENCHMARK(BM_CutLookupSequential_UpperBound);
BENCHMARK(BM_CutLookupSequential_Library);
BENCHMARK(BM_CutSource2ResultSequential_Library);
BENCHMARK(BM_CutResult2SourceSequential_Library);

} // namespace
