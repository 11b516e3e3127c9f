/*
 * Times three geometry queries of the resizer, the output size, the regions and the coordinate
 * buffer, for four configurations. The benchmark argument picks the configuration in Settings and
 * the label in kLabels, so the two must agree. Settings are built before the loop, which leaves
 * only the query in the measured time.
 */
#include <Proc/Settings/SettingsResizer.h>

#include <benchmark/benchmark.h>

// The resizer's geometry runs once per frame; each benchmark is one call.
namespace
{

using Korvel::Conf::FrameInfo;
using Korvel::Proc::CropInfo;
using Korvel::Proc::SettingsResizer;

// The settings of one benchmark argument: 0 Fit (the default), 1 Letterbox, 2 HalfStretchCrop,
// 3 InputSize inside a maximum box with a crop.
SettingsResizer Settings(int64_t which)
{
    SettingsResizer s;
    switch (which)
    {
    case 1:
        s.SetCustomMode(SettingsResizer::Letterbox, {1280, 1024, 1, 1});
        break;
    case 2:
        s.SetCustomMode(SettingsResizer::HalfStretchCrop, {1080, 1080, 1, 1});
        break;
    // The braces end the scope of crop here, so that the jump to the default label does not cross
    // its declaration.
    case 3:
    {
        s.SetSizeMode(SettingsResizer::InputSize);
        s.SetMaximumWidth(1280);
        s.SetMaximumHeight(1280);
        CropInfo crop;
        crop.left = 8;
        crop.right = 8;
        s.SetCrop(crop);
        break;
    }
    default:
        break;
    }
    return s;
}

// Indexed by the benchmark argument, in the order of the cases in Settings. DenseRange(0, 3)
// includes both ends and so uses all four entries; a new case needs a label here before the range
// grows.
const char* const kLabels[] = {"Fit", "Letterbox", "HalfStretchCrop", "InputSizeMaxBox"};

void BM_ResizerGetOutputFrameSize(benchmark::State& state)
{
    const SettingsResizer s = Settings(state.range(0));
    FrameInfo input{1440, 1080, 4, 3};
    for (auto _ : state)
    {
        // Makes the compiler assume that input may have changed, so it cannot compute the result
        // once and reuse it in later iterations.
        benchmark::DoNotOptimize(input);
        benchmark::DoNotOptimize(s.GetOutputFrameSize(input));
    }
    state.SetLabel(kLabels[state.range(0)]);
}
BENCHMARK(BM_ResizerGetOutputFrameSize)->DenseRange(0, 3);

void BM_ResizerGetROI(benchmark::State& state)
{
    const SettingsResizer s = Settings(state.range(0));
    FrameInfo input{1440, 1080, 4, 3};
    CropInfo source;
    CropInfo padding;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(input);
        benchmark::DoNotOptimize(s.GetROI(input, source, padding));
        benchmark::DoNotOptimize(source);
        benchmark::DoNotOptimize(padding);
    }
    state.SetLabel(kLabels[state.range(0)]);
}
BENCHMARK(BM_ResizerGetROI)->DenseRange(0, 3);

void BM_ResizerCalculateCoordBuffer(benchmark::State& state)
{
    const SettingsResizer s = Settings(state.range(0));
    FrameInfo input{1440, 1080, 4, 3};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(input);
        benchmark::DoNotOptimize(s.CalculateCoordBuffer(input));
    }
    state.SetLabel(kLabels[state.range(0)]);
}
BENCHMARK(BM_ResizerCalculateCoordBuffer)->DenseRange(0, 3);

} // namespace
