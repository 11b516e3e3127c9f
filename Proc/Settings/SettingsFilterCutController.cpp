#include <Proc/Settings/SettingsFilterCutController.h>

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Korvel::Proc
{

const std::string SettingsFilterCutController::CLASS_ID = "$$FILTER_CUT_CONTROLLER$$";
KORVEL_REGISTER_SETTINGS(SettingsFilterCutController)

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
// the list (the mark's range, found by galloping from the list's end, and the one-tick negative
// intervals whose flag moves) with one neighbour on each side for the merge, then the offsets
// behind the first window, stopping as soon as one comes out unchanged. A change costs the
// intervals it touches, the offsets behind them and a pass over the intervals that begin before
// 0 (normally none).
//
// All time arithmetic saturates at the limits of avTime.

namespace
{

using Interval = SettingsFilterCutController::Interval;
using List = std::deque<Interval>;

constexpr avTime kMax = std::numeric_limits<avTime>::max();
constexpr avTime kMin = std::numeric_limits<avTime>::min();

avTime SatAdd(avTime a, avTime b)
{
    if (b > 0 && a > kMax - b)
        return kMax;
    if (b < 0 && a < kMin - b)
        return kMin;
    return a + b;
}

avTime SatSub(avTime a, avTime b)
{
    if (b < 0 && a > kMax + b)
        return kMax;
    if (b > 0 && a < kMin + b)
        return kMin;
    return a - b;
}

avTime Length(const Interval& interval)
{
    return SatSub(interval.end, interval.begin);
}

// The end of `interval` inside a stream of the given duration: the open end is the stream's
// end, and no interval reaches beyond it.
avTime StreamEnd(const Interval& interval, avTime duration)
{
    return interval.end == SettingsFilterCutController::OPEN_END ? duration
                                                                 : std::min(interval.end, duration);
}

// The offset of the interval that follows `interval`.
avTime NextOffset(const Interval& interval)
{
    return interval.deleted ? SatAdd(interval.offset, Length(interval)) : interval.offset;
}

void Prefetch(const void* address)
{
#if defined(__GNUC__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

// Index of the last interval in [from, from + count) whose key is at most t, given that the
// first one's is and that keys never decrease. Branch-free halving; both possible next probes
// are fetched ahead, which hides most of the memory latency on long lists.
template <class Key>
size_t LastAtOrBefore(const List& list, size_t from, size_t count, avTime t, Key key)
{
    size_t low = from;
    while (count > 1)
    {
        const size_t half = count / 2;
        const size_t next = (count - half) / 2;
        Prefetch(&list[low + next]);
        Prefetch(&list[low + half + next]);
        low = key(list[low + half]) <= t ? low + half : low;
        count -= half;
    }
    return low;
}

avTime BeginOf(const Interval& interval)
{
    return interval.begin;
}

// Index of the last interval in [from, to) whose begin is at most t, or from - 1. The list is
// sorted.
ptrdiff_t LastBeginAtOrBefore(const List& list, size_t from, size_t to, avTime t)
{
    if (from >= to || list[from].begin > t)
        return static_cast<ptrdiff_t>(from) - 1;
    return static_cast<ptrdiff_t>(LastAtOrBefore(list, from, to - from, t, BeginOf));
}

// The same over the intervals below `limit` (whose begin is above t, or which is the size),
// galloping down from `limit`: marks mostly arrive near the end of the list, where this takes a
// few steps instead of a search of the whole list.
ptrdiff_t LastBeginAtOrBeforeBelow(const List& list, size_t limit, avTime t)
{
    size_t high = limit;
    size_t step = 1;
    while (high > 0)
    {
        const size_t low = high > step ? high - step : 0;
        if (list[low].begin <= t)
            return LastBeginAtOrBefore(list, low, high, t);
        high = low;
        step *= 2;
    }
    return -1;
}

// Index of the interval of a normalised list that holds t, or -1.
ptrdiff_t FindInterval(const List& list, avTime t)
{
    const ptrdiff_t i = LastBeginAtOrBefore(list, 0, list.size(), t);
    return i >= 0 && t < list[static_cast<size_t>(i)].end ? i : -1;
}

// Boundary `j` of a normalised, non-empty list: the begin of interval j, or the end of the last.
avTime Boundary(const List& list, size_t j)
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

// The replacement of old intervals [from, to) by `intervals` (offsets filled in later).
struct Patch
{
    size_t from;
    size_t to;
    std::vector<Interval> intervals;
};

Patch Recompute(const List& list, const Mark* mark, const Window& window)
{
    const size_t n = list.size();
    const size_t a = window.first;
    const size_t b = window.last;

    // The window's boundaries, and the mark's where they fall inside the window's span (which
    // is open toward the outside at either end of the list).
    std::vector<PointInfo> points;
    points.reserve(b - a + 3);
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
    Patch patch{a, b, {}};
    std::vector<PointInfo> kept;
    kept.reserve(points.size() + 2);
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

    patch.intervals.reserve(kept.size());
    for (size_t i = 0; i + 1 < kept.size(); ++i)
        patch.intervals.push_back({kept[i].time, kept[i + 1].time, 0, kept[i].deleted});
    return patch;
}

void Apply(List& list, const Patch& patch)
{
    const size_t common = std::min(patch.to - patch.from, patch.intervals.size());
    std::copy_n(patch.intervals.begin(), common, list.begin() + patch.from);
    const auto at = list.begin() + static_cast<ptrdiff_t>(patch.from + common);
    if (patch.intervals.size() > common)
        list.insert(at, patch.intervals.begin() + static_cast<ptrdiff_t>(common),
                    patch.intervals.end());
    else
        list.erase(at, list.begin() + static_cast<ptrdiff_t>(patch.to));
}

void Rebuild(List& list, const Mark* mark)
{
    if (list.empty())
    {
        if (!mark || mark->begin == mark->end)
            return;
        const avTime low = std::min(mark->begin, mark->end);
        const avTime high = std::max(mark->begin, mark->end);
        const avTime m = SettingsFilterCutController::Midpoint(low, high);
        list.push_back({low, high, 0, MarkHolds(mark, m) && mark->deleted});
        return;
    }

    const size_t n = list.size();
    std::vector<Window> windows;
    // One-tick intervals at negative times whose flag moves: their midpoint is their end, held
    // by the next interval (or by the mark, or by nothing).
    for (size_t j = 0; j < n && list[j].begin < 0; ++j)
    {
        if (list[j].end != list[j].begin + 1)
            continue;
        const bool flag =
            MarkHolds(mark, list[j].end) ? mark->deleted : j + 1 < n && list[j + 1].deleted;
        if (flag != list[j].deleted)
            windows.push_back({j, j + 1});
    }
    if (mark)
    {
        // The intervals from the one holding the mark's lower boundary to the one holding its
        // upper boundary, or up to the list's end where a boundary lies outside it.
        const avTime low = std::min(mark->begin, mark->end);
        const avTime high = std::max(mark->begin, mark->end);
        const ptrdiff_t highIndex = LastBeginAtOrBeforeBelow(list, n, high);
        const ptrdiff_t lowIndex =
            LastBeginAtOrBeforeBelow(list, static_cast<size_t>(highIndex + 1), low);
        size_t first = 0;
        if (lowIndex >= 0)
            first =
                low < list[static_cast<size_t>(lowIndex)].end ? static_cast<size_t>(lowIndex) : n;
        windows.push_back({first, static_cast<size_t>(highIndex + 1)});
    }
    const bool offsetsValid = list.front().offset == 0;
    if (windows.empty())
    {
        if (offsetsValid)
            return;
        windows.push_back({0, 0}); // only the offsets need recomputing
    }

    // Windows closer than two unchanged intervals would share a neighbour: join them.
    std::sort(windows.begin(), windows.end(),
              [](const Window& x, const Window& y) { return x.first < y.first; });
    std::vector<Window> joined{windows.front()};
    for (size_t i = 1; i < windows.size(); ++i)
    {
        if (windows[i].first <= joined.back().last + 1)
            joined.back().last = std::max(joined.back().last, windows[i].last);
        else
            joined.push_back(windows[i]);
    }

    std::vector<Patch> patches;
    patches.reserve(joined.size());
    for (const Window& window : joined)
        patches.push_back(Recompute(list, mark, window));

    const avTime oldTotal = NextOffset(list.back());
    // From the right, so that the indices of the patches to the left stay valid.
    ptrdiff_t growth = 0;
    for (auto it = patches.rbegin(); it != patches.rend(); ++it)
    {
        Apply(list, *it);
        growth += static_cast<ptrdiff_t>(it->intervals.size()) -
                  static_cast<ptrdiff_t>(it->to - it->from);
    }
    const size_t changedEnd =
        static_cast<size_t>(static_cast<ptrdiff_t>(patches.back().to) + growth);

    // Offsets: recomputed through the changed part; behind it the intervals are the old ones.
    const size_t size = list.size();
    size_t i = offsetsValid ? patches.front().from : 0;
    avTime offset = i == 0 ? 0 : NextOffset(list[i - 1]);
    for (; i < size && (i < changedEnd || !offsetsValid); ++i)
    {
        list[i].offset = offset;
        if (list[i].deleted)
            offset = SatAdd(offset, Length(list[i]));
    }
    if (i == size || list[i].offset == offset)
        return;
    // Where no sum saturated before and none will, the old offsets behind just shift.
    const avTime rest = oldTotal - list[i].offset;
    if (oldTotal < kMax && offset < kMax && SatAdd(offset, rest) < kMax)
    {
        const avTime delta = offset - list[i].offset;
        for (auto it = list.begin() + static_cast<ptrdiff_t>(i); it != list.end(); ++it)
            it->offset += delta;
        return;
    }
    for (; i < size; ++i)
    {
        if (list[i].offset == offset)
            break; // unchanged from here on
        list[i].offset = offset;
        if (list[i].deleted)
            offset = SatAdd(offset, Length(list[i]));
    }
}

} // namespace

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

bool SettingsFilterCutController::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsFilterCutController&>(other) == *this;
}

// The cached index is not compared.
bool SettingsFilterCutController::operator==(const SettingsFilterCutController& other) const
{
    if (m_intervals.size() != other.m_intervals.size())
        return false;
    for (size_t i = 0; i < m_intervals.size(); ++i)
    {
        const Interval& a = m_intervals[i];
        const Interval& b = other.m_intervals[i];
        if (a.begin != b.begin || a.end != b.end || a.offset != b.offset || a.deleted != b.deleted)
            return false;
    }
    return true;
}

void SettingsFilterCutController::AddInterval(avTime begin, avTime end, avTime, bool deleted)
{
    // The offset argument is intended to have no effect: the rebuild recomputes every offset.
    const Mark mark{begin, end, deleted};
    m_lastFoundIndex = -1;
    Rebuild(m_intervals, &mark);
}

void SettingsFilterCutController::UpdateOptimizedList()
{
    m_lastFoundIndex = -1;
    Rebuild(m_intervals, nullptr);
}

void SettingsFilterCutController::Reset()
{
    m_intervals.assign(1, Interval{0, OPEN_END, NO_TIME, true});
    m_lastFoundIndex = -1;
}

void SettingsFilterCutController::CutToDuration(avTime maxDuration, avTime duration)
{
    avTime current = GetOverallDuration(duration);
    if (!IsEnabled())
    {
        // No cut configured means the whole stream is kept, so trimming trims the whole stream:
        // as if the list were one kept interval from 0 to the open end. Taken literally the
        // list has no kept interval and nothing would be trimmed.
        if (current <= maxDuration)
            return; // nothing to trim; the state stays the default one
        m_intervals.assign(1, Interval{0, OPEN_END, 0, false});
        m_lastFoundIndex = -1;
    }
    if (current > maxDuration)
    {
        std::vector<Interval> kept;
        for (const Interval& interval : m_intervals)
            if (!interval.deleted)
                kept.push_back(interval);
        while (current > maxDuration && !kept.empty())
        {
            // Only the part inside the stream, [0, duration), counts and is trimmed.
            const Interval last = kept.back();
            const avTime lastEnd = StreamEnd(last, duration);
            const avTime lastBegin = std::max<avTime>(last.begin, 0);
            if (lastEnd <= lastBegin)
            {
                kept.pop_back(); // wholly beyond the stream: trimming it changes nothing
                continue;
            }
            const avTime length = lastEnd - lastBegin;
            const avTime excess = SatSub(current, maxDuration);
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
    if (m_intervals.empty())
        return false;
    return m_intervals.size() >= 2 || !m_intervals.front().deleted;
}

avTime SettingsFilterCutController::GetOverallDuration(avTime duration) const
{
    // A duration is never negative.
    if (m_intervals.empty() || (m_intervals.size() == 1 && m_intervals.front().deleted))
        return std::max<avTime>(duration, 0);
    // Each kept interval counts only inside the stream, [0, duration): kept time beyond the
    // stream's end (or before its start) is no part of the result.
    avTime total = 0;
    for (const Interval& interval : m_intervals)
        if (!interval.deleted)
        {
            const avTime begin = std::max<avTime>(interval.begin, 0);
            const avTime end = StreamEnd(interval, duration);
            if (end > begin)
                total = SatAdd(total, end - begin);
        }
    return total;
}

int SettingsFilterCutController::GetIntervalIndex(avTime t) const
{
    if (t < 0)
        t = 0;
    const size_t size = m_intervals.size();
    if (m_lastFoundIndex >= 0 && static_cast<size_t>(m_lastFoundIndex) < size)
    {
        const size_t cached = static_cast<size_t>(m_lastFoundIndex);
        if (TimeInInterval(t, m_intervals[cached]))
            return m_lastFoundIndex;
        // Consecutive times usually step into the next interval. Intervals never overlap, so
        // this finds the same interval as the search.
        if (cached + 1 < size && TimeInInterval(t, m_intervals[cached + 1]))
            return ++m_lastFoundIndex;
    }
    const ptrdiff_t found = FindInterval(m_intervals, t);
    if (found < 0)
        KORVEL_THROW_LOGIC("Can't find interval in SettingsFilterCutController");
    m_lastFoundIndex = static_cast<int>(found);
    return m_lastFoundIndex;
}

const SettingsFilterCutController::Interval&
SettingsFilterCutController::GetOptInterval(int index) const
{
    if (m_intervals.empty())
        KORVEL_THROW_LOGIC("No intervals created");
    if (index < 0 || static_cast<size_t>(index) >= m_intervals.size())
        KORVEL_THROW_LOGIC("Incorrect interval index");
    return m_intervals[static_cast<size_t>(index)];
}

avTime SettingsFilterCutController::Source2Result(avTime t) const
{
    const Interval& interval = m_intervals[static_cast<size_t>(GetIntervalIndex(t))];
    return SatSub(interval.deleted ? interval.begin : t, interval.offset);
}

avTime SettingsFilterCutController::Result2Source(avTime t) const
{
    if (m_intervals.empty())
        return NO_TIME;
    if (m_intervals.size() == 1)
        return m_intervals.front().deleted ? NO_TIME : t;

    const Interval& back = m_intervals.back();
    if (NextOffset(back) == kMax)
    {
        // The deleted total may have saturated, so the result positions need not be monotonic:
        // search from the front.
        for (const Interval& interval : m_intervals)
        {
            if (interval.deleted)
                continue;
            const avTime s = SatAdd(interval.offset, t);
            if (TimeInInterval(s, interval))
                return s;
        }
        return NO_TIME;
    }

    // Exact offsets: the result position of each begin, begin - offset, never decreases along
    // the list (a deleted interval shares it with its successor), so the only candidate is the
    // last interval whose result position is at most t.
    if (m_intervals.front().begin > t)
        return NO_TIME;
    const size_t low = LastAtOrBefore(m_intervals, 0, m_intervals.size(), t,
                                      [](const Interval& i) { return i.begin - i.offset; });
    const Interval& interval = m_intervals[low];
    if (interval.deleted)
        return NO_TIME;
    const avTime s = SatAdd(interval.offset, t);
    return s < interval.end ? s : NO_TIME;
}

bool SettingsFilterCutController::IsPointDeleted(avTime t) const
{
    return m_intervals[static_cast<size_t>(GetIntervalIndex(t))].deleted;
}

avTime SettingsFilterCutController::GetIntervalLength(avTime t) const
{
    return Length(m_intervals[static_cast<size_t>(GetIntervalIndex(t))]);
}

avTime SettingsFilterCutController::GetIntervalBeginTime(avTime t) const
{
    return m_intervals[static_cast<size_t>(GetIntervalIndex(t))].begin;
}

avTime SettingsFilterCutController::GetIntervalEndTime(avTime t) const
{
    return m_intervals[static_cast<size_t>(GetIntervalIndex(t))].end;
}

} // namespace Korvel::Proc
