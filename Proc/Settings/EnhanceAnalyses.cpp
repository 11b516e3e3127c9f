#include <Proc/Settings/EnhanceAnalyses.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace Korvel::Proc
{
namespace
{

constexpr int kLevels = 256;

// A histogram's clip threshold: one pixel in 16384, rounded down.
uint64_t Threshold(uint64_t total)
{
    return total >> 14;
}

struct ClipPoints
{
    int low;
    int high;
};

// The clip points are found from running sums at the ends of 16 blocks of 16 bins, taken in
// one pass that costs what summing the bins does: the clip point lies in the first block (from
// its end) whose running sum exceeds the threshold, and within it in the first of four groups
// of four bins that does. No sum wraps: a histogram holds less than 2^40 pixels.
constexpr int kBlock = 16;
constexpr int kBlocks = kLevels / kBlock;

struct Blocks
{
    uint64_t end[kBlocks];    // the sum of the bins up to the end of each block
    uint64_t ends;            // the sum of those sums
    uint64_t columns[kBlock]; // the sum of bin j of every block, for each j
    uint64_t Total() const { return end[kBlocks - 1]; }
    uint64_t Before(int block) const { return block == 0 ? 0 : end[block - 1]; }
};

// The running sums are the sums of the columns so far: the column sums come out of the same
// pass, and give the level-weighted sum (Weighted) without a multiplication per bin.
void PlainBlocks(const unsigned int* histogram, Blocks& blocks)
{
    uint64_t columns[kBlock] = {};
    uint64_t ends = 0;
    for (int b = 0; b < kBlocks; ++b)
    {
        uint64_t sum = 0;
        for (int j = 0; j < kBlock; ++j)
        {
            columns[j] += histogram[b * kBlock + j];
            sum += columns[j];
        }
        blocks.end[b] = sum;
        ends += sum;
    }
    blocks.ends = ends;
    std::memcpy(blocks.columns, columns, sizeof columns);
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(KORVEL_ENHANCE_PORTABLE)
#define KORVEL_ENHANCE_AVX2 1
// The same with four 64-bit lanes: four columns a register, each bin widened as it is loaded.
__attribute__((target("avx2"))) uint64_t Sum(__m256i lanes)
{
    __m128i half = _mm_add_epi64(_mm256_castsi256_si128(lanes), _mm256_extracti128_si256(lanes, 1));
    half = _mm_add_epi64(half, _mm_unpackhi_epi64(half, half));
    return static_cast<uint64_t>(_mm_cvtsi128_si64(half));
}

__attribute__((target("avx2"))) void Avx2Blocks(const unsigned int* histogram, Blocks& blocks)
{
    __m256i c[4] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256(),
                    _mm256_setzero_si256()};
    __m256i ends = _mm256_setzero_si256();
    for (int b = 0; b < kBlocks; ++b)
    {
        for (int q = 0; q < 4; ++q)
        {
            const __m128i bins =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(histogram + b * kBlock + 4 * q));
            c[q] = _mm256_add_epi64(c[q], _mm256_cvtepu32_epi64(bins));
        }
        const __m256i sum =
            _mm256_add_epi64(_mm256_add_epi64(c[0], c[1]), _mm256_add_epi64(c[2], c[3]));
        ends = _mm256_add_epi64(ends, sum);
        blocks.end[b] = Sum(sum);
    }
    blocks.ends = Sum(ends);
    for (int q = 0; q < 4; ++q)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(blocks.columns + 4 * q), c[q]);
}

bool HasAvx2()
{
    static const bool has = []
    {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

Blocks BlocksOf(const unsigned int* histogram)
{
    Blocks blocks;
#ifdef KORVEL_ENHANCE_AVX2
    if (HasAvx2())
    {
        Avx2Blocks(histogram, blocks);
        return blocks;
    }
#endif
    PlainBlocks(histogram, blocks);
    return blocks;
}

// The sum of level times count: level 16b + j is 16b for the whole block plus j within it.
// The sum over blocks of b times block b's sum is 16 times the total less the sum of the
// running sums at the ends of all blocks.
uint64_t Weighted(const Blocks& blocks)
{
    uint64_t weighted = kBlock * (kBlocks * blocks.Total() - blocks.ends);
    for (int j = 1; j < kBlock; ++j)
        weighted += static_cast<uint64_t>(j) * blocks.columns[j];
    return weighted;
}

// The first bin whose count makes the running sum from bin 0 exceed the threshold; kLevels
// when the whole histogram does not exceed it.
int LowClipPoint(const unsigned int* histogram, const Blocks& blocks, uint64_t threshold)
{
    int b = 0;
    while (b < kBlocks && blocks.end[b] <= threshold)
        ++b;
    if (b == kBlocks)
        return kLevels;
    uint64_t sum = blocks.Before(b);
    int i = b * kBlock;
    // The block passes the threshold, so its last group need not be summed to know it does.
    for (const int last = i + kBlock - 4; i < last; i += 4)
    {
        const uint64_t group =
            uint64_t(histogram[i]) + histogram[i + 1] + histogram[i + 2] + histogram[i + 3];
        if (sum + group > threshold)
            break;
        sum += group;
    }
    for (;; ++i)
    {
        sum += histogram[i];
        if (sum > threshold)
            return i;
    }
}

// The same from bin 255 down; bin 0 when no bin above it makes the sum exceed the threshold.
int HighClipPoint(const unsigned int* histogram, const Blocks& blocks, uint64_t threshold)
{
    const uint64_t total = blocks.Total();
    int b = kBlocks - 1;
    while (b >= 0 && total - blocks.Before(b) <= threshold)
        --b;
    if (b < 0)
        return 0;
    uint64_t sum = total - blocks.end[b];
    int i = b * kBlock + kBlock - 1;
    for (const int last = b * kBlock + 3; i > last; i -= 4)
    {
        const uint64_t group =
            uint64_t(histogram[i]) + histogram[i - 1] + histogram[i - 2] + histogram[i - 3];
        if (sum + group > threshold)
            break;
        sum += group;
    }
    for (;; --i)
    {
        sum += histogram[i];
        if (sum > threshold || i == 0)
            return i;
    }
}

// The first bin from each end whose count makes the running sum exceed the threshold; false
// when the whole histogram does not exceed it.
bool FindClipPoints(const unsigned int* histogram, const Blocks& blocks, uint64_t threshold,
                    ClipPoints& points)
{
    const int low = LowClipPoint(histogram, blocks, threshold);
    if (low == kLevels)
        return false;
    points = {low, HighClipPoint(histogram, blocks, threshold)};
    return true;
}

// A double truncated toward zero, saturated to the int range (not-a-number gives 0).
int TruncateToInt(double value)
{
    if (!(value == value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The contrast line of a clip range: level x goes to x * scale + offset + 0.5, truncated and
// limited to 0 .. 255, which is the floor of that value so limited.
struct Line
{
    double scale;
    double offset;
};

// The scale of each width of the clip range, computed once: the division is the slowest step of
// a table, and the compiler rounds each operation as the processor does.
struct Scales
{
    double of[kLevels];
    constexpr Scales() : of()
    {
        for (int width = 0; width < kLevels; ++width)
            of[width] = (static_cast<double>(width) / -219.0 + 1.0) * 0.05 + 1.0;
    }
};
constexpr Scales kScales;

Line LineOf(const ClipPoints& clip)
{
    const int centre = (clip.low + clip.high) / 2;
    return {kScales.of[clip.high - clip.low], static_cast<double>(128 - centre) * 0.05};
}

// The floor of the line's value at x, not limited.
int Floor(const Line& line, int x)
{
    const double v = x * line.scale + line.offset + 0.5;
    const int truncated = static_cast<int>(v);
    return truncated - (v < truncated);
}

unsigned char Level(const Line& line, int x)
{
    return static_cast<unsigned char>(std::clamp(Floor(line, x), 0, 255));
}

// Levels from .. to-1 moved by `shift`, limited to 0 .. 255, into `table`, which has room for
// 15 more entries beyond 255: runs are written 16 levels at a time, ascending, each run's last
// store reaching into the next run, which overwrites it.
void FillShifted(unsigned char* table, int from, int to, int shift)
{
#ifdef __SSE2__
    const __m128i up = _mm_set1_epi8(static_cast<char>(shift > 0 ? shift : 0));
    const __m128i down = _mm_set1_epi8(static_cast<char>(shift < 0 ? -shift : 0));
    const __m128i steps = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (int x = from; x < to; x += 16)
    {
        // Levels x .. x+15 (those beyond 255 wrap, and lie beyond the table), moved with
        // unsigned saturation, which limits them to 0 .. 255.
        const __m128i levels = _mm_add_epi8(_mm_set1_epi8(static_cast<char>(x)), steps);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(table + x),
                         _mm_subs_epu8(_mm_adds_epu8(levels, up), down));
    }
#else
    for (int x = from; x < to; ++x)
        table[x] = static_cast<unsigned char>(std::clamp(x + shift, 0, 255));
#endif
}

// The table of a line. Each step of the rounded computation is monotonic, so the line's floor
// never decreases with x, and with a scale within 0.99 .. 1.05 it rises by 0, 1 or 2 a level:
// floor - x moves by at most one a level, always in the same direction. The table is therefore
// a few runs of levels shifted by a constant: the ends of the runs are found by evaluating the
// line next to where its real-valued form crosses the next integer, and the runs are filled
// without evaluating it again.
void LineTable(const Line& line, unsigned char* table)
{
    const int first = Floor(line, 0);
    const int last = Floor(line, kLevels - 1) - (kLevels - 1);
    const int step = last > first ? 1 : -1;
    const double perLevel = 1.0 / (line.scale - 1.0); // levels per unit of shift
    const auto reached = [&](int x, int shift)
    {
        const int s = Floor(line, x) - x;
        return step > 0 ? s >= shift : s <= shift;
    };
    unsigned char buffer[kLevels + 15];
    int from = 0;
    for (int shift = first; shift != last; shift += step)
    {
        const int next = shift + step;
        // Where x * (scale - 1) + offset + 0.5 reaches the next shift (rising) or falls below the
        // present one (falling); a guess only, corrected below.
        const double crossing =
            (static_cast<double>(step > 0 ? next : shift) - line.offset - 0.5) * perLevel;
        int x = !(crossing > from + 1)   ? from + 1
                : crossing > kLevels - 1 ? kLevels - 1
                                         : static_cast<int>(crossing);
        while (x > from + 1 && reached(x - 1, next))
            --x;
        while (x < kLevels - 1 && !reached(x, next))
            ++x;
        FillShifted(buffer, from, x, shift);
        from = x;
    }
    FillShifted(buffer, from, kLevels, last);
    std::memcpy(table, buffer, kLevels);
}

bool ContrastClip(const unsigned int* histogram, ClipPoints& clip)
{
    const Blocks blocks = BlocksOf(histogram);
    return FindClipPoints(histogram, blocks, Threshold(blocks.Total()), clip);
}

void IdentityTable(unsigned char* table)
{
    for (int x = 0; x < kLevels; ++x)
        table[x] = static_cast<unsigned char>(x);
}

// The clip range of both chroma histograms with their offsets applied, in 64 bits so that no
// offset overflows; false when either histogram has no clip points.
bool ChromaRange(const unsigned int* first, const unsigned int* second, int firstOffset,
                 int secondOffset, long long& low, long long& high)
{
    const Blocks firstBlocks = BlocksOf(first);
    const uint64_t threshold = Threshold(firstBlocks.Total());
    ClipPoints a;
    ClipPoints b;
    if (!FindClipPoints(first, firstBlocks, threshold, a) ||
        !FindClipPoints(second, BlocksOf(second), threshold, b))
        return false;
    low = std::min<long long>(a.low + static_cast<long long>(firstOffset),
                              b.low + static_cast<long long>(secondOffset));
    high = std::max<long long>(a.high + static_cast<long long>(firstOffset),
                               b.high + static_cast<long long>(secondOffset));
    return true;
}

} // namespace

void ContrastSingleForce(const unsigned int* histogram, unsigned char* table)
{
    ClipPoints clip;
    if (!ContrastClip(histogram, clip))
        return IdentityTable(table);
    LineTable(LineOf(clip), table);
}

// The second table is the single-force table of the histogram as the first table remaps it.
// The first table never decreases, so the pixels at or below a remapped level are those of the
// levels at or below some level: the remapped running sums from either end are running sums
// of the histogram itself, and they pass the threshold (the same, for the same total) exactly
// at the remapped clip points. The remapped histogram need not be built.
void ContrastDoubleForce(const unsigned int* histogram, unsigned char* table)
{
    ClipPoints clip;
    if (!ContrastClip(histogram, clip))
        return IdentityTable(table);
    const Line once = LineOf(clip);
    LineTable(LineOf({Level(once, clip.low), Level(once, clip.high)}), table);
}

double SaturationSingleForce(const unsigned int* first, const unsigned int* second, int firstOffset,
                             int secondOffset)
{
    long long low;
    long long high;
    if (!ChromaRange(first, second, firstOffset, secondOffset, low, high))
        return 1.0;
    const long long d = std::max(std::llabs(low - 128), std::llabs(high - 128));
    if (d < 48)
        return 1.1;
    if (d > 79)
        return 0.9;
    return static_cast<double>(d - 48) * -0.00625 + 1.1;
}

double SaturationDoubleForce(const unsigned int* first, const unsigned int* second, int firstOffset,
                             int secondOffset)
{
    const double factor = SaturationSingleForce(first, second, firstOffset, secondOffset);
    return factor * factor;
}

void CustomAutoWiteBalance(const unsigned int* first, const unsigned int* second,
                           int& firstCorrection, int& secondCorrection)
{
    firstCorrection = 0;
    secondCorrection = 0;
    const Blocks firstBlocks = BlocksOf(first);
    const Blocks secondBlocks = BlocksOf(second);
    const uint64_t total = firstBlocks.Total();
    const uint64_t threshold = Threshold(total);
    ClipPoints a;
    ClipPoints b;
    if (total == 0 || !FindClipPoints(first, firstBlocks, threshold, a) ||
        !FindClipPoints(second, secondBlocks, threshold, b))
        return;
    // Integer quotients, as levels; both means are taken over the first channel's pixel count.
    const long long firstMean = static_cast<long long>(Weighted(firstBlocks) / total);
    const long long secondMean = static_cast<long long>(Weighted(secondBlocks) / total);
    const int spread = std::max({a.high - a.low, b.high - b.low,
                                 (std::abs(a.low - b.low) + std::abs(a.high - b.high)) / 2});
    const int k = std::max(224 - spread, 0);
    const double factor = static_cast<double>(k) * 0.00390625;
    firstCorrection = TruncateToInt(static_cast<double>(128 - firstMean) * factor + 0.5);
    secondCorrection = TruncateToInt(static_cast<double>(128 - secondMean) * factor + 0.5);
}

} // namespace Korvel::Proc
