#pragma once

#include <Conf/AvTime.h>
#include <Proc/Settings/Export.h>

#include <cstddef>
#include <vector>

namespace Korvel::Proc
{

// The storage of the cut controller's normalised interval list: a B+ tree whose leaves hold runs
// of intervals in time order and whose inner nodes hold, for every child, its first begin, its
// number of intervals and its total deleted length. An interval's offset (the deleted length
// before it) is therefore never stored: it is the sum of those totals along the path to it and
// of the deleted lengths before it in its leaf. So replacing a few intervals anywhere costs the
// depth of the tree plus the intervals replaced, whatever the list's length, and lookups by time,
// by result position or by index descend the tree.
//
// Lengths and sums saturate at the largest avTime. The tree only stores; what the list means is
// the cut controller's.
class KORVEL_SETTINGS_EXPORT CutIntervalTree
{
public:
    struct Item
    {
        avTime begin;
        avTime end;
        bool deleted;
    };

    // An interval with its index in the list and its offset.
    struct Found
    {
        size_t index;
        avTime begin;
        avTime end;
        avTime offset;
        bool deleted;
    };

    // A position in the list for walking it in order; valid until the tree changes.
    struct Cursor
    {
        const void* leaf = nullptr;
        size_t position = 0; // within the leaf
        size_t index = 0;    // in the list
        avTime base = 0;     // the deleted length before the leaf
    };

    CutIntervalTree() = default;
    CutIntervalTree(const CutIntervalTree& other);
    CutIntervalTree(CutIntervalTree&& other) noexcept;
    CutIntervalTree& operator=(const CutIntervalTree& other);
    CutIntervalTree& operator=(CutIntervalTree&& other) noexcept;
    ~CutIntervalTree();

    size_t Size() const { return m_size; }
    bool Empty() const { return m_size == 0; }
    // The total deleted length, saturated.
    avTime TotalDeleted() const;

    // Replaces the whole list.
    void Assign(const std::vector<Item>& items);
    // Replaces the intervals [from, to) by the `count` items at `items`. `hint`, where given, is
    // a cursor at `from`, which saves a search.
    void Replace(size_t from, size_t to, const Item* items, size_t count,
                 const Cursor* hint = nullptr);

    // The interval at `index` (below Size()).
    Found At(size_t index) const;
    // The last interval whose begin is at most t; an invalid cursor where there is none. The
    // list must be sorted. `forChange` asks for the whole leaf ahead of a change around t.
    Cursor LastBeginAtOrBefore(avTime t, bool forChange = false) const;
    // The last interval whose result position (begin - offset) is at most t; an invalid cursor
    // where there is none, and always where the total deleted length saturates (result
    // positions never decrease along a sorted, contiguous list only while no offset saturates).
    Cursor LastResultAtOrBefore(avTime t) const;

    // Walking in order. First() and CursorAt() give an invalid cursor on an empty list.
    Cursor First() const;
    Cursor CursorAt(size_t index) const;
    bool Valid(const Cursor& cursor) const { return cursor.leaf != nullptr; }
    Found Get(const Cursor& cursor) const;
    // Moves to the next interval; false (and an invalid cursor) after the last.
    bool Next(Cursor& cursor) const;
    // Moves to the previous interval; false (and an invalid cursor) before the first.
    bool Previous(Cursor& cursor) const;

    // Consecutive intervals stored together, for reading the list in bulk: interval k of the run
    // has begin begin[k], end end[k], deleted flag deleted[k] and offset base + before[k]
    // (saturated).
    struct Run
    {
        const avTime* begin;
        const avTime* end;
        const avTime* before;
        const bool* deleted;
        size_t size;
        avTime base;
    };
    // The run from a valid cursor to the end of the intervals stored with it; moves the cursor
    // past it (invalid after the last interval).
    Run NextRun(Cursor& cursor) const;

    // What no change has touched since the last MarkUnchanged(), so that a copy of the list made
    // then needs only the rest rewritten: the leading intervals, offsets included, and the
    // trailing ones, whose offsets all moved by the same amount (the change in the deleted length
    // before them). Nothing after the tree was assigned, copied or moved.
    size_t UnchangedPrefix() const { return m_unchangedPrefix; }
    size_t UnchangedSuffix() const { return m_unchangedSuffix; }
    void MarkUnchanged() { m_unchangedPrefix = m_unchangedSuffix = static_cast<size_t>(-1); }

private:
    struct Leaf;
    struct Node;
    struct Step
    {
        Node* node;
        size_t child;
    };
    // The nodes from the root down to a leaf. Every inner node but the root has at least one
    // child, and a bulk build or a split fills nodes to at least a third, so 64 levels are more
    // than any list that fits in memory needs.
    struct Path
    {
        Step steps[64];
        size_t size = 0;
        void Push(const Step& step) { steps[size++] = step; }
    };

    Leaf* Descend(size_t index, Path& path, size_t& position) const;
    // The leaf changed in place: refresh the entries above it.
    void Refresh(Leaf* leaf);
    void Update(Path& path, std::vector<void*> children, bool rightmost);
    void Clear();

    void* m_root = nullptr; // a Leaf when m_height is 0, else a Node
    Leaf* m_first = nullptr;
    Leaf* m_last = nullptr;
    size_t m_height = 0;
    size_t m_size = 0;
    size_t m_unchangedPrefix = 0;
    size_t m_unchangedSuffix = 0;
};

} // namespace Korvel::Proc
