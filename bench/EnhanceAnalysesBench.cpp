#include <Proc/Settings/SettingsEffectMagicEnhance.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

// The enhancement analyses run once per analysed frame on 256-bin histograms. Each benchmark is
// one call on the histograms of an 8K frame (7680 x 4320 pixels); the floor is one pass that
// sums the 256 bins, the least any analysis must do.
namespace
{

using Korvel::Proc::SettingsEffectMagicEnhance;
using Histogram = std::array<unsigned int, 256>;

constexpr double kPixels = 7680.0 * 4320.0;

// A bell of `kPixels` pixels around `centre` with the given width, cut to first .. last.
Histogram Bell(double centre, double width, int first, int last)
{
    // Bins outside first .. last keep this zero. Both bounds must lie within 0 .. 255, as they
    // index the arrays unchecked.
    Histogram h{};
    double weights[256] = {};
    double sum = 0;
    for (int i = first; i <= last; ++i)
    {
        // The width is the distance at which the weight falls to 1/e: for luma, bin 160 gives x =
        // (160 - 110) / 50 = 1 and a weight of about 0.37.
        const double x = (i - centre) / width;
        weights[i] = std::exp(-x * x);
        sum += weights[i];
    }
    // Dividing by the sum restores the full pixel count whatever the cut removed. The cast rounds
    // down, so each of luma's 220 bins loses less than one pixel of the 33177600.
    for (int i = first; i <= last; ++i)
        h[i] = static_cast<unsigned int>(weights[i] / sum * kPixels);
    return h;
}

const Histogram& Luma()
{
    static const Histogram h = Bell(110, 50, 16, 235);
    return h;
}
const Histogram& ChromaU()
{
    static const Histogram h = Bell(124, 12, 70, 190);
    return h;
}
const Histogram& ChromaV()
{
    static const Histogram h = Bell(134, 15, 60, 200);
    return h;
}

// Aligned so that its loop never straddles a 64-byte line of code, which otherwise makes the
// floor itself 1.5 times slower in some builds than in others.
[[gnu::noinline, gnu::aligned(64)]] uint64_t SumBins(const unsigned int* histogram)
{
    uint64_t total = 0;
    for (int i = 0; i < 256; ++i)
        total += histogram[i];
    return total;
}

void BM_HistogramSumFloor(benchmark::State& state)
{
    const Histogram& h = Luma();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(h.data());
        benchmark::DoNotOptimize(SumBins(h.data()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HistogramSumFloor);

void Contrast(benchmark::State& state, uint32_t force)
{
    SettingsEffectMagicEnhance s;
    s.SetContrastForce(force);
    const auto analysis = s.GetCustomContrast();
    const Histogram& h = Luma();
    std::array<unsigned char, 256> table{};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(h.data());
        analysis(h.data(), table.data());
        // Exposing the table's address makes ClobberMemory count its bytes as read, so the
        // compiler cannot drop the writes.
        benchmark::DoNotOptimize(table.data());
        benchmark::ClobberMemory();
    }
}

void BM_ContrastSingleForce(benchmark::State& state)
{
    Contrast(state, SettingsEffectMagicEnhance::SingleForce);
}
BENCHMARK(BM_ContrastSingleForce);

void BM_ContrastDoubleForce(benchmark::State& state)
{
    Contrast(state, SettingsEffectMagicEnhance::DoubleForce);
}
BENCHMARK(BM_ContrastDoubleForce);

void Saturation(benchmark::State& state, uint32_t force)
{
    SettingsEffectMagicEnhance s;
    s.SetSaturationForce(force);
    const auto analysis = s.GetCustomSaturation();
    const Histogram& u = ChromaU();
    const Histogram& v = ChromaV();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(u.data());
        benchmark::DoNotOptimize(v.data());
        benchmark::DoNotOptimize(analysis(u.data(), v.data(), 2, -3));
        benchmark::ClobberMemory();
    }
}

void BM_SaturationSingleForce(benchmark::State& state)
{
    Saturation(state, SettingsEffectMagicEnhance::SingleForce);
}
BENCHMARK(BM_SaturationSingleForce);

void BM_SaturationDoubleForce(benchmark::State& state)
{
    Saturation(state, SettingsEffectMagicEnhance::DoubleForce);
}
BENCHMARK(BM_SaturationDoubleForce);

void BM_CustomAutoWiteBalance(benchmark::State& state)
{
    SettingsEffectMagicEnhance s;
    s.SetAutomaticWhiteBalance(1);
    const auto analysis = s.GetCustomWhiteBalance();
    const Histogram& u = ChromaU();
    const Histogram& v = ChromaV();
    int first = 0;
    int second = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(u.data());
        benchmark::DoNotOptimize(v.data());
        // Neither int is reset between iterations, so each call starts with what the previous one
        // left in them.
        analysis(u.data(), v.data(), first, second);
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CustomAutoWiteBalance);

} // namespace
