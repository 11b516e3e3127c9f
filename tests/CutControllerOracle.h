#pragma once

// A deliberately naive cut controller: the rebuild and the lookups written out step by step,
// the way they are defined, with no shortcut at all. The tests compare the library against it
// and the benchmark measures how far the library is ahead of it. Time arithmetic is done in 128
// bits and clamped to avTime, which is what "saturating" means in the library.
//
// Where it deliberately differs from the literal definition (as the library does): the result
// duration counts each kept interval only inside the stream, [0, duration), and is never negative;
// trimming trims only what the stream keeps; and trimming with no cut configured (an empty list or
// one deleted interval) trims the whole stream, as if it were one kept interval [0, open end).
// Taken literally, a mark beyond the stream gave a negative duration and trimming then cut
// nothing, and trimming the default state changed nothing but its offset.

#include <Proc/Settings/SettingsFilterCutController.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

namespace Korvel::Test
{

class CutControllerOracle
{
public:
    using Interval = Proc::SettingsFilterCutController::Interval;
    static constexpr avTime OPEN_END = Proc::SettingsFilterCutController::OPEN_END;
    static constexpr avTime NO_TIME = Proc::SettingsFilterCutController::NO_TIME;

    __extension__ typedef __int128 Wide;

    static avTime Clamp(Wide value)
    {
        constexpr avTime max = std::numeric_limits<avTime>::max();
        constexpr avTime min = std::numeric_limits<avTime>::min();
        return value > max ? max : value < min ? min : static_cast<avTime>(value);
    }
    static avTime Add(avTime a, avTime b) { return Clamp(Wide(a) + b); }
    static avTime Sub(avTime a, avTime b) { return Clamp(Wide(a) - b); }
    // The exact sum halved, rounded toward zero (128-bit division truncates).
    static avTime Midpoint(avTime a, avTime b) { return static_cast<avTime>((Wide(a) + b) / 2); }
    static bool Holds(const Interval& interval, avTime t)
    {
        return interval.begin <= t && t < interval.end;
    }

    CutControllerOracle() { Reset(); }

    void Reset()
    {
        list.assign(1, Interval{0, OPEN_END, NO_TIME, true});
        lastFound = -1;
    }

    void AddInterval(avTime begin, avTime end, avTime offset, bool deleted)
    {
        list.push_back({begin, end, offset, deleted});
        UpdateOptimizedList();
    }

    void UpdateOptimizedList()
    {
        lastFound = -1;
        struct Point
        {
            avTime time;
            bool deleted;
        };
        std::vector<Point> points;
        for (const Interval& interval : list)
        {
            points.push_back({interval.begin, false});
            points.push_back({interval.end, false});
        }
        std::stable_sort(points.begin(), points.end(),
                         [](const Point& a, const Point& b) { return a.time < b.time; });
        std::vector<Point> distinct;
        for (const Point& point : points)
            if (distinct.empty() || distinct.back().time != point.time)
                distinct.push_back(point);
        for (size_t i = 0; i + 1 < distinct.size(); ++i)
        {
            const avTime m = Midpoint(distinct[i].time, distinct[i + 1].time);
            for (size_t k = list.size(); k-- > 0;)
                if (Holds(list[k], m))
                {
                    distinct[i].deleted = list[k].deleted;
                    break;
                }
        }
        std::vector<Point> merged;
        for (size_t i = 0; i < distinct.size(); ++i)
            if (i + 1 == distinct.size() || merged.empty() ||
                merged.back().deleted != distinct[i].deleted)
                merged.push_back(distinct[i]);
        list.clear();
        avTime acc = 0;
        for (size_t i = 0; i + 1 < merged.size(); ++i)
        {
            list.push_back({merged[i].time, merged[i + 1].time, acc, merged[i].deleted});
            if (merged[i].deleted)
                acc = Add(acc, Sub(merged[i + 1].time, merged[i].time));
        }
    }

    bool IsEnabled() const
    {
        if (list.empty())
            return false;
        if (list.size() >= 2)
            return true;
        return !list.front().deleted;
    }

    avTime GetOverallDuration(avTime duration) const
    {
        if (list.empty() || (list.size() == 1 && list.front().deleted))
            return std::max<avTime>(duration, 0);
        avTime total = 0;
        for (const Interval& interval : list)
            if (!interval.deleted)
            {
                const avTime begin = std::max<avTime>(interval.begin, 0);
                const avTime end = StreamEnd(interval, duration);
                if (end > begin)
                    total = Add(total, Sub(end, begin));
            }
        return total;
    }

    // The end of an interval inside a stream of the given duration.
    static avTime StreamEnd(const Interval& interval, avTime duration)
    {
        return interval.end == OPEN_END ? duration : std::min(interval.end, duration);
    }

    // The index of the interval holding t, or nothing where the library throws.
    std::optional<int> GetIntervalIndex(avTime t) const
    {
        if (t < 0)
            t = 0;
        if (lastFound >= 0 && static_cast<size_t>(lastFound) < list.size() &&
            Holds(list[static_cast<size_t>(lastFound)], t))
            return lastFound;
        for (size_t i = 0; i < list.size(); ++i)
            if (Holds(list[i], t))
            {
                lastFound = static_cast<int>(i);
                return lastFound;
            }
        return std::nullopt;
    }

    std::optional<avTime> Source2Result(avTime t) const
    {
        const std::optional<int> i = GetIntervalIndex(t);
        if (!i)
            return std::nullopt;
        const Interval& interval = list[static_cast<size_t>(*i)];
        return Sub(interval.deleted ? interval.begin : t, interval.offset);
    }

    avTime Result2Source(avTime t) const
    {
        if (list.empty())
            return NO_TIME;
        if (list.size() == 1 && !list.front().deleted)
            return t;
        for (const Interval& interval : list)
        {
            if (interval.deleted)
                continue;
            const avTime s = Add(interval.offset, t);
            if (Holds(interval, s))
                return s;
        }
        return NO_TIME;
    }

    void CutToDuration(avTime maxDuration, avTime duration)
    {
        avTime current = GetOverallDuration(duration);
        if (!IsEnabled())
        {
            if (current <= maxDuration)
                return;
            list.assign(1, Interval{0, OPEN_END, 0, false});
            lastFound = -1;
        }
        std::vector<Interval> kept;
        for (const Interval& interval : list)
            if (!interval.deleted)
                kept.push_back(interval);
        while (current > maxDuration && !kept.empty())
        {
            const Interval last = kept.back();
            const avTime lastEnd = StreamEnd(last, duration);
            const avTime lastBegin = std::max<avTime>(last.begin, 0);
            if (lastEnd <= lastBegin)
            {
                kept.pop_back();
                continue;
            }
            const avTime length = Sub(lastEnd, lastBegin);
            const avTime excess = Sub(current, maxDuration);
            if (excess < length)
            {
                AddInterval(Sub(lastEnd, excess), last.end, last.offset, true);
                break;
            }
            AddInterval(last.begin, last.end, last.offset, true);
            kept.pop_back();
            current = Sub(current, length);
        }
        UpdateOptimizedList();
    }

    std::deque<Interval> list;
    mutable int lastFound = -1;
};

} // namespace Korvel::Test
