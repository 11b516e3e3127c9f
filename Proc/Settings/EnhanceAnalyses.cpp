#include <Proc/Settings/EnhanceAnalyses.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace Korvel::Proc
{
namespace
{

constexpr int kLevels = 256;

template <class Count> uint64_t Total(const Count* histogram)
{
    uint64_t total = 0;
    for (int i = 0; i < kLevels; ++i)
        total += histogram[i];
    return total;
}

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

// The first bin from each end whose count makes the running sum exceed the threshold; false
// when the whole histogram does not exceed it.
template <class Count>
bool FindClipPoints(const Count* histogram, uint64_t threshold, ClipPoints& points)
{
    uint64_t sum = 0;
    int low = 0;
    for (; low < kLevels; ++low)
    {
        sum += histogram[low];
        if (sum > threshold)
            break;
    }
    if (low == kLevels)
        return false;
    sum = 0;
    int high = kLevels - 1;
    for (; high > 0; --high)
    {
        sum += histogram[high];
        if (sum > threshold)
            break;
    }
    points = {low, high};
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

template <class Count> void ContrastTable(const Count* histogram, unsigned char* table)
{
    ClipPoints clip;
    if (!FindClipPoints(histogram, Threshold(Total(histogram)), clip))
    {
        for (int x = 0; x < kLevels; ++x)
            table[x] = static_cast<unsigned char>(x);
        return;
    }
    const int width = clip.high - clip.low;
    const int centre = (clip.low + clip.high) / 2;
    const double scale = (static_cast<double>(width) / -219.0 + 1.0) * 0.05 + 1.0;
    const double offset = static_cast<double>(128 - centre) * 0.05;
    for (int x = 0; x < kLevels; ++x)
    {
        const double v = x * scale + offset + 0.5;
        table[x] = static_cast<unsigned char>(std::clamp(static_cast<int>(v), 0, 255));
    }
}

// The clip range of both chroma histograms with their offsets applied, in 64 bits so that no
// offset overflows; false when either histogram has no clip points.
bool ChromaRange(const unsigned int* first, const unsigned int* second, int firstOffset,
                 int secondOffset, long long& low, long long& high)
{
    const uint64_t threshold = Threshold(Total(first));
    ClipPoints a;
    ClipPoints b;
    if (!FindClipPoints(first, threshold, a) || !FindClipPoints(second, threshold, b))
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
    ContrastTable(histogram, table);
}

void ContrastDoubleForce(const unsigned int* histogram, unsigned char* table)
{
    ContrastTable(histogram, table);
    // The histogram as it looks after the first table; 64-bit bins, so no merge of bins wraps.
    uint64_t remapped[kLevels] = {};
    for (int x = 0; x < kLevels; ++x)
        remapped[table[x]] += histogram[x];
    ContrastTable(remapped, table);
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
    uint64_t total = 0;
    uint64_t firstWeighted = 0;
    uint64_t secondWeighted = 0;
    for (int i = 0; i < kLevels; ++i)
    {
        total += first[i];
        firstWeighted += static_cast<uint64_t>(i) * first[i];
        secondWeighted += static_cast<uint64_t>(i) * second[i];
    }
    const uint64_t threshold = Threshold(total);
    ClipPoints a;
    ClipPoints b;
    if (total == 0 || !FindClipPoints(first, threshold, a) || !FindClipPoints(second, threshold, b))
        return;
    // Integer quotients, as levels; both means are taken over the first channel's pixel count.
    const long long firstMean = static_cast<long long>(firstWeighted / total);
    const long long secondMean = static_cast<long long>(secondWeighted / total);
    const int spread = std::max({a.high - a.low, b.high - b.low,
                                 (std::abs(a.low - b.low) + std::abs(a.high - b.high)) / 2});
    const int k = std::max(224 - spread, 0);
    const double factor = static_cast<double>(k) * 0.00390625;
    firstCorrection = TruncateToInt(static_cast<double>(128 - firstMean) * factor + 0.5);
    secondCorrection = TruncateToInt(static_cast<double>(128 - secondMean) * factor + 0.5);
}

} // namespace Korvel::Proc
