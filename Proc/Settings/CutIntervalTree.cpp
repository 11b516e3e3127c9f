#include <Proc/Settings/CutIntervalTree.h>
#include <Proc/Settings/SaturatingTime.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace Korvel::Proc
{
namespace
{

// Also the mark of a saturated sum: the true length is then lost, so code that subtracts deleted
// lengths tests for this value first.
constexpr avTime kMax = std::numeric_limits<avTime>::max();

// Intervals per leaf and children per inner node; a bulk build fills them to three quarters so
// that the first changes do not split every node at once.
constexpr size_t kLeaf = 32;
constexpr size_t kFanout = 32;
constexpr size_t kLeafFill = kLeaf * 3 / 4;
constexpr size_t kFanoutFill = kFanout * 3 / 4;

// Splits `total` elements into the fewest chunks of at most `limit`, as even as can be; or, at
// the list's end (where lists mostly grow), full chunks and the rest last, so that a list built
// in time order keeps its nodes full.
std::vector<size_t> Chunks(size_t total, size_t limit, bool fillFirst = false)
{
    // Rounded up. 50 elements with a limit of 24 give three chunks: 17, 17 and 16, or 24, 24 and 2
    // with fillFirst.
    const size_t count = (total + limit - 1) / limit;
    std::vector<size_t> sizes;
    for (size_t i = 0; i < count; ++i)
        if (fillFirst)
            sizes.push_back(std::min(limit, total - i * limit));
        else
            sizes.push_back(total / count + (i < total % count ? 1 : 0));
    return sizes;
}

// The number of keys at indices [1, n) that are at most t, for keys in ascending order: they
// come first, so a pass over every eighth key finds the block of eight where they end, and a
// second pass counts inside it. About a third of the comparisons of counting them all.
template <class Key> size_t CountAtOrBelow(Key key, size_t n, avTime t)
{
    size_t count = 0;
    for (size_t k = 8; k < n; k += 8)
        count += key(k) <= t ? 8 : 0;
    const size_t end = std::min(n, count + 8);
    for (size_t k = count + 1; k < end; ++k)
        count += key(k) <= t;
    return count;
}

} // namespace

struct CutIntervalTree::Leaf
{
    uint32_t n = 0;
    Node* parent = nullptr;
    Leaf* prev = nullptr;
    Leaf* next = nullptr;
    avTime deletedSum = 0; // of the whole leaf
    avTime begin[kLeaf];
    avTime end[kLeaf];
    avTime rel[kLeaf]; // the deleted length before the interval within this leaf
    bool deleted[kLeaf];

    // The offsets from interval `from` on (those before it are unchanged).
    void Recompute(size_t from = 0)
    {
        // Resumes from the stored offset of the interval before `from`, which must still be right.
        // If the first interval is a deleted [0, 10) and from is 1, the sum starts at 0 + 10.
        avTime sum = from == 0 ? 0 : rel[from - 1];
        if (from > 0 && deleted[from - 1])
            sum = SaturatingAdd(sum, SaturatingSub(end[from - 1], begin[from - 1]));
        for (size_t i = from; i < n; ++i)
        {
            rel[i] = sum;
            if (deleted[i])
                sum = SaturatingAdd(sum, SaturatingSub(end[i], begin[i]));
        }
        // Reached even when `from` equals n, as after erasing the leaf's tail, so that the total
        // loses the erased intervals.
        deletedSum = sum;
    }

    Item ItemAt(size_t i) const { return {begin[i], end[i], deleted[i]}; }

    // Asks for the whole leaf ahead of a change, which reads and writes most of it, so that its
    // cache misses overlap instead of following one another.
    void Prefetch() const
    {
#if defined(__GNUC__)
        const char* at = reinterpret_cast<const char*>(this);
        for (size_t line = 0; line < sizeof(Leaf); line += 64)
            __builtin_prefetch(at + line);
#endif
    }
    void Set(size_t i, const Item& item)
    {
        begin[i] = item.begin;
        end[i] = item.end;
        deleted[i] = item.deleted;
    }

    // Index of the last interval whose begin is at most t, given that the first one's is.
    size_t LastBeginAtOrBefore(avTime t) const
    {
        return CountAtOrBelow([this](size_t i) { return begin[i]; }, n, t);
    }
};

struct CutIntervalTree::Node
{
    uint32_t n = 0;
    Node* parent = nullptr;
    void* child[kFanout];
    avTime firstBegin[kFanout];
    size_t count[kFanout];
    avTime deleted[kFanout];
    size_t prefixCount[kFanout + 1];   // intervals in the children before child c
    avTime prefixDeleted[kFanout + 1]; // their deleted length, saturated

    // The prefixes from child `from` on.
    void Recompute(size_t from = 0)
    {
        // Entries and prefixes before `from` must already be right. The slot at n ends up with the
        // totals of the whole node, which its parent copies.
        prefixCount[0] = 0;
        prefixDeleted[0] = 0;
        for (size_t c = from; c < n; ++c)
        {
            prefixCount[c + 1] = prefixCount[c] + count[c];
            prefixDeleted[c + 1] = SaturatingAdd(prefixDeleted[c], deleted[c]);
        }
    }

    // Index of the last child whose first begin is at most t, given that the first one's is.
    size_t LastBeginAtOrBefore(avTime t) const
    {
        return CountAtOrBelow([this](size_t k) { return firstBegin[k]; }, n, t);
    }

    // The child that holds list position `index` (below the node's count, or equal to it for
    // the position after the last).
    size_t ChildOf(size_t index) const
    {
        // Searches the ends of the children. For two children of 24 the ends are 24 and 48: index
        // 24 gives child 1, while index 48 finds no end above it and is held to the last child.
        const size_t* found = std::upper_bound(prefixCount + 1, prefixCount + n + 1, index);
        return std::min(static_cast<size_t>(found - (prefixCount + 1)), static_cast<size_t>(n - 1));
    }
};

namespace
{

// The height alone decides whether the pointer is deleted as a leaf or as a node, so it must match
// the tree.
template <class Leaf, class Node> void Free(void* tree, size_t height)
{
    if (tree == nullptr)
        return;
    if (height == 0)
    {
        delete static_cast<Leaf*>(tree);
        return;
    }
    Node* node = static_cast<Node*>(tree);
    for (uint32_t c = 0; c < node->n; ++c)
        Free<Leaf, Node>(node->child[c], height - 1);
    delete node;
}

} // namespace

CutIntervalTree::CutIntervalTree(const CutIntervalTree& other)
{
    *this = other;
}

CutIntervalTree::CutIntervalTree(CutIntervalTree&& other) noexcept
    : m_root(std::exchange(other.m_root, nullptr)), m_first(std::exchange(other.m_first, nullptr)),
      m_last(std::exchange(other.m_last, nullptr)), m_height(std::exchange(other.m_height, 0)),
      m_size(std::exchange(other.m_size, 0))
{
    other.m_unchangedPrefix = other.m_unchangedSuffix = 0;
}

CutIntervalTree& CutIntervalTree::operator=(const CutIntervalTree& other)
{
    if (this == &other)
        return *this;
    // Copies by way of a flat list, so the result holds the same intervals but not necessarily the
    // same arrangement of nodes.
    std::vector<Item> items;
    items.reserve(other.m_size);
    for (Cursor cursor = other.First(); other.Valid(cursor); other.Next(cursor))
    {
        const Found found = other.Get(cursor);
        items.push_back({found.begin, found.end, found.deleted});
    }
    Assign(items);
    return *this;
}

CutIntervalTree& CutIntervalTree::operator=(CutIntervalTree&& other) noexcept
{
    if (this != &other)
    {
        Clear();
        m_root = std::exchange(other.m_root, nullptr);
        m_first = std::exchange(other.m_first, nullptr);
        m_last = std::exchange(other.m_last, nullptr);
        m_height = std::exchange(other.m_height, 0);
        m_size = std::exchange(other.m_size, 0);
        m_unchangedPrefix = m_unchangedSuffix = 0;
        other.m_unchangedPrefix = other.m_unchangedSuffix = 0;
    }
    return *this;
}

CutIntervalTree::~CutIntervalTree()
{
    Clear();
}

void CutIntervalTree::Clear()
{
    Free<Leaf, Node>(m_root, m_height);
    m_root = nullptr;
    m_first = nullptr;
    m_last = nullptr;
    m_height = 0;
    m_size = 0;
    m_unchangedPrefix = m_unchangedSuffix = 0;
}

// Read from the root without a walk. A result of kMax stands for a saturated sum.
avTime CutIntervalTree::TotalDeleted() const
{
    if (m_root == nullptr)
        return 0;
    if (m_height == 0)
        return static_cast<const Leaf*>(m_root)->deletedSum;
    const Node* node = static_cast<const Node*>(m_root);
    return node->prefixDeleted[node->n];
}

namespace
{

// The nodes of a tree being replaced, handed out again for the new one: rebuilding a long list
// then reuses its memory instead of freeing it and touching fresh pages. What is left over is
// freed at the end.
template <class Leaf, class Node> class Recycled
{
public:
    // Takes leaves from their linked list and inner nodes from the tree. This object then owns
    // them all, so the tree must drop its own pointers to them.
    Recycled(void* root, size_t height, Leaf* first)
    {
        for (Leaf* leaf = first; leaf != nullptr; leaf = leaf->next)
            m_leaves.push_back(leaf);
        if (height > 0)
            CollectNodes(static_cast<Node*>(root), height);
    }
    Recycled(const Recycled&) = delete;
    Recycled& operator=(const Recycled&) = delete;
    ~Recycled()
    {
        for (Leaf* leaf : m_leaves)
            delete leaf;
        for (Node* node : m_nodes)
            delete node;
    }

    // A reused leaf still has its old count and intervals. The caller must set both and then call
    // Recompute.
    Leaf* NewLeaf()
    {
        Leaf* leaf = Take(m_leaves);
        leaf->parent = nullptr;
        leaf->prev = leaf->next = nullptr;
        return leaf;
    }
    Node* NewNode()
    {
        Node* node = Take(m_nodes);
        node->parent = nullptr;
        return node;
    }

private:
    // One from the pool, else a new one; its links are the caller's to set.
    template <class T> static T* Take(std::vector<T*>& pool)
    {
        if (pool.empty())
            return new T;
        T* item = pool.back();
        pool.pop_back();
        return item;
    }

    void CollectNodes(Node* node, size_t height)
    {
        m_nodes.push_back(node);
        // At height 1 the children are leaves, which the linked list has already supplied.
        if (height > 1)
            for (uint32_t c = 0; c < node->n; ++c)
                CollectNodes(static_cast<Node*>(node->child[c]), height - 1);
    }

    std::vector<Leaf*> m_leaves;
    std::vector<Node*> m_nodes;
};

} // namespace

void CutIntervalTree::Assign(const std::vector<Item>& items)
{
    Recycled<Leaf, Node> recycled(m_root, m_height, m_first);
    m_root = nullptr;
    m_first = nullptr;
    m_last = nullptr;
    m_height = 0;
    m_size = 0;
    m_unchangedPrefix = m_unchangedSuffix = 0;
    if (items.empty())
        return;
    std::vector<void*> level;
    Leaf* previous = nullptr;
    size_t at = 0;
    for (const size_t size : Chunks(items.size(), kLeafFill))
    {
        Leaf* leaf = recycled.NewLeaf();
        leaf->n = static_cast<uint32_t>(size);
        for (size_t i = 0; i < size; ++i)
            leaf->Set(i, items[at + i]);
        at += size;
        leaf->Recompute();
        leaf->prev = previous;
        if (previous)
            previous->next = leaf;
        else
            m_first = leaf;
        previous = leaf;
        m_last = leaf;
        level.push_back(leaf);
    }
    m_size = items.size();
    m_height = 0;
    while (level.size() > 1)
    {
        std::vector<void*> parents;
        size_t first = 0;
        for (const size_t size : Chunks(level.size(), kFanoutFill))
        {
            Node* node = recycled.NewNode();
            node->n = static_cast<uint32_t>(size);
            for (size_t c = 0; c < size; ++c)
            {
                node->child[c] = level[first + c];
                if (m_height == 0)
                {
                    Leaf* leaf = static_cast<Leaf*>(level[first + c]);
                    leaf->parent = node;
                    node->firstBegin[c] = leaf->begin[0];
                    node->count[c] = leaf->n;
                    node->deleted[c] = leaf->deletedSum;
                }
                else
                {
                    Node* below = static_cast<Node*>(level[first + c]);
                    below->parent = node;
                    node->firstBegin[c] = below->firstBegin[0];
                    node->count[c] = below->prefixCount[below->n];
                    node->deleted[c] = below->prefixDeleted[below->n];
                }
            }
            node->Recompute();
            first += size;
            parents.push_back(node);
        }
        level = std::move(parents);
        ++m_height;
    }
    m_root = level.front();
}

// Finds the leaf with list position `index` and records the nodes and child numbers passed on the
// way, which Update needs. An index equal to the size leads to the place after the last interval,
// where an append goes. The tree must not be empty.
CutIntervalTree::Leaf* CutIntervalTree::Descend(size_t index, Path& path, size_t& position) const
{
    void* at = m_root;
    for (size_t depth = 0; depth < m_height; ++depth)
    {
        Node* node = static_cast<Node*>(at);
        const size_t c = node->ChildOf(index);
        // From here on the index counts within the chosen child: 30 under two children of 24
        // becomes 6 in the second.
        index -= node->prefixCount[c];
        path.Push({node, c});
        at = node->child[c];
    }
    position = index;
    return static_cast<Leaf*>(at);
}

// Carries the leaf's first begin, count and deleted length up to the root by the parent links. The
// leaf must be recomputed and not empty. Nodes are neither added nor removed here; that is the
// work of Update.
void CutIntervalTree::Refresh(Leaf* leaf)
{
    const void* child = leaf;
    avTime firstBegin = leaf->begin[0];
    size_t count = leaf->n;
    avTime deleted = leaf->deletedSum;
    for (Node* node = leaf->parent; node != nullptr; node = node->parent)
    {
        // The child's number is not stored, so it is searched by address. The loop has no bound
        // and relies on parent and child pointers agreeing.
        size_t c = 0;
        while (node->child[c] != child)
            ++c;
        node->firstBegin[c] = firstBegin;
        node->count[c] = count;
        node->deleted[c] = deleted;
        node->Recompute(c);
        child = node;
        firstBegin = node->firstBegin[0];
        count = node->prefixCount[node->n];
        deleted = node->prefixDeleted[node->n];
    }
}

// The subtree at the end of `path` has been replaced by `children` (none, one or several
// subtrees of the same height): rewrite the entries on the way up, splitting full nodes and
// dropping empty ones, and give the tree its new root.
void CutIntervalTree::Update(Path& path, std::vector<void*> children, bool rightmost)
{
    // Runs from the deepest node up to the root. After each round `children` holds what replaces
    // the node just rewritten, and the next round puts it into the parent.
    for (size_t level = path.size; level-- > 0;)
    {
        Node* node = path.steps[level].node;
        const size_t c = path.steps[level].child;
        const bool leaves = level + 1 == m_height;

        if (children.size() == 1 && children.front() == node->child[c] && leaves)
        {
            // The leaf changed in place: so do the nodes above it.
            Refresh(static_cast<Leaf*>(children.front()));
            return;
        }

        struct Entry
        {
            void* child;
            avTime firstBegin;
            size_t count;
            avTime deleted;
        };
        // Gathered aside first, because the node's own arrays are overwritten when it is reused
        // for the first chunk.
        std::vector<Entry> entries;
        entries.reserve(node->n + children.size());
        for (size_t k = 0; k < c; ++k)
            entries.push_back(
                {node->child[k], node->firstBegin[k], node->count[k], node->deleted[k]});
        for (void* child : children)
        {
            if (leaves)
            {
                const Leaf* leaf = static_cast<const Leaf*>(child);
                entries.push_back({child, leaf->begin[0], leaf->n, leaf->deletedSum});
            }
            else
            {
                const Node* below = static_cast<const Node*>(child);
                entries.push_back({child, below->firstBegin[0], below->prefixCount[below->n],
                                   below->prefixDeleted[below->n]});
            }
        }
        for (size_t k = c + 1; k < node->n; ++k)
            entries.push_back(
                {node->child[k], node->firstBegin[k], node->count[k], node->deleted[k]});

        children.clear();
        // Nothing is left under this node. `children` stays empty, so the next round drops the
        // node's entry from its parent.
        if (entries.empty())
        {
            delete node;
            continue;
        }
        size_t first = 0;
        // 33 entries become nodes of 17 and 16, or of 32 and 1 at the right edge. The old node
        // keeps the first chunk.
        for (const size_t size : Chunks(entries.size(), kFanout, rightmost))
        {
            Node* target = first == 0 ? node : new Node;
            target->n = static_cast<uint32_t>(size);
            for (size_t k = 0; k < size; ++k)
            {
                const Entry& entry = entries[first + k];
                target->child[k] = entry.child;
                if (leaves)
                    static_cast<Leaf*>(entry.child)->parent = target;
                else
                    static_cast<Node*>(entry.child)->parent = target;
                target->firstBegin[k] = entry.firstBegin;
                target->count[k] = entry.count;
                target->deleted[k] = entry.deleted;
            }
            target->Recompute();
            children.push_back(target);
            first += size;
        }
    }

    // The new root.
    if (children.empty())
    {
        // The size is not reset here, because Replace has already counted off the erased
        // intervals.
        m_root = nullptr;
        m_first = nullptr;
        m_last = nullptr;
        m_height = 0;
        return;
    }
    if (children.size() == 1)
    {
        // Refresh climbs until it meets a null parent, so the root's link must be cleared.
        m_root = children.front();
        if (m_height == 0)
            static_cast<Leaf*>(m_root)->parent = nullptr;
        else
            static_cast<Node*>(m_root)->parent = nullptr;
    }
    else
    {
        // The old root was split, so the tree grows by a level. Entry 0 of the new root is
        // replaced without being read. The height must rise before the call, because Update uses
        // it to tell leaves from nodes.
        Node* root = new Node;
        root->n = 0;
        m_root = root;
        Path top;
        top.Push({root, 0});
        root->n = 1; // a placeholder entry that the update replaces by the children
        ++m_height;
        Update(top, std::move(children), rightmost);
        return;
    }
    // A root with one child gives way to it.
    while (m_height > 0 && static_cast<Node*>(m_root)->n == 1)
    {
        // Removals can leave a chain of such roots, so this repeats until the root is a leaf or
        // has several children.
        Node* root = static_cast<Node*>(m_root);
        m_root = root->child[0];
        delete root;
        --m_height;
        if (m_height == 0)
            static_cast<Leaf*>(m_root)->parent = nullptr;
        else
            static_cast<Node*>(m_root)->parent = nullptr;
    }
}

void CutIntervalTree::Replace(size_t from, size_t to, const Item* newItems, size_t count,
                              const Cursor* hint)
{
    struct Span
    {
        const Item* first;
        size_t n;
        size_t size() const { return n; }
        bool empty() const { return n == 0; }
        const Item& operator[](size_t i) const { return first[i]; }
        const Item* begin() const { return first; }
        const Item* end() const { return first + n; }
    };
    const Span items{newItems, count};
    // The intervals before `from` keep their offsets too: an offset sums what lies before.
    m_unchangedPrefix = std::min(m_unchangedPrefix, from);
    m_unchangedSuffix = std::min(m_unchangedSuffix, m_size - std::min(to, m_size));
    Path path;
    if (m_root != nullptr && from < m_size)
    {
        // The common case: the range lies in one leaf, which has room for the replacement.
        size_t position = 0;
        Leaf* leaf = nullptr;
        if (hint != nullptr && hint->leaf != nullptr && hint->index == from)
        {
            leaf = static_cast<Leaf*>(const_cast<void*>(hint->leaf));
            position = hint->position;
        }
        else
            leaf = Descend(from, path, position);
        const size_t removed = to - from;
        if (position + removed <= leaf->n && leaf->n - removed + items.size() <= kLeaf &&
            leaf->n - removed + items.size() > 0)
        {
            const size_t tail = leaf->n - position - removed;
            const size_t at = position + items.size();
            if (at != position + removed)
            {
                std::memmove(leaf->begin + at, leaf->begin + position + removed,
                             tail * sizeof(avTime));
                std::memmove(leaf->end + at, leaf->end + position + removed, tail * sizeof(avTime));
                std::memmove(leaf->deleted + at, leaf->deleted + position + removed,
                             tail * sizeof(bool));
            }
            for (size_t i = 0; i < items.size(); ++i)
                leaf->Set(position + i, items[i]);
            leaf->n = static_cast<uint32_t>(leaf->n - removed + items.size());
            m_size = m_size - removed + items.size();
            leaf->Recompute(position);
            Refresh(leaf);
            return;
        }
    }
    while (to > from)
    {
        path.size = 0;
        size_t position = 0;
        Leaf* leaf = Descend(from, path, position);
        const size_t erased = std::min(to - from, static_cast<size_t>(leaf->n) - position);
        for (size_t i = position + erased; i < leaf->n; ++i)
            leaf->Set(i - erased, leaf->ItemAt(i));
        leaf->n -= static_cast<uint32_t>(erased);
        to -= erased;
        m_size -= erased;
        if (leaf->n == 0)
        {
            if (leaf->prev)
                leaf->prev->next = leaf->next;
            else
                m_first = leaf->next;
            if (leaf->next)
                leaf->next->prev = leaf->prev;
            else
                m_last = leaf->prev;
            delete leaf;
            if (path.size == 0)
            {
                m_root = nullptr;
                m_first = nullptr;
                m_last = nullptr;
                m_height = 0;
            }
            else
                Update(path, {}, false);
        }
        else
        {
            leaf->Recompute(position);
            Refresh(leaf);
        }
    }
    if (items.empty())
        return;
    if (m_root == nullptr)
    {
        Assign(std::vector<Item>(items.begin(), items.end()));
        return;
    }

    path.size = 0;
    size_t position = 0;
    Leaf* leaf = Descend(from, path, position);
    std::vector<Item> merged;
    merged.reserve(leaf->n + items.size());
    for (size_t i = 0; i < position; ++i)
        merged.push_back(leaf->ItemAt(i));
    merged.insert(merged.end(), items.begin(), items.end());
    for (size_t i = position; i < leaf->n; ++i)
        merged.push_back(leaf->ItemAt(i));
    m_size += items.size();

    std::vector<void*> leaves;
    size_t first = 0;
    Leaf* last = leaf;
    Leaf* const after = leaf->next;
    const bool rightmost = after == nullptr;
    for (const size_t size : Chunks(merged.size(), kLeaf, rightmost))
    {
        Leaf* target = leaf;
        if (first != 0)
        {
            target = new Leaf;
            target->prev = last;
            last->next = target;
            last = target;
        }
        target->n = static_cast<uint32_t>(size);
        for (size_t i = 0; i < size; ++i)
            target->Set(i, merged[first + i]);
        target->Recompute();
        leaves.push_back(target);
        first += size;
    }
    last->next = after;
    if (after)
        after->prev = last;
    else
        m_last = last;
    if (leaves.size() == 1)
    {
        Refresh(leaf); // changed in place
        return;
    }
    Update(path, std::move(leaves), rightmost);
}

CutIntervalTree::Cursor CutIntervalTree::First() const
{
    Cursor cursor;
    cursor.leaf = m_first;
    return cursor;
}

// Steps back by one interval; at the first one it empties the cursor and returns false. The cursor
// must stand on an interval, not past the end, because its leaf is read.
bool CutIntervalTree::Previous(Cursor& cursor) const
{
    if (cursor.index == 0)
    {
        cursor = Cursor();
        return false;
    }
    // The base counts the deleted length before the whole leaf, so it stays the same within one.
    if (cursor.position > 0)
    {
        --cursor.position;
        --cursor.index;
        return true;
    }
    const Leaf* previous = static_cast<const Leaf*>(cursor.leaf)->prev;
    if (cursor.base == kMax)
    {
        cursor = CursorAt(cursor.index - 1); // a saturated sum cannot be taken apart
        return true;
    }
    cursor.leaf = previous;
    cursor.position = previous->n - 1;
    // A base of 300 less the previous leaf's 120 gives 180, the deleted length before that leaf.
    cursor.base -= previous->deletedSum;
    --cursor.index;
    return true;
}

// Walks down by count and adds up the deleted lengths of the children passed over, which gives the
// cursor its base. An index at or beyond the size gives an empty cursor.
CutIntervalTree::Cursor CutIntervalTree::CursorAt(size_t index) const
{
    Cursor cursor;
    if (index >= m_size)
        return cursor;
    const void* at = m_root;
    avTime base = 0;
    size_t rest = index;
    for (size_t depth = 0; depth < m_height; ++depth)
    {
        const Node* node = static_cast<const Node*>(at);
        const size_t c = node->ChildOf(rest);
        rest -= node->prefixCount[c];
        base = SaturatingAdd(base, node->prefixDeleted[c]);
        at = node->child[c];
    }
    cursor.leaf = at;
    cursor.position = rest;
    cursor.index = index;
    cursor.base = base;
    return cursor;
}

// Adds the deleted length before the leaf to that before the interval within it. The cursor must
// stand on an interval.
CutIntervalTree::Found CutIntervalTree::Get(const Cursor& cursor) const
{
    const Leaf* leaf = static_cast<const Leaf*>(cursor.leaf);
    const size_t i = cursor.position;
    return {cursor.index, leaf->begin[i], leaf->end[i], SaturatingAdd(cursor.base, leaf->rel[i]),
            leaf->deleted[i]};
}

bool CutIntervalTree::Next(Cursor& cursor) const
{
    const Leaf* leaf = static_cast<const Leaf*>(cursor.leaf);
    ++cursor.index;
    if (cursor.position + 1 < leaf->n)
    {
        ++cursor.position;
        return true;
    }
    // Leaving a leaf adds its whole deleted length to the base. After the last interval the cursor
    // has a null leaf and an index equal to the size.
    cursor.base = SaturatingAdd(cursor.base, leaf->deletedSum);
    cursor.leaf = leaf->next;
    cursor.position = 0;
    return cursor.leaf != nullptr;
}

CutIntervalTree::Run CutIntervalTree::NextRun(Cursor& cursor) const
{
    const Leaf* leaf = static_cast<const Leaf*>(cursor.leaf);
    const size_t i = cursor.position;
    const Run run{leaf->begin + i,   leaf->end + i, leaf->rel + i,
                  leaf->deleted + i, leaf->n - i,   cursor.base};
    cursor.index += run.size;
    cursor.base = SaturatingAdd(cursor.base, leaf->deletedSum);
    cursor.leaf = leaf->next;
    cursor.position = 0;
    return run;
}

// The index must be below the size, because Get reads the cursor's leaf.
CutIntervalTree::Found CutIntervalTree::At(size_t index) const
{
    return Get(CursorAt(index));
}

// Finds the last interval that begins at or before t, even if it ends before t. An empty tree or a
// t before the first begin gives an empty cursor. `forChange` affects only the prefetch, not the
// result.
CutIntervalTree::Cursor CutIntervalTree::LastBeginAtOrBefore(avTime t, bool forChange) const
{
    Cursor cursor;
    if (m_root == nullptr)
        return cursor;
    // Taken inline: the library is compiled without interposition of its own functions.
    const avTime total = TotalDeleted();
    if (t >= m_last->begin[0] && total != kMax)
    {
        // In the last leaf, where lists built in time order change: no search of the tree. The
        // deleted length before the leaf is the total less the leaf's own (no sum saturated).
        const size_t i = m_last->LastBeginAtOrBefore(t);
        cursor.leaf = m_last;
        cursor.position = i;
        // Counted back from the end: with 100 intervals, 20 of them in this leaf, position 5 is
        // index 85.
        cursor.index = m_size - m_last->n + i;
        cursor.base = total - m_last->deletedSum;
        return cursor;
    }
    const void* at = m_root;
    size_t index = 0;
    avTime base = 0;
    for (size_t depth = 0; depth < m_height; ++depth)
    {
        const Node* node = static_cast<const Node*>(at);
        // Tested at the root only. Below it the chosen child's first begin is known to be at most
        // t, as the counting requires.
        if (depth == 0 && node->firstBegin[0] > t)
            return cursor;
        const size_t c = node->LastBeginAtOrBefore(t);
        index += node->prefixCount[c];
        base = SaturatingAdd(base, node->prefixDeleted[c]);
        at = node->child[c];
    }
    const Leaf* leaf = static_cast<const Leaf*>(at);
    if (forChange)
        leaf->Prefetch();
    if (m_height == 0 && leaf->begin[0] > t)
        return cursor;
    const size_t i = leaf->LastBeginAtOrBefore(t);
    cursor.leaf = leaf;
    cursor.position = i;
    cursor.index = index + i;
    cursor.base = base;
    return cursor;
}

CutIntervalTree::Cursor CutIntervalTree::LastResultAtOrBefore(avTime t) const
{
    // Without saturation every sum below stays under the total, and begin - offset lies between
    // the first begin and begin (the deleted length before an interval is part of the span
    // from the first begin to it): nothing overflows.
    Cursor cursor;
    if (m_root == nullptr)
        return cursor;
    // Taken inline: the library is compiled without interposition of its own functions.
    const avTime total = TotalDeleted();
    if (total == kMax)
        return cursor;
    const void* at = m_root;
    size_t index = 0;
    avTime base = 0;
    for (size_t depth = 0; depth < m_height; ++depth)
    {
        const Node* node = static_cast<const Node*>(at);
        if (depth == 0 && node->firstBegin[0] > t)
            return cursor;
        const size_t c =
            CountAtOrBelow([node, base](size_t k)
                           { return node->firstBegin[k] - (base + node->prefixDeleted[k]); },
                           node->n, t);
        index += node->prefixCount[c];
        base += node->prefixDeleted[c];
        at = node->child[c];
    }
    const Leaf* leaf = static_cast<const Leaf*>(at);
    if (m_height == 0 && leaf->begin[0] > t)
        return cursor;
    const size_t i = CountAtOrBelow(
        [leaf, base](size_t k) { return leaf->begin[k] - (base + leaf->rel[k]); }, leaf->n, t);
    cursor.leaf = leaf;
    cursor.position = i;
    cursor.index = index + i;
    cursor.base = base;
    return cursor;
}

} // namespace Korvel::Proc
