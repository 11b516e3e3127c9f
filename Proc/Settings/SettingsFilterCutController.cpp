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
// So the interval holding a midpoint is found by binary search, and a span whose flag can differ
// from the list's lies either around the new mark or is a one-tick span at a negative time:
// there the midpoint, a sum halved toward zero, rounds up to the span's end and takes the flag
// found at the end. The rebuild therefore recomputes only small windows of the list (the mark's
// range, the one-tick negative intervals whose flag moves) plus one neighbour on each side for
// the merge, and then the offsets behind the first window, stopping as soon as an offset comes
// out unchanged.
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

// The offset of the interval that follows `interval`.
avTime NextOffset(const Interval& interval)
{
    return interval.deleted ? SatAdd(interval.offset, Length(interval)) : interval.offset;
}

// Index of the last interval whose begin is at most t, or -1. The list is sorted.
ptrdiff_t LastBeginAtOrBefore(const List& list, avTime t)
{
    if (list.empty() || list.front().begin > t)
        return -1;
    size_t low = 0;
    size_t count = list.size();
    while (count > 1)
    {
        const size_t half = count / 2;
        low = list[low + half].begin <= t ? low + half : low;
        count -= half;
    }
    return static_cast<ptrdiff_t>(low);
}

// Index of the interval of a normalised list that holds t, or -1.
ptrdiff_t FindInterval(const List& list, avTime t)
{
    const ptrdiff_t i = LastBeginAtOrBefore(list, t);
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

// The flag a rebuild gives to the span whose midpoint is m: the mark's if it holds m, else the
// flag of the old interval holding m, else kept.
bool FlagAt(const List& list, const Mark* mark, avTime m)
{
    if (mark && mark->begin <= m && m < mark->end)
        return mark->deleted;
    const ptrdiff_t i = FindInterval(list, m);
    return i >= 0 && list[static_cast<size_t>(i)].deleted;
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
    for (size_t i = 0; i + 1 < points.size(); ++i)
        points[i].deleted = FlagAt(
            list, mark, SettingsFilterCutController::Midpoint(points[i].time, points[i + 1].time));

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
        list.push_back({low, high, 0, FlagAt(list, mark, m)});
        return;
    }

    const size_t n = list.size();
    std::vector<Window> windows;
    // One-tick intervals at negative times whose flag moves.
    for (size_t j = 0; j < n && list[j].begin < 0; ++j)
        if (list[j].end == list[j].begin + 1 && FlagAt(list, mark, list[j].end) != list[j].deleted)
            windows.push_back({j, j + 1});
    if (mark)
    {
        const avTime low = std::min(mark->begin, mark->end);
        const avTime high = std::max(mark->begin, mark->end);
        size_t first = 0;
        if (low >= list.front().begin)
        {
            const ptrdiff_t i = FindInterval(list, low);
            first = i >= 0 ? static_cast<size_t>(i) : n;
        }
        const size_t last = static_cast<size_t>(LastBeginAtOrBefore(list, high) + 1);
        windows.push_back({first, last});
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

    // From the right, so that the indices of the patches to the left stay valid.
    ptrdiff_t growth = 0;
    for (auto it = patches.rbegin(); it != patches.rend(); ++it)
    {
        Apply(list, *it);
        growth += static_cast<ptrdiff_t>(it->intervals.size()) -
                  static_cast<ptrdiff_t>(it->to - it->from);
    }
    const Patch& lastPatch = patches.back();
    const size_t changedEnd = static_cast<size_t>(static_cast<ptrdiff_t>(lastPatch.to) + growth);

    size_t i = offsetsValid ? patches.front().from : 0;
    avTime offset = i == 0 ? 0 : NextOffset(list[i - 1]);
    for (const size_t size = list.size(); i < size; ++i)
    {
        Interval& interval = list[i];
        if (i >= changedEnd && interval.offset == offset && offsetsValid)
            break; // unchanged from here on
        interval.offset = offset;
        if (interval.deleted)
            offset = SatAdd(offset, Length(interval));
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
    if (current > maxDuration)
    {
        std::vector<Interval> kept;
        for (const Interval& interval : m_intervals)
            if (!interval.deleted)
                kept.push_back(interval);
        while (current > maxDuration && !kept.empty())
        {
            const Interval last = kept.back();
            const avTime lastEnd = last.end == OPEN_END ? duration : last.end;
            const avTime length = SatSub(lastEnd, last.begin);
            const avTime excess = SatSub(current, maxDuration);
            if (excess < length)
            {
                AddInterval(SatSub(lastEnd, excess), last.end, last.offset, true);
                break;
            }
            AddInterval(last.begin, last.end, last.offset, true);
            kept.pop_back();
            current = SatSub(current, length);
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
    if (m_intervals.empty() || (m_intervals.size() == 1 && m_intervals.front().deleted))
        return duration;
    avTime total = 0;
    for (const Interval& interval : m_intervals)
        if (!interval.deleted)
        {
            const avTime end = interval.end == OPEN_END ? duration : interval.end;
            total = SatAdd(total, SatSub(end, interval.begin));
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
    size_t low = 0;
    size_t count = m_intervals.size();
    while (count > 1)
    {
        const size_t half = count / 2;
        const Interval& probe = m_intervals[low + half];
        low = probe.begin - probe.offset <= t ? low + half : low;
        count -= half;
    }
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
