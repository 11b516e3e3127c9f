// Automatic enhancement: the histogram analyses against values worked out by hand from their
// formulas, the one-click settings with their function tables and comparison, automatic
// contrast and white balance.

#include "ReadCheck.h"
#include "RoundTrip.h"
#include "TestSupport.h"

#include <Proc/Settings/SettingsEffectAutoContrast.h>
#include <Proc/Settings/SettingsEffectAutoWhiteBalance.h>
#include <Proc/Settings/SettingsEffectMagicEnhance.h>
#include <Proc/Settings/SettingsEffectMagicEnhance2.h>

#include <Proc/Settings/Registry.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::CheckReads;
using Korvel::Test::Fails;
using Korvel::Test::Fields;
using Enhance = SettingsEffectMagicEnhance;
using Histogram = std::array<unsigned int, 256>;
using Table = std::array<unsigned char, 256>;

// An 8K frame: 7680 x 4320 pixels. Level times count summed over it passes 2^32.
constexpr unsigned int k8K = 7680u * 4320u;

Histogram Single(int level, unsigned int count)
{
    Histogram h{};
    h[level] = count;
    return h;
}

// `count` pixels in each of the levels first .. last.
Histogram Even(int first, int last, unsigned int count)
{
    Histogram h{};
    for (int i = first; i <= last; ++i)
        h[i] = count;
    return h;
}

Enhance::ContrastFunction Contrast(uint32_t force)
{
    Enhance s;
    s.SetContrastForce(force);
    return s.GetCustomContrast();
}

Enhance::SaturationFunction Saturation(uint32_t force)
{
    Enhance s;
    s.SetSaturationForce(force);
    return s.GetCustomSaturation();
}

Enhance::WhiteBalanceFunction WhiteBalance()
{
    Enhance s;
    s.SetAutomaticWhiteBalance(1);
    return s.GetCustomWhiteBalance();
}

// The table a contrast analysis fills, which writes its 256 entries and nothing beyond them.
Table ContrastTable(uint32_t force, const Histogram& h)
{
    std::array<unsigned char, 257> guarded;
    guarded.fill(0xAB);
    Contrast(force)(h.data(), guarded.data());
    EXPECT_EQ(guarded[256], 0xAB) << "written beyond the table";
    Table table;
    std::copy(guarded.begin(), guarded.begin() + 256, table.begin());
    return table;
}

// Expected table entries: level, value.
struct Entry
{
    int level;
    int value;
};

TEST(EnhanceAnalyses, ContrastTablesFromHandWorkedHistograms)
{
    const struct
    {
        const char* name;
        uint32_t force;
        Histogram histogram;
        std::vector<Entry> entries;
    } cases[] = {
        // lo = hi = 100: scale 1.05, offset (128 - 100) * 0.05 = 1.4; v = 1.05x + 1.9.
        {"single bin",
         1,
         Single(100, 1000),
         {{0, 1}, {1, 2}, {10, 12}, {100, 106}, {200, 211}, {241, 254}, {242, 255}, {255, 255}}},
        // Remapped, all pixels sit at 106: offset 1.1; v = 1.05x + 1.6.
        {"single bin, twice",
         2,
         Single(100, 1000),
         {{0, 1}, {50, 54}, {100, 106}, {241, 254}, {242, 255}, {255, 255}}},
        // Below 16384 pixels the threshold is 0: the lowest and highest non-empty bins.
        // lo 10, hi 200: width 190, centre 105, scale (190 / -219 + 1) * 0.05 + 1, offset 1.15.
        {"few pixels",
         1,
         []
         {
             Histogram h{};
             h[10] = 1;
             h[200] = 100;
             return h;
         }(),
         {{0, 1}, {11, 12}, {100, 102}, {200, 202}, {255, 255}}},
        // 16383 pixels, one short of 16384: the threshold is still 0, so the single pixel at
        // level 10 is the low clip point.
        {"one pixel short of the threshold",
         1,
         []
         {
             Histogram h{};
             h[10] = 1;
             h[200] = 16382;
             return h;
         }(),
         {{0, 1}, {11, 12}, {100, 102}, {200, 202}, {255, 255}}},
        // 32768 pixels: threshold 2. Bin 10 (2) does not pass it, bin 11 does; from the top,
        // bin 250 (2) does not, bin 200 does. lo 11, hi 200: width 189, centre 105,
        // scale 1.00684931..., offset 1.15.
        {"above the threshold",
         1,
         []
         {
             Histogram h{};
             h[10] = 2;
             h[11] = 1;
             h[200] = 32763;
             h[250] = 2;
             return h;
         }(),
         {{0, 1}, {11, 12}, {100, 102}, {200, 203}, {253, 255}, {255, 255}}},
        // Pixels at level 0 are remapped too. Once: lo 0, hi 200, 0 -> 1, 200 -> 202. Remapped:
        // lo 1, hi 202, width 201, centre 101, scale 1.0041095..., offset 1.35.
        {"level 0, twice",
         2,
         []
         {
             Histogram h{};
             h[0] = 1;
             h[200] = 1;
             return h;
         }(),
         {{0, 1}, {1, 2}, {10, 11}, {50, 52}, {200, 202}, {255, 255}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Table table = ContrastTable(c.force, c.histogram);
        for (const Entry& e : c.entries)
            EXPECT_EQ(table[e.level], e.value) << "level " << e.level;
    }
}

TEST(EnhanceAnalyses, ContrastOfTheStudioRangeAndOfNothingIsTheIdentity)
{
    // lo 16, hi 235: width 219 gives scale 1; centre 125, offset 0.15: v = x + 0.65.
    for (const Histogram& h : {Even(16, 235, 7), Even(16, 235, k8K / 220), Histogram{}})
    {
        for (const uint32_t force : {1u, 2u})
        {
            const Table table = ContrastTable(force, h);
            for (int x = 0; x < 256; ++x)
                ASSERT_EQ(table[x], x) << "force " << force << ", level " << x;
        }
    }
}

TEST(EnhanceAnalyses, DoubleForceRecomputesFromTheRemappedHistogram)
{
    // Levels 50 (one pixel) and 150 (one pixel): lo 50, hi 150, width 100, centre 100,
    // scale (100 / -219 + 1) * 0.05 + 1 = 1.0271689..., offset 1.4: v = 1.0271689x + 1.9;
    // 10 -> 12, 50 -> 53, 150 -> 155.
    Histogram h{};
    h[50] = 1;
    h[150] = 1;
    const Table once = ContrastTable(1, h);
    EXPECT_EQ(once[10], 12);
    EXPECT_EQ(once[50], 53);
    EXPECT_EQ(once[150], 155);
    // Remapped: lo 53, hi 155, width 102, centre 104, scale 1.0267123..., offset 1.2:
    // v = 1.0267123x + 1.7; 0 -> 1, 10 -> 11, 50 -> 53, 150 -> 155.
    const Table twice = ContrastTable(2, h);
    EXPECT_EQ(twice[0], 1);
    EXPECT_EQ(twice[10], 11);
    EXPECT_EQ(twice[50], 53);
    EXPECT_EQ(twice[150], 155);
    EXPECT_EQ(twice[255], 255);
}

// Both chroma histograms in one bin each, offsets added to their clip points.
struct SaturationCase
{
    int first;
    int second;
    int firstOffset;
    int secondOffset;
    double single; // expected factor
};

TEST(EnhanceAnalyses, SaturationFallsFromOnePointOneToPointNine)
{
    const SaturationCase cases[] = {
        {128, 128, 0, 0, 1.1},
        {175, 128, 0, 0, 1.1},             // d 47
        {176, 128, 0, 0, 1.1},             // d 48: the ramp starts at 1.1
        {128, 68, 0, 0, 1.025},            // d 60, below 128: 12 * -0.00625 + 1.1
        {207, 128, 0, 0, 0.90625},         // d 79
        {208, 128, 0, 0, 0.9},             // d 80
        {128, 128, -80, 0, 0.9},           // the offset moves the low clip point to 48
        {128, 128, 0, 47, 1.1},            // d 47 through the offset
        {128, 128, 60, 0, 1.025},          // the first offset moves the high clip point to 188
        {128, 128, 0, 60, 1.025},          // the second offset moves the high clip point to 188
        {128, 128, 0, -60, 1.025},         // the second offset moves the low clip point to 68
        {100, 120, 28, 8, 1.1},            // both land on 128
        {128, 128, INT_MAX, INT_MIN, 0.9}, // no overflow: d is huge
    };
    for (const SaturationCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.second) + " " +
                     std::to_string(c.firstOffset) + " " + std::to_string(c.secondOffset));
        const Histogram first = Single(c.first, 5000);
        const Histogram second = Single(c.second, 5000);
        const double single =
            Saturation(1)(first.data(), second.data(), c.firstOffset, c.secondOffset);
        const double twice =
            Saturation(2)(first.data(), second.data(), c.firstOffset, c.secondOffset);
        EXPECT_DOUBLE_EQ(single, c.single);
        EXPECT_EQ(twice, single * single);
    }
    // Exactly the constants at the plateaus.
    const Histogram centre = Single(128, 10);
    const Histogram far = Single(208, 10);
    EXPECT_EQ(Saturation(1)(centre.data(), centre.data(), 0, 0), 1.1);
    EXPECT_EQ(Saturation(1)(far.data(), centre.data(), 0, 0), 0.9);
    EXPECT_DOUBLE_EQ(Saturation(2)(far.data(), centre.data(), 0, 0), 0.81);
}

TEST(EnhanceAnalyses, SaturationThresholdComesFromTheFirstHistogram)
{
    // 32768 pixels in the first: threshold 2. The second's lone pixels at 20 and 236 (one each)
    // do not pass it; its 3 pixels at 200 do: d = 72 -> (72 - 48) * -0.00625 + 1.1 = 0.95.
    const Histogram first = Single(128, 32768);
    Histogram second{};
    second[20] = 1;
    second[236] = 1;
    second[200] = 3;
    EXPECT_DOUBLE_EQ(Saturation(1)(first.data(), second.data(), 0, 0), 0.95);
}

TEST(EnhanceAnalyses, WhiteBalancePushesTheMeansTowardTheCentre)
{
    const struct
    {
        const char* name;
        Histogram first;
        Histogram second;
        int firstCorrection;
        int secondCorrection;
    } cases[] = {
        // Means 120 and 140, spread 20: factor 204 / 256; 8 * 0.796875 + 0.5 = 6.875 -> 6,
        // -12 * 0.796875 + 0.5 = -9.0625 -> -9.
        {"even", Even(110, 130, 3), Even(130, 150, 3), 6, -9},
        // Both centred: nothing to correct.
        {"centred", Single(128, 900), Single(128, 900), 0, 0},
        // One pixel each: the means are the levels themselves; spread 0, factor 224 / 256:
        // 28 * 0.875 + 0.5 = 25.
        {"one pixel each", Single(100, 1), Single(100, 1), 25, 25},
        // Pixels at level 0 count in the first's total: 2 pixels, mean 100. Spread 200,
        // factor 24 / 256: 28 * 0.09375 + 0.5 = 3.125 -> 3.
        {"level 0 counts",
         []
         {
             Histogram h{};
             h[0] = 1;
             h[200] = 1;
             return h;
         }(),
         Single(128, 2), 3, 0},
        // The high clip point of a histogram at level 0 is 0: spread (2 + 2) / 2 = 2, factor
        // 222 / 256; 128 * 0.8671875 + 0.5 = 111.5 -> 111, 126 * 0.8671875 + 0.5 -> 109.
        {"clip points at level 0", Single(0, 1), Single(2, 1), 111, 109},
        // Spread 230 is beyond 224: factor 0.
        {"spread wide", Even(10, 240, 1), Single(128, 231), 0, 0},
        // An 8K frame at level 200: the weighted sum passes 2^32, the mean is still 200.
        // Second at 128: spread (72 + 72) / 2 = 72, factor 152 / 256 = 0.59375;
        // -72 * 0.59375 + 0.5 = -42.25 -> -42.
        {"8K", Single(200, k8K), Single(128, k8K), -42, 0},
        // An 8K frame, levels 60 and 196 in equal halves: mean 128. Second at 100. The spread is
        // the first's own width 136 (the pair term is (40 + 96) / 2 = 68): factor 88 / 256;
        // 28 * 0.34375 + 0.5 = 10.125 -> 10.
        {"8K halves",
         []
         {
             Histogram h{};
             h[60] = k8K / 2;
             h[196] = k8K / 2;
             return h;
         }(),
         Single(100, k8K), 0, 10},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        int first = 12345;
        int second = 12345;
        WhiteBalance()(c.first.data(), c.second.data(), first, second);
        EXPECT_EQ(first, c.firstCorrection);
        EXPECT_EQ(second, c.secondCorrection);
    }
}

// Inputs without statistics: the neutral answer, whatever the other histogram holds.
TEST(EnhanceAnalyses, EmptyOrTooSmallHistogramsGetTheNeutralAnswer)
{
    const Histogram empty{};
    const Histogram full = Single(200, 1000);
    // 32768 pixels: threshold 2, and a second histogram of 2 pixels does not pass it.
    const Histogram big = Single(200, 32768);
    const Histogram tiny = Single(30, 2);
    const struct
    {
        const char* name;
        const Histogram& first;
        const Histogram& second;
    } cases[] = {
        {"both empty", empty, empty},
        {"first empty", empty, full},
        {"second empty", full, empty},
        {"second below the threshold", big, tiny},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const uint32_t force : {1u, 2u})
            EXPECT_EQ(Saturation(force)(c.first.data(), c.second.data(), 5, -5), 1.0);
        int first = 7;
        int second = 7;
        WhiteBalance()(c.first.data(), c.second.data(), first, second);
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, 0);
    }
    // A second histogram far larger than the first: its mean over the first's single pixel is
    // 128 * (2^32 - 1), and its correction saturates instead of overflowing.
    int first = 7;
    int second = 7;
    const Histogram one = Single(128, 1);
    const Histogram huge = Single(128, UINT_MAX);
    WhiteBalance()(one.data(), huge.data(), first, second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, INT_MIN);
}

// The analyses as their rules read, bin by bin, with nothing skipped: what the library's faster
// forms must give exactly.
namespace Plain
{

template <class Count> uint64_t Total(const Count* h)
{
    uint64_t total = 0;
    for (int i = 0; i < 256; ++i)
        total += h[i];
    return total;
}

template <class Count> bool Clip(const Count* h, uint64_t threshold, int& low, int& high)
{
    uint64_t sum = 0;
    for (low = 0; low < 256; ++low)
    {
        sum += h[low];
        if (sum > threshold)
            break;
    }
    if (low == 256)
        return false;
    sum = 0;
    for (high = 255; high > 0; --high)
    {
        sum += h[high];
        if (sum > threshold)
            break;
    }
    return true;
}

template <class Count> Table Contrast(const Count* h)
{
    Table table;
    int low;
    int high;
    if (!Clip(h, Total(h) >> 14, low, high))
    {
        for (int x = 0; x < 256; ++x)
            table[x] = static_cast<unsigned char>(x);
        return table;
    }
    const double scale = (static_cast<double>(high - low) / -219.0 + 1.0) * 0.05 + 1.0;
    const double offset = static_cast<double>(128 - (low + high) / 2) * 0.05;
    for (int x = 0; x < 256; ++x)
        table[x] = static_cast<unsigned char>(
            std::clamp(static_cast<int>(x * scale + offset + 0.5), 0, 255));
    return table;
}

Table ContrastTwice(const Histogram& h)
{
    const Table once = Contrast(h.data());
    std::array<uint64_t, 256> remapped{};
    for (int x = 0; x < 256; ++x)
        remapped[once[x]] += h[x];
    return Contrast(remapped.data());
}

double Saturation(const Histogram& a, const Histogram& b, int offsetA, int offsetB)
{
    const uint64_t threshold = Total(a.data()) >> 14;
    int lowA, highA, lowB, highB;
    if (!Clip(a.data(), threshold, lowA, highA) || !Clip(b.data(), threshold, lowB, highB))
        return 1.0;
    const long long low =
        std::min(lowA + static_cast<long long>(offsetA), lowB + static_cast<long long>(offsetB));
    const long long high =
        std::max(highA + static_cast<long long>(offsetA), highB + static_cast<long long>(offsetB));
    const long long d = std::max(std::llabs(low - 128), std::llabs(high - 128));
    if (d < 48)
        return 1.1;
    if (d > 79)
        return 0.9;
    return static_cast<double>(d - 48) * -0.00625 + 1.1;
}

int Saturate(double v)
{
    if (!(v == v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

std::pair<int, int> WhiteBalance(const Histogram& a, const Histogram& b)
{
    uint64_t total = 0;
    uint64_t weightedA = 0;
    uint64_t weightedB = 0;
    for (int i = 0; i < 256; ++i)
    {
        total += a[i];
        weightedA += static_cast<uint64_t>(i) * a[i];
        weightedB += static_cast<uint64_t>(i) * b[i];
    }
    int lowA, highA, lowB, highB;
    if (total == 0 || !Clip(a.data(), total >> 14, lowA, highA) ||
        !Clip(b.data(), total >> 14, lowB, highB))
        return {0, 0};
    const long long meanA = static_cast<long long>(weightedA / total);
    const long long meanB = static_cast<long long>(weightedB / total);
    const int spread = std::max(
        {highA - lowA, highB - lowB, (std::abs(lowA - lowB) + std::abs(highA - highB)) / 2});
    const double factor = static_cast<double>(std::max(224 - spread, 0)) * 0.00390625;
    return {Saturate(static_cast<double>(128 - meanA) * factor + 0.5),
            Saturate(static_cast<double>(128 - meanB) * factor + 0.5)};
}

} // namespace Plain

// Every clip range a histogram can have (two pixels, at its low and high clip points): both
// contrast tables as the rules give them.
TEST(EnhanceAnalyses, ContrastTablesOfEveryClipRange)
{
    for (int low = 0; low < 256; ++low)
    {
        for (int high = low; high < 256; ++high)
        {
            Histogram h{};
            ++h[low];
            ++h[high];
            ASSERT_EQ(ContrastTable(1, h), Plain::Contrast(h.data())) << low << " " << high;
            ASSERT_EQ(ContrastTable(2, h), Plain::ContrastTwice(h)) << low << " " << high;
        }
    }
}

// Random histograms of every shape that moves a clip point: empty, one bin, the first or last
// bin, sparse or dense, counts near 2^32 whose sums pass 2^40, tails just at the threshold.
TEST(EnhanceAnalyses, EveryAnalysisGivesWhatItsRulesGiveOnRandomHistograms)
{
    std::mt19937 random(7);
    const auto count = [&](int kind) -> unsigned int
    {
        switch (kind)
        {
        case 0:
            return random() % 3;
        case 1:
            return random() % 5000;
        case 2:
            return UINT_MAX - random() % 3;
        default:
            return static_cast<unsigned int>(random());
        }
    };
    const auto make = [&]()
    {
        Histogram h{};
        const int shape = static_cast<int>(random() % 8);
        const int kind = static_cast<int>(random() % 4);
        if (shape == 0)
            return h; // empty
        if (shape == 1)
        {
            h[random() % 256] = count(kind) + 1; // all in one bin
            return h;
        }
        if (shape == 2)
        {
            h[0] = count(kind);
            h[255] = count(kind);
            return h;
        }
        const int first = static_cast<int>(random() % 256);
        const int last = first + static_cast<int>(random() % (256 - first));
        const int every = shape == 3 ? 1 + static_cast<int>(random() % 40) : 1;
        for (int i = first; i <= last; i += every)
            h[i] = count(kind);
        if (shape == 4)
        {
            // A tail that sums exactly to the threshold below the main mass.
            const uint64_t total = Plain::Total(h.data());
            if (first > 0 && total > 0)
                h[random() % first] = static_cast<unsigned int>(
                    std::min<uint64_t>((total >> 14) + random() % 2, UINT_MAX));
        }
        return h;
    };
    for (int round = 0; round < 20000; ++round)
    {
        const Histogram a = make();
        const Histogram b = random() % 4 == 0 ? a : make();
        SCOPED_TRACE(round);
        ASSERT_EQ(ContrastTable(1, a), Plain::Contrast(a.data()));
        ASSERT_EQ(ContrastTable(2, a), Plain::ContrastTwice(a));
        const int offsetA = static_cast<int>(random() % 41) - 20;
        const int offsetB = random() % 16 == 0 ? INT_MIN : static_cast<int>(random() % 41) - 20;
        const double single = Saturation(1)(a.data(), b.data(), offsetA, offsetB);
        ASSERT_EQ(single, Plain::Saturation(a, b, offsetA, offsetB));
        ASSERT_EQ(Saturation(2)(a.data(), b.data(), offsetA, offsetB), single * single);
        int first = 1;
        int second = 1;
        WhiteBalance()(a.data(), b.data(), first, second);
        ASSERT_EQ(std::make_pair(first, second), Plain::WhiteBalance(a, b));
    }
}

TEST(MagicEnhance, TablesByForce)
{
    Enhance s;
    EXPECT_EQ(s.GetCustomContrast(), nullptr);
    EXPECT_EQ(s.GetCustomSaturation(), nullptr);
    EXPECT_EQ(s.GetCustomWhiteBalance(), nullptr);
    s.SetContrastForce(Enhance::DoubleForce);
    s.SetSaturationForce(Enhance::SingleForce);
    s.SetAutomaticWhiteBalance(7); // any non-zero value is automatic
    ASSERT_NE(s.GetCustomContrast(), nullptr);
    EXPECT_NE(s.GetCustomContrast(), Contrast(1));
    EXPECT_NE(s.GetCustomSaturation(), Saturation(2));
    EXPECT_NE(s.GetCustomWhiteBalance(), nullptr);
    // A force without an analysis is refused and leaves the force as it was.
    EXPECT_TRUE(
        Korvel::Test::ThrowsLogic([&] { s.SetContrastForce(3); }, "Unknown contrast force"));
    EXPECT_TRUE(Korvel::Test::ThrowsLogic([&] { s.SetSaturationForce(UINT_MAX); },
                                          "Unknown saturation force"));
    EXPECT_EQ(s.GetContrastForce(), 2u);
    EXPECT_EQ(s.GetSaturationForce(), 1u);
}

TEST(MagicEnhance, ComparesOnlyTheManualValuesThatApply)
{
    using Change = void (*)(Enhance&);
    const struct
    {
        const char* name;
        Change setup;  // applied to both objects
        Change change; // applied to one
        bool equal;
    } cases[] = {
        {"defaults", [](Enhance&) {}, [](Enhance&) {}, true},
        {"brightness, manual", [](Enhance&) {}, [](Enhance& s) { s.SetBrightness(5); }, false},
        {"brightness, automatic", [](Enhance& s) { s.SetContrastForce(1); },
         [](Enhance& s) { s.SetBrightness(5); }, true},
        {"contrast", [](Enhance&) {}, [](Enhance& s) { s.SetContrast(5); }, false},
        {"tone 3", [](Enhance&) {}, [](Enhance& s) { s.SetToneValue3(5); }, false},
        {"tone 4, automatic", [](Enhance& s) { s.SetContrastForce(2); },
         [](Enhance& s) { s.SetToneValue4(5); }, true},
        {"gamma", [](Enhance&) {}, [](Enhance& s) { s.SetGamma(1.0000001); }, false},
        {"gamma not-a-number", [](Enhance& s) { s.SetGamma(NAN); }, [](Enhance&) {}, false},
        {"contrast force", [](Enhance&) {}, [](Enhance& s) { s.SetContrastForce(1); }, false},
        {"temperature, manual", [](Enhance&) {}, [](Enhance& s) { s.SetTemperature(5); }, false},
        {"tint, automatic", [](Enhance& s) { s.SetAutomaticWhiteBalance(1); },
         [](Enhance& s) { s.SetTint(5); }, true},
        {"white balance switch", [](Enhance& s) { s.SetAutomaticWhiteBalance(1); },
         [](Enhance& s) { s.SetAutomaticWhiteBalance(2); }, false},
        {"saturation within 0.001", [](Enhance&) {}, [](Enhance& s) { s.SetSaturation(1.0009); },
         true},
        // 0.001 - 0 is exactly the tolerance, which is included.
        {"saturation exactly 0.001 apart", [](Enhance& s) { s.SetSaturation(0.0); },
         [](Enhance& s) { s.SetSaturation(0.001); }, true},
        {"saturation beyond 0.001", [](Enhance&) {}, [](Enhance& s) { s.SetSaturation(1.0011); },
         false},
        {"saturation, automatic", [](Enhance& s) { s.SetSaturationForce(2); },
         [](Enhance& s) { s.SetSaturation(3); }, true},
        {"saturation force", [](Enhance&) {}, [](Enhance& s) { s.SetSaturationForce(1); }, false},
        {"last value", [](Enhance& s) { s.SetContrastForce(1); },
         [](Enhance& s) { s.SetLastValue(1); }, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Enhance a;
        c.setup(a);
        Enhance b(a);
        c.change(b);
        EXPECT_EQ(a.IsEqualTo(b), c.equal);
        EXPECT_EQ(b.IsEqualTo(a), c.equal);
        EXPECT_EQ(a == b, c.equal);
    }
}

TEST(MagicEnhance, HasNoOptionStringAndIsNeverEmpty)
{
    Enhance s;
    EXPECT_FALSE(s.IsEmpty());
    for (const char* options : {"", "brightness=1"})
        EXPECT_TRUE(Korvel::Test::ThrowsWith<SettingsException>(
            [&] { s.Deserialize(options); },
            "Not implemented fill from string for settings CLASS_ID=$$MAGIC_ENHANCE$$"));
    s.SetBrightness(3);
    s.SetGamma(2.0);
    const std::unique_ptr<Settings> clone(s.Clone());
    EXPECT_TRUE(clone->IsEqualTo(s));
    EXPECT_EQ(dynamic_cast<const Enhance&>(*clone).GetGamma(), 2.0);
    EXPECT_THROW(s.IsEqualTo(SettingsEffectMagicEnhance2()), std::bad_cast);
}

// The two stretching classes have one layout and one set of rules.
template <class S> class SaturatedPixels : public ::testing::Test
{
};
using StretchClasses = ::testing::Types<SettingsEffectAutoContrast, SettingsEffectMagicEnhance2>;
TYPED_TEST_SUITE(SaturatedPixels, StretchClasses);

template <class S> Fields LimitsOf(const S& s)
{
    return {{"w", s.GetWhiteSaturatedPixels()}, {"b", s.GetBlackSaturatedPixels()}};
}

TYPED_TEST(SaturatedPixels, SettersAndOptionsClampToTwentyPercent)
{
    using S = TypeParam;
    const struct
    {
        float given;
        float stored;
    } cases[] = {{-1.f, 0.f},  {0.f, 0.f},       {7.5f, 7.5f}, {20.f, 20.f},
                 {35.f, 20.f}, {INFINITY, 20.f}, {NAN, 0.f}};
    for (const auto& c : cases)
    {
        S s;
        s.SetWhiteSaturatedPixels(c.given);
        s.SetBlackSaturatedPixels(c.given);
        EXPECT_EQ(s.GetWhiteSaturatedPixels(), c.stored) << c.given;
        EXPECT_EQ(s.GetBlackSaturatedPixels(), c.stored) << c.given;
    }
    CheckReads<S>(
        {
            {"", {}},
            {"w=25:b=-3", {{"w", 20}, {"b", 0}}},
            {"b=0.5:w=1.5", {{"w", 1.5}, {"b", 0.5}}},
            // "b" is applied before "w".
            {"w=bad:b=5", {{"b", 5}}, Fails::InvalidArgument},
            {"b=1e39:w=5", {}, Fails::OutOfRange},
        },
        LimitsOf<S>);
}

TYPED_TEST(SaturatedPixels, ComparesBothLimitsAndIsNeverEmpty)
{
    using S = TypeParam;
    S a;
    S b;
    EXPECT_FALSE(a.IsEmpty());
    EXPECT_TRUE(a.IsEqualTo(b));
    b.SetWhiteSaturatedPixels(1.f);
    EXPECT_FALSE(a.IsEqualTo(b));
    a.SetWhiteSaturatedPixels(1.f);
    a.SetBlackSaturatedPixels(2.f);
    EXPECT_FALSE(b.IsEqualTo(a));
    const std::unique_ptr<Settings> clone(a.Clone());
    EXPECT_TRUE(clone->IsEqualTo(a));
    EXPECT_THROW(a.IsEqualTo(SettingsEffectAutoWhiteBalance()), std::bad_cast);
}

Fields WhiteBalanceOf(const SettingsEffectAutoWhiteBalance& s)
{
    const Color& c = s.GetColor();
    return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}, {"m", s.GetM()}};
}

TEST(AutoWhiteBalance, ColourOnlyWithAllThreeComponents)
{
    CheckReads<SettingsEffectAutoWhiteBalance>(
        {
            {"", {}},
            {"r=10:g=20:b=30:m=4", {{"r", 10}, {"g", 20}, {"b", 30}, {"m", 4}}},
            {"r=300:g=-1:b=256", {{"r", 44}, {"g", 255}, {"b", 0}}}, // the low 8 bits
            {"r=1:g=2", {}, Fails::No, "", "r=10:g=20:b=30"},
            {"g=2:b=3", {}},
            {"r=1:b=3", {}, Fails::No, "", "r=10:g=20:b=30"},
            {"m=-7", {{"m", -7}}},
            // Alpha becomes 0 with the colour.
            {"r=1:g=2:b=3", {{"r", 1}, {"g", 2}, {"b", 3}, {"a", 0}}},
            // The colour comes before m: a bad component stops the read before it.
            {"r=x:g=2:b=3:m=5", {}, Fails::InvalidArgument},
            {"r=1:g=2:b=3:m=bad", {{"r", 1}, {"g", 2}, {"b", 3}}, Fails::InvalidArgument},
            {"r=1:g=2:b=99999999999", {}, Fails::OutOfRange},
        },
        WhiteBalanceOf);
}

// A colour is read only with all three components, so it is written whole when any one differs
// from the default object's.
TEST(AutoWhiteBalance, TheColourIsWrittenWholeWhenOneComponentDiffers)
{
    const struct
    {
        const char* options;
        const char* written;
    } cases[] = {
        {"r=5:g=0:b=0", "r=5:g=0:b=0"},
        {"r=0:g=5:b=0", "r=0:g=5:b=0"},
        {"r=0:g=0:b=5", "r=0:g=0:b=5"},
        {"m=3", "m=3"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.options);
        SettingsEffectAutoWhiteBalance s;
        s.Deserialize(c.options);
        EXPECT_EQ(WriteOptions(s), c.written);
        EXPECT_EQ(Korvel::Test::RoundTripFailure(s), "");
    }
}

TEST(AutoWhiteBalance, ComparesTheFourBytesAndM)
{
    SettingsEffectAutoWhiteBalance a;
    SettingsEffectAutoWhiteBalance b;
    EXPECT_TRUE(a.IsEqualTo(b));
    EXPECT_FALSE(a.IsEmpty());
    b.SetColor(Color(0, 0, 0, 1));
    EXPECT_FALSE(a.IsEqualTo(b));
    b = a;
    b.SetM(1);
    EXPECT_FALSE(a.IsEqualTo(b));
    a.Deserialize("r=1:g=2:b=3:m=1");
    const std::unique_ptr<Settings> clone(a.Clone());
    EXPECT_TRUE(clone->IsEqualTo(a));
}

TEST(AutoEnhance, RegisteredWithTheirKeysInApplyOrder)
{
    const struct
    {
        const char* id;
        std::vector<std::string> keys; // empty: no option string
    } cases[] = {
        {"$$MAGIC_ENHANCE$$", {}},
        {"EffectAutoContrast", {"b", "w"}},
        {"EffectMagicEnhance", {"b", "w"}},
        {"EffectAutoWhiteBalance", {"r", "g", "b", "m"}},
    };
    for (const auto& c : cases)
        Korvel::Test::ExpectRegisteredKeys(c.id, c.keys);
}

} // namespace
