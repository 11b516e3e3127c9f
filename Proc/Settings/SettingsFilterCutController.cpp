#include <Proc/Settings/SettingsFilterCutController.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/SaturatingTime.h>
#include <Proc/Settings/Throw.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Korvel::Proc
{

const std::string SettingsFilterCutController::CLASS_ID = "$$FILTER_CUT_CONTROLLER$$";
KORVEL_REGISTER_SETTINGS(SettingsFilterCutController, NodeFamily::CutLists, "Cut list",
                         "Marks parts of a stream's timeline as kept or deleted and maps times "
                         "between the source and the result with the deleted parts removed.")

// How the rebuild works
//
// A rebuild collects the boundaries of every interval (the list plus the mark being added),
// sorts them, gives each span between neighbouring boundaries the flag of the last-added
// interval holding the span's midpoint (kept where none holds it), merges neighbours with equal
// flags and recomputes the offsets. Done literally that is a search of the whole list per
// boundary.
//
// Before a change the list is already normalised: sorted, contiguous, with alternating flags.
// So a span's flag can differ from the list's only around the new mark, or for a one-tick span
// at a negative time: there the midpoint, a sum halved toward zero, rounds up to the span's end
// and takes the flag found at the end. The rebuild therefore recomputes only small windows of
// the list (the mark's range, found by searching the tree, and the one-tick negative intervals
// whose flag moves) with one neighbour on each side for the merge, and replaces them in the
// tree. The tree derives every offset from the deleted lengths it keeps per subtree, so nothing
// behind a change is rewritten. The one-tick negative intervals are listed apart, so a change
// costs the depth of the tree and the intervals it touches, wherever its times lie. (Such an
// interval's flag moves at every change unless it is the list's last or the mark holds its end,
// so a change recomputes them all anyway; a run of them shrinks at each change, and only marks
// next to it keep it alive.)
//
// Marks added with no read in between wait, and the next read adds them (so do other changes,
// and a batch that grows as long as the list). Where no time is negative the result of a batch
// is a function of time alone (see CanPaintTogether), so a large batch is sorted once, in linear
// time, and merged with the list in one pass into a new tree; a small one, or one with negative
// times, is added mark by mark as above.
//
// All time arithmetic saturates at the limits of avTime.

namespace
{

using Interval = SettingsFilterCutController::Interval;
using Tree = CutIntervalTree;

constexpr avTime kMax = std::numeric_limits<avTime>::max();
constexpr avTime kMin = std::numeric_limits<avTime>::min();

// The end of an interval inside a stream of the given duration: the open end is the stream's
// end, and no interval reaches beyond it.
avTime StreamEnd(avTime end, avTime duration)
{
    return end == SettingsFilterCutController::OPEN_END ? duration : std::min(end, duration);
}

// A few consecutive intervals of the list, [first, first + count), read out of the tree for one
// window's recomputation into `storage`, addressed by their index in the whole list.
class Slice
{
public:
    // `cursor` is at interval `first`.
    Slice(const Tree& tree, Tree::Cursor cursor, size_t first, size_t last,
          std::vector<Tree::Item>& storage)
        : m_first(first), m_size(tree.Size()), m_items(storage)
    {
        m_items.clear();
        for (size_t i = first; i < last && tree.Valid(cursor); ++i, tree.Next(cursor))
        {
            const Tree::Found found = tree.Get(cursor);
            m_items.push_back({found.begin, found.end, found.deleted});
        }
    }

    size_t size() const { return m_size; }
    const Tree::Item& operator[](size_t j) const { return m_items[j - m_first]; }
    const Tree::Item& back() const { return (*this)[m_size - 1]; }

private:
    size_t m_first;
    size_t m_size;
    std::vector<Tree::Item>& m_items;
};

// Boundary `j` of a normalised, non-empty list: the begin of interval j, or the end of the last.
avTime Boundary(const Slice& list, size_t j)
{
    return j < list.size() ? list[j].begin : list.back().end;
}

struct Mark
{
    avTime begin;
    avTime end;
    bool deleted;
};

bool MarkHolds(const Mark* mark, avTime t)
{
    return mark && mark->begin <= t && t < mark->end;
}

// A range [first, last) of old intervals to recompute.
struct Window
{
    size_t first;
    size_t last;
};

// The replacement of old intervals [from, to) by `count` intervals of Scratch::intervals, from
// `first` on.
struct Patch
{
    size_t from;
    size_t to;
    size_t first;
    size_t count;
    Tree::Cursor at; // at `from`, while the tree is unchanged
    avTime oldBegin; // the time span of the old intervals replaced
    avTime oldEnd;
};

// The rebuild's temporary lists, kept per thread so that a change allocates nothing in the common
// case; released after a change that made them large.
struct Scratch
{
    std::vector<Window> windows;
    std::vector<Window> joined;
    std::vector<Patch> patches;
    std::vector<Tree::Item> slice;
    std::vector<Tree::Item> intervals;
    std::vector<PointInfo> points;
    std::vector<PointInfo> kept;
    std::vector<avTime> ticks;

    void Release()
    {
        constexpr size_t kKeep = 4096;
        if (slice.capacity() > kKeep || intervals.capacity() > kKeep || points.capacity() > kKeep ||
            ticks.capacity() > kKeep)
            *this = Scratch();
    }
};

// The calling thread's scratch lists; none once they are destroyed, which a cut list changed by
// another thread-local object's destructor may come after.
thread_local bool t_scratchGone = false;

Scratch* ThreadScratch()
{
    struct Holder
    {
        Scratch scratch;
        ~Holder() { t_scratchGone = true; }
    };
    if (t_scratchGone)
        return nullptr;
    static thread_local Holder holder;
    return &holder.scratch;
}

Patch Recompute(const Slice& list, const Mark* mark, const Window& window, Scratch& scratch)
{
    const size_t n = list.size();
    const size_t a = window.first;
    const size_t b = window.last;

    // The window's boundaries, and the mark's where they fall inside the window's span (which
    // is open toward the outside at either end of the list).
    std::vector<PointInfo>& points = scratch.points;
    points.clear();
    for (size_t j = a; j <= b; ++j)
        points.push_back({Boundary(list, j), false});
    if (mark)
    {
        const avTime low = a == 0 ? kMin : Boundary(list, a);
        const avTime high = b == n ? kMax : Boundary(list, b);
        for (const avTime t : {mark->begin, mark->end})
            if (low <= t && t <= high)
                points.push_back({t, false});
        std::sort(points.begin(), points.end(),
                  [](const PointInfo& x, const PointInfo& y) { return x.time < y.time; });
        points.erase(std::unique(points.begin(), points.end(),
                                 [](const PointInfo& x, const PointInfo& y)
                                 { return x.time == y.time; }),
                     points.end());
    }
    // Each span takes the flag of the mark if it holds the span's midpoint, else that of the old
    // interval holding it, else it is kept. The midpoints grow along the spans and lie between
    // the window's first boundary and its last, so a cursor over the window's intervals (and the
    // one after it) finds them.
    size_t cursor = a;
    const size_t limit = std::min(b + 1, n);
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        const avTime m = SettingsFilterCutController::Midpoint(points[i].time, points[i + 1].time);
        if (MarkHolds(mark, m))
        {
            points[i].deleted = mark->deleted;
            continue;
        }
        while (cursor < limit && list[cursor].end <= m)
            ++cursor;
        points[i].deleted = cursor < limit && list[cursor].begin <= m && list[cursor].deleted;
    }

    // The neighbours outside the window keep their flags; take them in so that the merge can
    // join them. The last point of the sequence closes the last interval and is always kept.
    Patch patch{a, b, scratch.intervals.size(), 0, {}, 0, 0};
    std::vector<PointInfo>& kept = scratch.kept;
    kept.clear();
    if (a > 0)
    {
        patch.from = a - 1;
        kept.push_back({list[a - 1].begin, list[a - 1].deleted});
    }
    if (b < n)
    {
        patch.to = b + 1;
        points.back().deleted = list[b].deleted;
        points.push_back({list[b].end, false});
    }
    for (size_t i = 0; i < points.size(); ++i)
        if (i + 1 == points.size() || kept.empty() || kept.back().deleted != points[i].deleted)
            kept.push_back(points[i]);

    for (size_t i = 0; i + 1 < kept.size(); ++i)
        scratch.intervals.push_back({kept[i].time, kept[i + 1].time, kept[i].deleted});
    patch.count = scratch.intervals.size() - patch.first;
    patch.oldBegin = list[patch.from].begin;
    patch.oldEnd = list[patch.to - 1].end;
    return patch;
}

bool IsNegativeTick(const Tree::Item& interval)
{
    return interval.begin < 0 && interval.end == interval.begin + 1;
}

// `ticks` holds the begins, in order, of the list's one-tick intervals at negative times; it is
// kept up to date.
void Rebuild(Tree& list, std::vector<avTime>& ticks, const Mark* mark, Scratch& scratch)
{
    if (list.Empty())
    {
        ticks.clear();
        if (!mark || mark->begin == mark->end)
            return;
        const avTime low = std::min(mark->begin, mark->end);
        const avTime high = std::max(mark->begin, mark->end);
        const avTime m = SettingsFilterCutController::Midpoint(low, high);
        const Tree::Item item{low, high, MarkHolds(mark, m) && mark->deleted};
        list.Assign({item});
        if (IsNegativeTick(item))
            ticks.push_back(item.begin);
        return;
    }

    const size_t n = list.Size();
    std::vector<Window>& windows = scratch.windows;
    windows.clear();
    // One-tick intervals at negative times whose flag moves: their midpoint is their end, held
    // by the next interval (or by the mark, or by nothing). Their begins are kept in `ticks`, so
    // finding them costs a search each, not a pass over the list. Along a run of them the
    // cursor steps to the next one.
    Tree::Cursor cursor;
    for (const avTime begin : ticks)
    {
        if (!list.Valid(cursor) || list.Get(cursor).begin != begin)
            cursor = list.LastBeginAtOrBefore(begin);
        const Tree::Found interval = list.Get(cursor);
        const bool hasNext = list.Next(cursor);
        const bool flag =
            MarkHolds(mark, interval.end) ? mark->deleted : hasNext && list.Get(cursor).deleted;
        if (flag != interval.deleted)
            windows.push_back({interval.index, interval.index + 1});
    }
    Tree::Cursor markFirst; // at the interval before the mark's window, where there is one
    if (mark)
    {
        // The intervals from the one holding the mark's lower boundary to the one holding its
        // upper boundary, or up to the list's end where a boundary lies outside it. One search;
        // the lower boundary is found by walking back over the intervals the mark covers.
        const avTime low = std::min(mark->begin, mark->end);
        const avTime high = std::max(mark->begin, mark->end);
        const Tree::Cursor highAt = list.LastBeginAtOrBefore(high, true);
        const size_t highEnd = list.Valid(highAt) ? highAt.index + 1 : 0;
        Tree::Cursor lowAt = highAt;
        while (list.Valid(lowAt) && list.Get(lowAt).begin > low)
            list.Previous(lowAt);
        size_t first = 0;
        if (list.Valid(lowAt))
        {
            first = low < list.Get(lowAt).end ? lowAt.index : n;
            markFirst = first == n ? highAt : lowAt;
            if (first != n && first > 0)
                list.Previous(markFirst);
        }
        windows.push_back({first, highEnd});
    }
    if (windows.empty())
        return;

    // Windows closer than two unchanged intervals would share a neighbour: join them.
    std::sort(windows.begin(), windows.end(),
              [](const Window& x, const Window& y) { return x.first < y.first; });
    std::vector<Window>& joined = scratch.joined;
    joined.assign(1, windows.front());
    for (size_t i = 1; i < windows.size(); ++i)
    {
        if (windows[i].first <= joined.back().last + 1)
            joined.back().last = std::max(joined.back().last, windows[i].last);
        else
            joined.push_back(windows[i]);
    }

    std::vector<Patch>& patches = scratch.patches;
    patches.clear();
    scratch.intervals.clear();
    for (const Window& window : joined)
    {
        // The window and one neighbour on each side.
        const size_t first = window.first > 0 ? window.first - 1 : 0;
        const Tree::Cursor at = list.Valid(markFirst) && markFirst.index == first
                                    ? markFirst
                                    : (first == 0 ? list.First() : list.CursorAt(first));
        const Slice slice(list, at, first, std::min(window.last + 1, n), scratch.slice);
        patches.push_back(Recompute(slice, mark, window, scratch));
        if (patches.back().from == first)
            patches.back().at = at;
    }
    // The one-tick negative intervals after the change: those outside every patch's old span,
    // and those among its new intervals. Patches are in time order, and a patch's new intervals
    // reach beyond its old span only at either end of the list, where no old one lies.
    std::vector<avTime>& after = scratch.ticks;
    after.clear();
    auto old = ticks.begin();
    for (const Patch& patch : patches)
    {
        const auto kept = std::lower_bound(old, ticks.end(), patch.oldBegin);
        after.insert(after.end(), old, kept);
        old = std::lower_bound(kept, ticks.end(), patch.oldEnd); // those the patch replaced
        for (size_t i = patch.first; i < patch.first + patch.count; ++i)
            if (IsNegativeTick(scratch.intervals[i]))
                after.push_back(scratch.intervals[i].begin);
    }
    after.insert(after.end(), old, ticks.end());
    ticks.swap(after);

    // From the right, so that the indices of the patches to the left stay valid; the cursor of
    // the first one replaced is still good.
    for (auto it = patches.rbegin(); it != patches.rend(); ++it)
        list.Replace(it->from, it->to, scratch.intervals.data() + it->first, it->count,
                     it == patches.rbegin() ? &it->at : nullptr);
}

// The rebuild with the calling thread's scratch lists.
void Rebuild(Tree& list, std::vector<avTime>& ticks, const Mark* mark)
{
    Scratch* scratch = ThreadScratch();
    if (scratch == nullptr)
    {
        Scratch own;
        Rebuild(list, ticks, mark, own);
        return;
    }
    Rebuild(list, ticks, mark, *scratch);
    scratch->Release();
}

// Where no time is negative, adding marks to a non-empty list gives a function of time alone:
// over the span from the smallest boundary to the largest (every mark's boundaries count, also
// those of a mark that holds nothing), a time takes the flag of the last-added mark holding it,
// else that of the list's interval holding it, else it is kept. The rebuild's midpoints lie
// inside their spans there, so adding the marks one by one gives the same list as painting them
// all at once, which sorts them once and merges them with the list in one pass.
bool CanPaintTogether(const Tree& list, const std::vector<Tree::Item>& marks)
{
    if (list.Empty() || list.Get(list.First()).begin < 0)
        return false;
    return std::none_of(marks.begin(), marks.end(),
                        [](const Tree::Item& mark) { return mark.begin < 0 || mark.end < 0; });
}

// A mark's boundary while painting: its time, and the mark's index with what it does packed
// below it (bit 0: the mark deletes, bit 1: the mark starts here).
struct Event
{
    uint64_t time;
    uint64_t what;
};

// Sorts events by time, least significant digit first, skipping digits that all times share:
// linear in the events, where a comparison sort is not. A few events are sorted by comparison
// instead, which then costs less than one pass over the digits' counts.
void SortByTime(std::vector<Event>& events, std::vector<Event>& spare)
{
    if (events.size() < 512)
    {
        std::sort(events.begin(), events.end(),
                  [](const Event& x, const Event& y) { return x.time < y.time; });
        return;
    }
    constexpr unsigned kBits = 11;
    constexpr size_t kDigits = size_t(1) << kBits;
    std::vector<size_t> counts(kDigits);
    spare.resize(events.size());
    for (unsigned shift = 0; shift < 64; shift += kBits)
    {
        std::fill(counts.begin(), counts.end(), 0);
        for (const Event& event : events)
            ++counts[(event.time >> shift) & (kDigits - 1)];
        if (counts[(events.front().time >> shift) & (kDigits - 1)] == events.size())
            continue; // every time has this digit
        size_t at = 0;
        for (size_t& count : counts)
            at += std::exchange(count, at);
        for (const Event& event : events)
            spare[counts[(event.time >> shift) & (kDigits - 1)]++] = event;
        events.swap(spare);
    }
}

void PaintTogether(Tree& list, const std::vector<Tree::Item>& marks)
{
    avTime low = list.Get(list.First()).begin;
    avTime high = list.At(list.Size() - 1).end;
    std::vector<Event> events;
    events.reserve(2 * marks.size());
    for (size_t i = 0; i < marks.size(); ++i)
    {
        const Tree::Item& mark = marks[i];
        low = std::min({low, mark.begin, mark.end});
        high = std::max({high, mark.begin, mark.end});
        if (mark.begin < mark.end)
        {
            const uint64_t what = uint64_t(i) << 2 | uint64_t(mark.deleted);
            events.push_back({uint64_t(mark.begin), what | 2});
            events.push_back({uint64_t(mark.end), what});
        }
    }
    if (!events.empty())
    {
        std::vector<Event> spare;
        SortByTime(events, spare);
    }

    // The new list from low to high, neighbours with equal flags joined.
    std::vector<Tree::Item> merged;
    merged.reserve(list.Size() + 2 * marks.size() + 2);
    auto emit = [&merged](avTime begin, avTime end, bool deleted)
    {
        if (begin >= end)
            return;
        if (!merged.empty() && merged.back().deleted == deleted)
            merged.back().end = end;
        else
            merged.push_back({begin, end, deleted});
    };
    Tree::Cursor cursor = list.First();
    Tree::Found old = list.Get(cursor);
    bool more = true;
    // The list's flags over [from, to), kept where it holds nothing.
    auto unpainted = [&](avTime from, avTime to)
    {
        while (from < to)
        {
            while (more && old.end <= from)
                if ((more = list.Next(cursor)))
                    old = list.Get(cursor);
            if (!more || to <= old.begin)
            {
                emit(from, to, false);
                return;
            }
            if (from < old.begin)
            {
                emit(from, old.begin, false);
                from = old.begin;
            }
            const avTime until = std::min(to, old.end);
            emit(from, until, old.deleted);
            from = until;
        }
    };

    // The painted spans, in time order: between two consecutive event times the marks holding
    // the span are those started and not yet ended, and the latest of them wins. What lies
    // between painted spans keeps the list's flags.
    avTime from = low;
    std::vector<uint64_t> holding; // a heap of the holding marks' packed indices, latest on top
    std::vector<bool> ended(marks.size());
    for (size_t e = 0; e < events.size();)
    {
        const uint64_t at = events[e].time;
        for (; e < events.size() && events[e].time == at; ++e)
        {
            if (events[e].what & 2)
            {
                holding.push_back(events[e].what);
                std::push_heap(holding.begin(), holding.end());
            }
            else
                ended[events[e].what >> 2] = true;
        }
        while (!holding.empty() && ended[holding.front() >> 2])
        {
            std::pop_heap(holding.begin(), holding.end());
            holding.pop_back();
        }
        if (holding.empty() || e == events.size())
            continue;
        const avTime begin = static_cast<avTime>(at);
        unpainted(from, begin);
        from = static_cast<avTime>(events[e].time);
        emit(begin, from, holding.front() & 1);
    }
    unpainted(from, high);
    list.Assign(merged);
}

// Names for the states of every list in the process, never given twice.
std::atomic<unsigned long long> g_nextStamp{1};

unsigned long long NewStamp()
{
    return g_nextStamp.fetch_add(1, std::memory_order_relaxed);
}

// Publishes `made` in `slot` unless another thread did first; gives what the slot holds.
template <class T> T* Publish(std::atomic<T*>& slot, T* made)
{
    T* expected = nullptr;
    if (slot.compare_exchange_strong(expected, made, std::memory_order_acq_rel,
                                     std::memory_order_acquire))
        return made;
    delete made;
    return expected;
}

} // namespace

// The list copied out of the tree for searching: the intervals in order, 32 bytes each (one
// aligned half line), and the begins and, where the deleted total does not saturate, the result
// positions (begin - offset) of the intervals, each laid out as a perfect binary search tree in
// breadth-first order (node k has children 2k and 2k + 1, node 1 is the root), padded with the
// largest time. A search then reads one path of fixed length from the root, and the nodes three
// levels below the current one share a cache line, which is fetched ahead. Built in linear time
// from the tree, never changed once published.
struct CutLookupIndex
{
    struct alignas(32) Entry
    {
        avTime begin;
        avTime end;
        avTime offset;
        bool deleted;
    };
    struct alignas(64) Line
    {
        avTime key[8];
    };

    explicit CutLookupIndex(const Tree& tree);

    // The number of keys at or below t in the search tree at `lines`.
    size_t CountAtOrBelow(const Line* lines, avTime t) const
    {
        // The lines are one array of keys.
        const auto* keys = reinterpret_cast<const avTime*>(lines);
        const auto base = reinterpret_cast<std::uintptr_t>(keys);
        size_t k = 1;
        for (unsigned depth = 0; depth < height; ++depth)
        {
            // Node 8k and its seven neighbours start a cache line: fetch it three levels early.
            // (The address may lie past the keys near the bottom; a fetch never faults.)
            __builtin_prefetch(reinterpret_cast<const void*>(base + 64 * k));
            k = 2 * k + static_cast<size_t>(keys[k] <= t);
        }
        return std::min(k - (size_t(1) << height), size);
    }
    Tree::Found Get(size_t index) const
    {
        const Entry& e = entries[index];
        return {index, e.begin, e.end, e.offset, e.deleted};
    }

    size_t size = 0;
    unsigned height = 0; // of the search trees, which hold 2^height - 1 keys
    std::vector<Entry> entries;
    std::vector<Line> begins;
    std::vector<Line> results; // empty where the deleted total saturates
};

CutLookupIndex::CutLookupIndex(const Tree& tree) : size(tree.Size())
{
    entries.reserve(size);
    for (Tree::Cursor at = tree.First(); tree.Valid(at);)
    {
        const Tree::Run run = tree.NextRun(at);
        for (size_t k = 0; k < run.size; ++k)
            entries.push_back(
                {run.begin[k], run.end[k], SaturatingAdd(run.base, run.before[k]), run.deleted[k]});
    }
    while ((size_t(1) << height) - 1 < size)
        ++height;
    if (height == 0)
        height = 1;
    const size_t slots = size_t(1) << height; // node 0 is unused
    const bool byResult = tree.TotalDeleted() != kMax;
    begins.resize((slots + 7) / 8);
    if (byResult)
        results.resize((slots + 7) / 8);
    auto* const sourceKeys = reinterpret_cast<avTime*>(begins.data());
    auto* const resultKeys = byResult ? reinterpret_cast<avTime*>(results.data()) : nullptr;
    for (unsigned depth = 0; depth < height; ++depth)
    {
        const size_t first = size_t(1) << depth;
        for (size_t k = first; k < 2 * first; ++k)
        {
            // The in-order rank of node k.
            const size_t rank = ((2 * (k - first) + 1) << (height - 1 - depth)) - 1;
            const bool real = rank < size;
            sourceKeys[k] = real ? entries[rank].begin : kMax;
            // Without saturation begin - offset cannot overflow (the offset is part of the
            // span from the first begin to begin).
            if (byResult)
                resultKeys[k] = real ? entries[rank].begin - entries[rank].offset : kMax;
        }
    }
}

namespace
{

// A thread searches the tree this many times in one state of a list of `size` intervals before
// it lays the list out for searching: about as long as the laying out takes (a search of the tree
// costs about as much as laying out four intervals, fresh memory included), so lists that change
// between few lookups never pay for it, and lists read often pay for it once.
size_t SearchesBeforeIndex(size_t size)
{
    return size / 4;
}

// The interval of a thread's last lookup in a list, for the state of the list named `stamp`
// (0: none), found in the tree (at `cursor`) or in the list's lookup index (`index`). A thread
// keeps a few, so that reading several lists in turn keeps each one's. It also counts its
// searches of the tree in the state `searchStamp`.
struct LookupSlot
{
    unsigned long long stamp;
    Tree::Cursor cursor;
    const CutLookupIndex* index;
    Tree::Found found;
    unsigned long long searchStamp;
    size_t searches;
};

constexpr size_t kLookupSlots = 8;
thread_local LookupSlot t_lookups[kLookupSlots]{};

LookupSlot& ThreadLookup(unsigned long long stamp)
{
    return t_lookups[stamp % kLookupSlots];
}

void Cache(LookupSlot& slot, unsigned long long stamp, const Tree::Cursor& at,
           const CutLookupIndex* index, const Tree::Found& found)
{
    slot.stamp = stamp;
    slot.cursor = at;
    slot.index = index;
    slot.found = found;
}

// Moves `found` (at `at`, or in `index` where that is set) to the next interval; false after
// the last.
bool Advance(const Tree& tree, const CutLookupIndex* index, Tree::Cursor& at, Tree::Found& found)
{
    if (index != nullptr)
    {
        if (found.index + 1 >= index->size)
            return false;
        found = index->Get(found.index + 1);
        return true;
    }
    if (!tree.Next(at))
        return false;
    found = tree.Get(at);
    return true;
}

// The lookup index of the list state named `stamp`, where it is made or the calling thread has
// now searched the tree often enough in that state; else null.
const CutLookupIndex* IndexForSearch(const Tree& tree, std::atomic<CutLookupIndex*>& shared,
                                     LookupSlot& slot, unsigned long long stamp)
{
    const CutLookupIndex* index = shared.load(std::memory_order_acquire);
    if (index != nullptr)
        return index;
    if (slot.searchStamp != stamp)
    {
        slot.searchStamp = stamp;
        slot.searches = 0;
    }
    if (++slot.searches <= SearchesBeforeIndex(tree.Size()))
        return nullptr;
    return Publish(shared, new CutLookupIndex(tree));
}

// The interval that holds t (negative t counts as 0) in the list state named `stamp`, through
// the calling thread's cache (the interval of its last look-up in this state of the list, then
// the one after it), the list's lookup index or a search of the tree; the cache is updated.
// Local to this file, so that the mappings built on it take it inline.
Tree::Found FindInterval(const Tree& tree, std::atomic<CutLookupIndex*>& shared,
                         unsigned long long stamp, avTime t)
{
    if (t < 0)
        t = 0;
    LookupSlot& slot = ThreadLookup(stamp);
    if (slot.stamp == stamp)
    {
        const Tree::Found& found = slot.found;
        if (found.begin <= t && t < found.end)
            return found;
        // Consecutive times usually step into the next interval. Intervals never overlap, so
        // this finds the same interval as the search.
        Tree::Cursor next = slot.cursor;
        Tree::Found after = found;
        if (found.end <= t && Advance(tree, slot.index, next, after) && t < after.end)
        {
            Cache(slot, stamp, next, slot.index, after);
            return after;
        }
    }
    if (const CutLookupIndex* index = IndexForSearch(tree, shared, slot, stamp))
    {
        const size_t count = index->CountAtOrBelow(index->begins.data(), t);
        if (count == 0)
            KORVEL_THROW_LOGIC("Can't find interval in SettingsFilterCutController");
        const Tree::Found found = index->Get(count - 1);
        if (t >= found.end)
            KORVEL_THROW_LOGIC("Can't find interval in SettingsFilterCutController");
        Cache(slot, stamp, Tree::Cursor{}, index, found);
        return found;
    }
    const Tree::Cursor at = tree.LastBeginAtOrBefore(t);
    if (!tree.Valid(at))
        KORVEL_THROW_LOGIC("Can't find interval in SettingsFilterCutController");
    const Tree::Found found = tree.Get(at);
    if (t >= found.end)
        KORVEL_THROW_LOGIC("Can't find interval in SettingsFilterCutController");
    Cache(slot, stamp, at, nullptr, found);
    return found;
}

} // namespace

// The intervals GetOptInterval hands out, copied out of the tree a chunk at a time the first
// time one of the chunk is asked for. Chunks never change once published.
struct SettingsFilterCutController::IndexTable
{
    static constexpr size_t kChunk = 32;
    struct Chunk
    {
        Interval intervals[kChunk];
    };

    explicit IndexTable(size_t size)
        : count((size + kChunk - 1) / kChunk), chunks(new std::atomic<Chunk*>[count]())
    {
    }
    ~IndexTable()
    {
        for (size_t i = 0; i < count; ++i)
            delete chunks[i].load(std::memory_order_relaxed);
    }
    IndexTable(const IndexTable&) = delete;
    IndexTable& operator=(const IndexTable&) = delete;

    size_t count;
    std::unique_ptr<std::atomic<Chunk*>[]> chunks;
};

SettingsFilterCutController::Shared::Shared() : stamp(NewStamp()) {}

SettingsFilterCutController::Shared::~Shared()
{
    delete list.load(std::memory_order_relaxed);
    delete spare.load(std::memory_order_relaxed);
    delete byIndex.load(std::memory_order_relaxed);
    delete lookup.load(std::memory_order_relaxed);
}

void SettingsFilterCutController::Shared::Changed(bool keepSpare)
{
    stamp = NewStamp();
    // No reader holds the list's copy any more: it is the spare now, unless there is already one
    // (a reader that lost the race to publish left its own).
    std::deque<Interval>* old = list.exchange(nullptr, std::memory_order_relaxed);
    if (keepSpare && old != nullptr)
        old = spare.exchange(old, std::memory_order_relaxed);
    else if (!keepSpare)
        delete spare.exchange(nullptr, std::memory_order_relaxed);
    delete old;
    delete byIndex.exchange(nullptr, std::memory_order_relaxed);
    delete lookup.exchange(nullptr, std::memory_order_relaxed);
}

avTime SettingsFilterCutController::Midpoint(avTime a, avTime b)
{
    // (a + b) / 2 rounded toward zero, without forming the sum: the halves cannot overflow and
    // their remainders (-1, 0 or 1 each) carry the rest.
    if ((a < 0) != (b < 0))
        return (a + b) / 2;
    const avTime half = a / 2 + b / 2;
    switch (a % 2 + b % 2)
    {
    case 2:
        return half + 1;
    case -2:
        return half - 1;
    case 1: // half + 0.5
        return half >= 0 ? half : half + 1;
    case -1: // half - 0.5
        return half > 0 ? half - 1 : half;
    default:
        return half;
    }
}

SettingsFilterCutController::SettingsFilterCutController()
{
    Reset();
}

SettingsFilterCutController::SettingsFilterCutController(const SettingsFilterCutController& other)
    : Settings(other)
{
    CopyFrom(other);
}

SettingsFilterCutController::SettingsFilterCutController(
    SettingsFilterCutController&& other) noexcept
    : Settings(other)
{
    MoveFrom(other);
}

SettingsFilterCutController&
SettingsFilterCutController::operator=(const SettingsFilterCutController& other)
{
    if (this != &other)
    {
        Settings::operator=(other);
        CopyFrom(other);
    }
    return *this;
}

SettingsFilterCutController&
SettingsFilterCutController::operator=(SettingsFilterCutController&& other) noexcept
{
    if (this != &other)
    {
        Settings::operator=(other);
        MoveFrom(other);
    }
    return *this;
}

SettingsFilterCutController::~SettingsFilterCutController() = default;

void SettingsFilterCutController::CopyFrom(const SettingsFilterCutController& other)
{
    // Other threads may be reading `other`: add its waiting marks the way a read does, then
    // copy the list alone.
    other.ApplyPending();
    Changed();
    m_intervals = other.m_intervals;
    m_ticks = other.m_ticks;
    m_defaultOffset = other.m_defaultOffset;
    m_pending.clear();
    m_shared.waiting.store(false, std::memory_order_relaxed);
}

void SettingsFilterCutController::MoveFrom(SettingsFilterCutController& other) noexcept
{
    // Both lists change: cursors into either tree are stale.
    Changed();
    other.Changed();
    m_intervals = std::move(other.m_intervals);
    m_ticks = std::move(other.m_ticks);
    m_pending = std::move(other.m_pending);
    m_defaultOffset = other.m_defaultOffset;
    m_shared.waiting.store(other.m_shared.waiting.load(std::memory_order_relaxed),
                           std::memory_order_relaxed);
    other.m_ticks.clear();
    other.m_pending.clear();
    other.m_shared.waiting.store(false, std::memory_order_relaxed);
}

bool SettingsFilterCutController::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsFilterCutController&>(other) == *this;
}

// The cached index is not compared.
bool SettingsFilterCutController::operator==(const SettingsFilterCutController& other) const
{
    ApplyPending();
    other.ApplyPending();
    if (m_intervals.Size() != other.m_intervals.Size())
        return false;
    Tree::Cursor a = m_intervals.First();
    Tree::Cursor b = other.m_intervals.First();
    for (; m_intervals.Valid(a); m_intervals.Next(a), other.m_intervals.Next(b))
    {
        const Interval x = ToInterval(m_intervals.Get(a));
        const Interval y = other.ToInterval(other.m_intervals.Get(b));
        if (x.begin != y.begin || x.end != y.end || x.offset != y.offset || x.deleted != y.deleted)
            return false;
    }
    return true;
}

SettingsFilterCutController::Interval
SettingsFilterCutController::ToInterval(const CutIntervalTree::Found& found) const
{
    return {found.begin, found.end, m_defaultOffset ? NO_TIME : found.offset, found.deleted};
}

void SettingsFilterCutController::Changed()
{
    m_shared.Changed();
}

void SettingsFilterCutController::AddInterval(avTime begin, avTime end, avTime, bool deleted)
{
    // The offset argument is intended to have no effect: the rebuild recomputes every offset.
    // The first waiting mark drops what reads copied out and renames the list's state; the
    // next read adds the marks.
    if (m_pending.empty())
        Changed();
    m_pending.push_back({begin, end, deleted});
    m_shared.waiting.store(true, std::memory_order_relaxed);
    m_defaultOffset = false;
    // Waiting marks stay fewer than the list's intervals (or than a small batch), which bounds
    // their memory and keeps the painting linear in all.
    constexpr size_t kBatch = 1024;
    if (m_pending.size() >= std::max(kBatch, m_intervals.Size()))
        ApplyPending(true);
}

// Inline (declared so): every read starts here.
inline void SettingsFilterCutController::ApplyPending(bool moreToCome) const
{
    // With nothing waiting, one load: it also makes what the reader that added the last marks
    // wrote visible here.
    if (m_shared.waiting.load(std::memory_order_acquire))
        AddWaitingMarks(moreToCome);
}

void SettingsFilterCutController::AddWaitingMarks(bool moreToCome) const
{
    // Several readers may get here at once: the first adds the marks, the others wait for it
    // and then find nothing waiting.
    const std::lock_guard<std::mutex> lock(m_shared.guard);
    if (!m_shared.waiting.load(std::memory_order_relaxed))
        return;

    // The marks are gone afterwards, also where adding them fails. While marks are being added
    // their list keeps its memory for the next batch.
    struct Done
    {
        std::vector<Tree::Item>& pending;
        std::atomic<bool>& waiting;
        bool keep;
        ~Done()
        {
            // A few marks' memory stays for the next mark, as a host that reads after every mark
            // adds one at a time.
            constexpr size_t kFew = 64;
            pending.clear();
            if (!keep && pending.capacity() > kFew)
                std::vector<Tree::Item>().swap(pending);
            waiting.store(false, std::memory_order_release);
        }
    } done{m_pending, m_shared.waiting, moreToCome};
    // Painting costs a pass over the whole list; one by one, a mark costs the depth of the tree
    // and the intervals it touches, about as much as 32 intervals of the pass.
    if (m_pending.size() * 32 >= m_intervals.Size() && CanPaintTogether(m_intervals, m_pending))
    {
        PaintTogether(m_intervals, m_pending);
        m_ticks.clear(); // no time is negative
        return;
    }
    for (const Tree::Item& item : m_pending)
    {
        const Mark mark{item.begin, item.end, item.deleted};
        Rebuild(m_intervals, m_ticks, &mark);
    }
}

void SettingsFilterCutController::UpdateOptimizedList()
{
    Changed();
    ApplyPending();
    Rebuild(m_intervals, m_ticks, nullptr);
    m_defaultOffset = false;
}

void SettingsFilterCutController::Reset()
{
    // Back to one interval: the memory of a long list's copy is let go.
    m_shared.Changed(false);
    m_pending.clear();
    m_shared.waiting.store(false, std::memory_order_relaxed);
    m_intervals.Assign({{0, OPEN_END, true}});
    m_ticks.clear();
    m_defaultOffset = true;
}

void SettingsFilterCutController::CutToDuration(avTime maxDuration, avTime duration)
{
    ApplyPending();
    avTime current = GetOverallDuration(duration);
    if (!IsEnabled())
    {
        // No cut configured means the whole stream is kept, so trimming trims the whole stream:
        // as if the list were one kept interval from 0 to the open end. Taken literally the
        // list has no kept interval and nothing would be trimmed.
        if (current <= maxDuration)
            return; // nothing to trim; the state stays the default one
        Changed();
        m_intervals.Assign({{0, OPEN_END, false}});
        m_ticks.clear();
        m_defaultOffset = false;
    }
    if (current > maxDuration)
    {
        std::vector<Tree::Found> kept;
        for (Tree::Cursor at = m_intervals.First(); m_intervals.Valid(at); m_intervals.Next(at))
        {
            const Tree::Found interval = m_intervals.Get(at);
            if (!interval.deleted)
                kept.push_back(interval);
        }
        while (current > maxDuration && !kept.empty())
        {
            // Only the part inside the stream, [0, duration), counts and is trimmed.
            const Tree::Found last = kept.back();
            const avTime lastEnd = StreamEnd(last.end, duration);
            const avTime lastBegin = std::max<avTime>(last.begin, 0);
            if (lastEnd <= lastBegin)
            {
                kept.pop_back(); // wholly beyond the stream: trimming it changes nothing
                continue;
            }
            const avTime length = lastEnd - lastBegin;
            const avTime excess = SaturatingSub(current, maxDuration);
            if (excess < length)
            {
                AddInterval(lastEnd - excess, last.end, last.offset, true);
                break;
            }
            AddInterval(last.begin, last.end, last.offset, true);
            kept.pop_back();
            current -= length;
        }
    }
    UpdateOptimizedList();
}

bool SettingsFilterCutController::IsEnabled() const
{
    ApplyPending();
    if (m_intervals.Empty())
        return false;
    return m_intervals.Size() >= 2 || !m_intervals.Get(m_intervals.First()).deleted;
}

avTime SettingsFilterCutController::GetOverallDuration(avTime duration) const
{
    ApplyPending();
    // A duration is never negative.
    if (!IsEnabled())
        return std::max<avTime>(duration, 0);
    // Each kept interval counts only inside the stream, [0, duration): kept time beyond the
    // stream's end (or before its start) is no part of the result.
    avTime total = 0;
    for (Tree::Cursor at = m_intervals.First(); m_intervals.Valid(at); m_intervals.Next(at))
    {
        const Tree::Found interval = m_intervals.Get(at);
        if (interval.deleted)
            continue;
        const avTime begin = std::max<avTime>(interval.begin, 0);
        const avTime end = StreamEnd(interval.end, duration);
        if (end > begin)
            total = SaturatingAdd(total, end - begin);
    }
    return total;
}

// The interval that holds t (not negative), through the calling thread's cache or a search; see
// FindInterval.
CutIntervalTree::Found SettingsFilterCutController::Lookup(avTime t) const
{
    ApplyPending();
    return FindInterval(m_intervals, m_shared.lookup, m_shared.stamp, t);
}

int SettingsFilterCutController::GetIntervalIndex(avTime t) const
{
    ApplyPending();
    return static_cast<int>(FindInterval(m_intervals, m_shared.lookup, m_shared.stamp, t).index);
}

const SettingsFilterCutController::Interval&
SettingsFilterCutController::GetOptInterval(int index) const
{
    ApplyPending();
    if (m_intervals.Empty())
        KORVEL_THROW_LOGIC("No intervals created");
    if (index < 0 || static_cast<size_t>(index) >= m_intervals.Size())
        KORVEL_THROW_LOGIC("Incorrect interval index");
    IndexTable* table = m_shared.byIndex.load(std::memory_order_acquire);
    if (table == nullptr)
        table = Publish(m_shared.byIndex, new IndexTable(m_intervals.Size()));
    const size_t first = static_cast<size_t>(index) / IndexTable::kChunk * IndexTable::kChunk;
    std::atomic<IndexTable::Chunk*>& slot = table->chunks[first / IndexTable::kChunk];
    IndexTable::Chunk* chunk = slot.load(std::memory_order_acquire);
    if (chunk == nullptr)
    {
        auto* made = new IndexTable::Chunk;
        Tree::Cursor at = m_intervals.CursorAt(first);
        for (size_t i = 0; i < IndexTable::kChunk && m_intervals.Valid(at);
             ++i, m_intervals.Next(at))
            made->intervals[i] = ToInterval(m_intervals.Get(at));
        chunk = Publish(slot, made);
    }
    return chunk->intervals[static_cast<size_t>(index) - first];
}

const std::deque<SettingsFilterCutController::Interval>&
SettingsFilterCutController::GetIntervalList() const
{
    ApplyPending();
    const std::deque<Interval>* list = m_shared.list.load(std::memory_order_acquire);
    if (list != nullptr)
        return *list;
    // The spare is taken by one reader alone; readers arriving meanwhile make copies of their
    // own, and those that lose the race to publish theirs leave it as the spare.
    std::deque<Interval>* made = m_shared.spare.exchange(nullptr, std::memory_order_acquire);
    const bool spare = made != nullptr;
    if (!spare)
        made = new std::deque<Interval>;
    CopyListInto(*made, spare);
    std::deque<Interval>* expected = nullptr;
    if (m_shared.list.compare_exchange_strong(expected, made, std::memory_order_acq_rel,
                                              std::memory_order_acquire))
        return *made;
    std::deque<Interval>* none = nullptr;
    if (!m_shared.spare.compare_exchange_strong(none, made, std::memory_order_release,
                                                std::memory_order_relaxed))
        delete made;
    return *expected;
}

void SettingsFilterCutController::CopyListInto(std::deque<Interval>& list, bool spare) const
{
    // Only one reader holds the spare, and no change runs while readers read, so the tree's
    // record of what changed since the spare was copied is that reader's alone. The spare keeps
    // its entries before the first change; those after the last one move into place, their
    // offsets shifted by one amount; the rest is overwritten, a run of the tree at a time, in
    // memory the spare already has. The default state's offset is no derived one, and a
    // saturated total makes the offsets' shift unknown: such copies are rewritten whole.
    const size_t n = m_intervals.Size();
    const size_t old = list.size();
    const avTime firstOffset = m_defaultOffset ? NO_TIME : 0;
    const bool exact = !m_defaultOffset && m_intervals.TotalDeleted() != kMax;
    size_t head = 0;
    size_t tail = 0;
    if (spare && old > 0 && list.front().offset == firstOffset)
    {
        head = std::min({m_intervals.UnchangedPrefix(), old, n});
        const Interval& last = list.back();
        const bool oldExact =
            !m_defaultOffset &&
            SaturatingAdd(last.offset, last.deleted ? SaturatingSub(last.end, last.begin) : 0) !=
                kMax;
        if (exact && oldExact)
            tail = std::min({m_intervals.UnchangedSuffix(), old - head, n - head});
    }
    if (spare)
        m_intervals.MarkUnchanged();

    // The entries kept make room for the middle, or close up over what it lost: the tail moves,
    // adding the shift to the offsets on the way, or, where the head is much shorter, the head
    // moves instead and the tail takes the shift in place.
    const avTime shift = tail > 0 ? m_intervals.At(n - tail).offset - list[old - tail].offset : 0;
    const size_t middle = n - head - tail;
    using Offset = std::ptrdiff_t;
    const auto moveFrom = [shift](auto from, auto to, auto out, bool shifted)
    {
        for (; from != to; ++from, ++out)
        {
            *out = *from;
            if (shifted)
                out->offset += shift;
        }
    };
    const auto moveBackFrom = [shift](auto from, auto to, auto out, bool shifted)
    {
        while (to != from)
        {
            *--out = *--to;
            if (shifted)
                out->offset += shift;
        }
    };
    const auto shiftTail = [&list, shift, tail]
    {
        if (shift != 0)
            for (auto it = list.end() - static_cast<Offset>(tail); it != list.end(); ++it)
                it->offset += shift;
    };
    if (n == old)
        shiftTail();
    else if (2 * head < tail)
    {
        if (n > old)
        {
            const Offset grow = static_cast<Offset>(n - old);
            list.insert(list.begin(), static_cast<size_t>(grow), Interval{});
            moveFrom(list.begin() + grow, list.begin() + grow + static_cast<Offset>(head),
                     list.begin(), false);
        }
        else
        {
            const Offset shrink = static_cast<Offset>(old - n);
            moveBackFrom(list.begin(), list.begin() + static_cast<Offset>(head),
                         list.begin() + static_cast<Offset>(head) + shrink, false);
            list.erase(list.begin(), list.begin() + shrink);
        }
        shiftTail();
    }
    else if (n > old)
    {
        list.resize(n);
        const auto from = list.begin() + static_cast<Offset>(old - tail);
        moveBackFrom(from, from + static_cast<Offset>(tail), list.end(), shift != 0);
    }
    else
    {
        const auto from = list.begin() + static_cast<Offset>(old - tail);
        moveFrom(from, list.end(), list.begin() + static_cast<Offset>(head + middle), shift != 0);
        list.resize(n);
    }
    if (middle == 0)
        return;

    // Without a saturated total no sum of deleted lengths saturates either.
    auto out = list.begin() + static_cast<std::ptrdiff_t>(head);
    size_t left = middle;
    for (Tree::Cursor cursor = m_intervals.CursorAt(head); left > 0;)
    {
        const Tree::Run run = m_intervals.NextRun(cursor);
        const size_t size = std::min(run.size, left);
        left -= size;
        if (exact)
        {
            for (size_t k = 0; k < size; ++k, ++out)
                *out = {run.begin[k], run.end[k], run.base + run.before[k], run.deleted[k]};
            continue;
        }
        for (size_t k = 0; k < size; ++k, ++out)
            *out = {run.begin[k], run.end[k],
                    m_defaultOffset ? NO_TIME : SaturatingAdd(run.base, run.before[k]),
                    run.deleted[k]};
    }
}

avTime SettingsFilterCutController::Source2Result(avTime t) const
{
    ApplyPending();
    const Tree::Found interval = FindInterval(m_intervals, m_shared.lookup, m_shared.stamp, t);
    const avTime offset = m_defaultOffset ? NO_TIME : interval.offset;
    return SaturatingSub(interval.deleted ? interval.begin : t, offset);
}

avTime SettingsFilterCutController::Result2Source(avTime t) const
{
    ApplyPending();
    if (m_intervals.Empty())
        return NO_TIME;
    if (m_intervals.Size() == 1)
        return m_intervals.Get(m_intervals.First()).deleted ? NO_TIME : t;

    if (m_intervals.TotalDeleted() == kMax)
    {
        // The deleted total may have saturated, so the result positions need not be monotonic:
        // search from the front.
        for (Tree::Cursor at = m_intervals.First(); m_intervals.Valid(at); m_intervals.Next(at))
        {
            const Tree::Found interval = m_intervals.Get(at);
            if (interval.deleted)
                continue;
            const avTime s = SaturatingAdd(interval.offset, t);
            if (interval.begin <= s && s < interval.end)
                return s;
        }
        return NO_TIME;
    }

    // Exact offsets: the result position of each begin, begin - offset, never decreases along
    // the list (a deleted interval shares it with its successor), so the only candidate is the
    // last interval whose result position is at most t. In time order that is usually the
    // cached interval or the kept one after it.
    const unsigned long long stamp = m_shared.stamp;
    LookupSlot& slot = ThreadLookup(stamp);
    if (slot.stamp == stamp)
    {
        Tree::Cursor at = slot.cursor;
        Tree::Found interval = slot.found;
        for (int step = 0; step < 3; ++step)
        {
            if (!interval.deleted)
            {
                const avTime s = SaturatingAdd(interval.offset, t);
                if (interval.begin - interval.offset > t)
                    break; // before this interval: search
                if (s < interval.end)
                {
                    if (step > 0)
                        Cache(slot, stamp, at, slot.index, interval);
                    return s;
                }
            }
            if (step == 2 || !Advance(m_intervals, slot.index, at, interval))
                break;
        }
    }
    Tree::Found interval;
    if (const CutLookupIndex* index = IndexForSearch(m_intervals, m_shared.lookup, slot, stamp))
    {
        const size_t count = index->CountAtOrBelow(index->results.data(), t);
        if (count == 0)
            return NO_TIME;
        interval = index->Get(count - 1);
        Cache(slot, stamp, Tree::Cursor{}, index, interval);
    }
    else
    {
        const Tree::Cursor at = m_intervals.LastResultAtOrBefore(t);
        if (!m_intervals.Valid(at))
            return NO_TIME;
        interval = m_intervals.Get(at);
        Cache(slot, stamp, at, nullptr, interval);
    }
    if (interval.deleted)
        return NO_TIME;
    const avTime s = SaturatingAdd(interval.offset, t);
    return s < interval.end ? s : NO_TIME;
}

bool SettingsFilterCutController::IsPointDeleted(avTime t) const
{
    return Lookup(t).deleted;
}

avTime SettingsFilterCutController::GetIntervalLength(avTime t) const
{
    const Tree::Found interval = Lookup(t);
    return SaturatingSub(interval.end, interval.begin);
}

avTime SettingsFilterCutController::GetIntervalBeginTime(avTime t) const
{
    return Lookup(t).begin;
}

avTime SettingsFilterCutController::GetIntervalEndTime(avTime t) const
{
    return Lookup(t).end;
}

} // namespace Korvel::Proc
