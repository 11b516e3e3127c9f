#pragma once

#include <Conf/AvTime.h>
#include <Proc/Settings/CutIntervalTree.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <atomic>
#include <deque>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

namespace Korvel::Proc
{

// A flat copy of the cut list made for searching it (defined with the controller).
struct CutLookupIndex;

// One boundary of the interval list while it is rebuilt.
struct PointInfo
{
    avTime time;
    bool deleted;
};

// Which parts of a stream's timeline are kept and which are deleted, and the mapping between
// source times and result times (the source with the deleted parts removed). Marks are added
// one after the other, later marks overriding earlier ones; after every change the list is
// rebuilt into sorted, contiguous intervals with alternating flags, each carrying the total
// deleted length before it. Keeps the default Deserialize: there is no option-string form.
//
// Arithmetic on times saturates at the limits of avTime instead of overflowing.
//
// The list is kept in a tree (CutIntervalTree) that stores no offsets, so a mark anywhere,
// before 0 too, costs about the logarithm of the list's length plus the intervals it touches.
// Marks added one after the other without a read in between wait and are added together on the
// next read: sorted once and merged with the list in one pass where that is cheaper. Lookups by
// source or result time search in logarithmic time, and consecutive lookups in time order by one
// thread take its cached interval or the one after it in constant time. The searches descend the
// tree until a thread has searched it about a quarter of the list's length times since the
// last change; then the list is copied once into a flat search index (about 48 to 64 bytes per
// interval, made in linear time), which every later search uses until the next change. So a
// list that changes between few lookups never pays for the copy, and one read often pays once.
//
// Sharing between threads: any number of threads may call the const member functions of one
// object at the same time (every lookup and mapping, IsEnabled, GetOverallDuration,
// GetIntervalList, GetOptInterval, ==, IsEqualTo, Clone, and copying from it), also when marks
// wait, as long as no thread changes the object meanwhile. Changes (AddInterval,
// UpdateOptimizedList, Reset, CutToDuration, assigning to it, moving from it, destroying it)
// need the object to themselves, as with a standard container: hosts configure a controller,
// then hand it to their readers. The first read after marks were added adds them under a lock
// that is taken only while marks wait; readers arriving meanwhile wait for it. Every other read
// takes no lock: each thread keeps its own cached interval for the last few lists it read, and
// the search index, the list and the intervals that GetIntervalList and GetOptInterval return by
// reference are copied out once and published to all readers. Those references stay valid until the
// object changes.
class KORVEL_SETTINGS_EXPORT SettingsFilterCutController : public Settings
{
public:
    struct Interval
    {
        avTime begin;  // first time of the interval
        avTime end;    // first time after it (half-open)
        avTime offset; // total length of the deleted intervals before this one
        bool deleted;
    };

    static const std::string CLASS_ID;
    // An interval end equal to this reaches the end of the stream; duration computations
    // replace it by the stream's duration.
    static constexpr avTime OPEN_END = 2592000000000;
    // No time at all: the smallest avTime.
    static constexpr avTime NO_TIME = std::numeric_limits<avTime>::min();

    SettingsFilterCutController();
    SettingsFilterCutController(const SettingsFilterCutController& other);
    SettingsFilterCutController(SettingsFilterCutController&& other) noexcept;
    SettingsFilterCutController& operator=(const SettingsFilterCutController& other);
    SettingsFilterCutController& operator=(SettingsFilterCutController&& other) noexcept;
    ~SettingsFilterCutController() override;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsFilterCutController(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool operator==(const SettingsFilterCutController& other) const;
    bool operator!=(const SettingsFilterCutController& other) const { return !(*this == other); }

    // Marks [begin, end) as deleted or kept; the list is rebuilt with it before it is next read.
    // The offset is recomputed by the rebuild; the argument has no effect.
    void AddInterval(avTime begin, avTime end, avTime offset, bool deleted);
    // Rebuilds the normalised list and forgets the cached index.
    void UpdateOptimizedList();
    // Back to the default state: everything deleted, meaning "no cut configured".
    void Reset();
    // Deletes from the end of the result until it is at most maxDuration long, trimming only
    // what a stream of the given duration keeps (kept time beyond it is left alone). With no cut
    // configured the whole stream counts as kept, so it is trimmed to [0, maxDuration).
    void CutToDuration(avTime maxDuration, avTime duration);

    bool IsEnabled() const;
    // The result duration of a stream of the given duration, never negative: the duration itself
    // with no cut configured, else the kept time inside [0, duration).
    avTime GetOverallDuration(avTime duration) const;
    // Index of the interval that holds t (negative t counts as 0); throws std::logic_error
    // when no interval holds it, leaving the object unchanged. Tries the calling thread's cached
    // interval of this object and the one after it, then searches in logarithmic time. The
    // operations below that take a source time use it.
    int GetIntervalIndex(avTime t) const;
    // Throws std::logic_error on an empty list or an index out of range. Logarithmic; the
    // reference stays valid until the object changes.
    const Interval& GetOptInterval(int index) const;
    // The result time of source time t; a deleted time maps to where its cut happens.
    avTime Source2Result(avTime t) const;
    // The source time of result time t, or NO_TIME. Tries the cached interval and the next kept
    // one, then searches in logarithmic time (linear where the deleted total saturates).
    avTime Result2Source(avTime t) const;
    bool IsPointDeleted(avTime t) const;
    avTime GetIntervalLength(avTime t) const;
    avTime GetIntervalBeginTime(avTime t) const;
    avTime GetIntervalEndTime(avTime t) const;

    // The whole list, copied out of the tree on the first call after a change (linear, into the
    // memory of the copy made before the change); the reference stays valid until the object
    // changes.
    const std::deque<Interval>& GetIntervalList() const;

    // The midpoint the rebuild uses between two boundaries: (a + b) / 2 rounded toward zero,
    // exact also where the sum does not fit in avTime.
    static avTime Midpoint(avTime a, avTime b);

private:
    struct IndexTable;
    // What reads fill in or use while several threads may read the object: the lock under which
    // the first reader adds waiting marks, the stamp that names the list's current state for
    // the per-thread lookup caches, and the copies handed out by reference. Each object has its
    // own: copying or moving an object gives it none of the other's copies and a new stamp.
    struct Shared
    {
        Shared();
        Shared(const Shared&) = delete;
        Shared& operator=(const Shared&) = delete;
        ~Shared();
        // The list changed: drop the copies and take a new stamp. Only with the object to itself.
        // The list's copy becomes the spare, whose memory the next copy reuses, unless
        // `keepSpare` is false.
        void Changed(bool keepSpare = true);

        std::atomic<bool> waiting{false}; // marks wait in m_pending
        std::mutex guard;                 // held while they are added
        unsigned long long stamp = 0;     // unique over the process's life
        std::atomic<std::deque<Interval>*> list{nullptr};
        // A copy of an earlier state of the list that no reader holds any more: a change made
        // every reference to it stale.
        std::atomic<std::deque<Interval>*> spare{nullptr};
        std::atomic<IndexTable*> byIndex{nullptr};
        // The list laid out for searching by source or result time, made once a thread has
        // searched the tree often enough in this state of the list.
        std::atomic<CutLookupIndex*> lookup{nullptr};
    };

    Interval ToInterval(const CutIntervalTree::Found& found) const;
    // Overwrites `list` with the list's intervals, reusing its memory; the spare (`spare`) only
    // where it differs from the list.
    void CopyListInto(std::deque<Interval>& list, bool spare) const;
    CutIntervalTree::Found Lookup(avTime t) const;
    // Copies what another object holds, its waiting marks added first.
    void CopyFrom(const SettingsFilterCutController& other);
    void MoveFrom(SettingsFilterCutController& other) noexcept;
    void Changed();
    // Adds the waiting marks to the list; `moreToCome` keeps their list's memory. Safe in
    // concurrent reads: the first of them adds the marks under the lock (AddWaitingMarks).
    inline void ApplyPending(bool moreToCome = false) const;
    void AddWaitingMarks(bool moreToCome) const;

    // Marks wait in m_pending until the list is next read (or they become many), and are then
    // added together: so the list changes inside const reads too, but only in the one reader
    // that holds the lock.
    mutable CutIntervalTree m_intervals;
    mutable std::vector<CutIntervalTree::Item> m_pending;
    // The begins, in time order, of the list's one-tick intervals at negative times, whose flag
    // a rebuild moves.
    mutable std::vector<avTime> m_ticks;
    // The default state's one interval has the no-time value as its offset, not its derived one.
    bool m_defaultOffset = false;
    mutable Shared m_shared;
};

// begin <= t < end.
inline bool TimeInInterval(avTime t, const SettingsFilterCutController::Interval& interval)
{
    return interval.begin <= t && t < interval.end;
}

} // namespace Korvel::Proc
