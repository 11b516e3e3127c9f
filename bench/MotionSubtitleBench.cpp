#include <Proc/Settings/SettingsEffectCameraShake.h>
#include <Proc/Settings/SettingsSubtitleDrawer.h>

#include <benchmark/benchmark.h>

#include <climits>
#include <cmath>

// The camera shake's noise and the subtitle placement run once per frame (the noise three times,
// once per axis); each benchmark is one call. The references give the scale of the same run: a
// call of std::sin for the noise, the bare centring arithmetic for the placement.
namespace
{

using Korvel::Conf::FrameInfo;
using Korvel::Proc::CropInfo;
using Korvel::Proc::SettingsEffectCameraShake;
using Korvel::Proc::SettingsSubtitleDrawer;

// Positions of successive frames at 25 frames per second and a frequency of 2.
constexpr double kStep = 2.0 / 25.0;

void BM_NoiseReferenceSin(benchmark::State& state)
{
    double x = 0.1;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(std::sin(x));
        x += kStep;
    }
}
BENCHMARK(BM_NoiseReferenceSin);

// Per call; items are octaves, so items per second give the cost of one octave.
void BM_NoiseOctaves(benchmark::State& state)
{
    const SettingsEffectCameraShake shake;
    const int octaves = static_cast<int>(state.range(0));
    double x = 0.1;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(shake.GetNoizeX(x, octaves, 0.5));
        x += kStep;
    }
    state.SetItemsProcessed(state.iterations() * octaves);
}
BENCHMARK(BM_NoiseOctaves)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16);

// The three axes of one frame, as the effect uses them.
void BM_NoiseThreeAxes(benchmark::State& state)
{
    const SettingsEffectCameraShake shake;
    double x = 0.1;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(shake.GetNoizeX(x, 4, 0.5));
        benchmark::DoNotOptimize(shake.GetNoizeY(x, 4, 0.5));
        benchmark::DoNotOptimize(shake.GetNoizeR(x, 4, 0.5));
        x += kStep;
    }
}
BENCHMARK(BM_NoiseThreeAxes);

// A huge octave count ends once doubling has made x infinite (about 1030 octaves here).
void BM_NoiseHugeOctaveCount(benchmark::State& state)
{
    const SettingsEffectCameraShake shake;
    double x = 0.1;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(shake.GetNoizeX(x, INT_MAX, 0.5));
        x += kStep;
    }
}
BENCHMARK(BM_NoiseHugeOctaveCount);

// The one case that runs through every octave: position 0, where x never grows, with a
// persistence of 1, where the amplitude never dies out. Items are octaves.
void BM_NoiseAtZeroWithPersistenceOne(benchmark::State& state)
{
    const SettingsEffectCameraShake shake;
    const int octaves = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(shake.GetNoizeX(0.0, octaves, 1.0));
    state.SetItemsProcessed(state.iterations() * octaves);
}
BENCHMARK(BM_NoiseAtZeroWithPersistenceOne)->Arg(1 << 20);

void BM_PlacementReference(benchmark::State& state)
{
    FrameInfo frame{1920, 1080, 1, 1};
    CropInfo box{0, 101, 0, 41};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(frame);
        benchmark::DoNotOptimize(box);
        benchmark::DoNotOptimize(static_cast<int>((frame.width - (box.right - box.left)) / 2));
        benchmark::DoNotOptimize(static_cast<int>((frame.height - (box.bottom - box.top)) / 2));
    }
}
BENCHMARK(BM_PlacementReference);

// The drawer's own centring rules written inline for the aligned case the benchmark below
// measures (an empty box when the far side lies before the near side, 64 bits, the half
// rounded down to even, the offset, the result limited to the int range), without choosing a
// mode or an alignment: what the placement costs beyond its bare arithmetic.
int CentredWithOffset(uint32_t size, uint32_t from, uint32_t to, int offset)
{
    const long long extent = to > from ? static_cast<long long>(to) - from : 0;
    long long p = ((static_cast<long long>(size) - extent) / 2 & ~1LL) + offset;
    p = p < INT_MIN ? INT_MIN : p;
    return static_cast<int>(p > INT_MAX ? INT_MAX : p);
}

void BM_PlacementReferenceSameRules(benchmark::State& state)
{
    FrameInfo frame{1920, 1080, 1, 1};
    CropInfo box{0, 101, 0, 41};
    int horizontal = 7;
    int vertical = -12;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(frame);
        benchmark::DoNotOptimize(box);
        benchmark::DoNotOptimize(horizontal);
        benchmark::DoNotOptimize(vertical);
        benchmark::DoNotOptimize(CentredWithOffset(frame.width, box.left, box.right, horizontal));
        benchmark::DoNotOptimize(CentredWithOffset(frame.height, box.top, box.bottom, vertical));
    }
}
BENCHMARK(BM_PlacementReferenceSameRules);

// Left and top of one subtitle: 0 aligned to the centre with an offset, 1 relative.
void BM_SubtitlePlacement(benchmark::State& state)
{
    SettingsSubtitleDrawer drawer;
    if (state.range(0) == 1)
    {
        drawer.SetPositioningMode(SettingsSubtitleDrawer::Relative);
        drawer.SetMoveSubtitles(30, -10);
    }
    else
        drawer.SetMoveSubtitles(-12, 7);
    FrameInfo frame{1920, 1080, 1, 1};
    CropInfo box{0, 101, 0, 41};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(frame);
        benchmark::DoNotOptimize(box);
        benchmark::DoNotOptimize(drawer.GetPositionLeft(frame, box));
        benchmark::DoNotOptimize(drawer.GetPositionTop(frame, box));
    }
    state.SetLabel(state.range(0) == 1 ? "Relative" : "Aligned");
}
BENCHMARK(BM_SubtitlePlacement)->Arg(0)->Arg(1);

} // namespace
