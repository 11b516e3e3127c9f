// The per-frame calls of the mask, watermark and lens distortion settings: one call per
// iteration with a frame's typical inputs, each beside a reference in the same run (what the call
// must at least do: build the objects it returns, or read a field). "allocs" counts the global
// operator new calls per iteration.

#include "AllocationCount.h"

#include <Conf/FrameInfo.h>
#include <Proc/Settings/SettingsEffectLensDistortion.h>
#include <Proc/Settings/SettingsEffectMask.h>
#include <Proc/Settings/SettingsEffectWatermark.h>

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace
{

using Korvel::Bench::AllocationCount;
using Korvel::Bench::ReportAllocations;
using Korvel::Conf::FrameInfo;
using Korvel::Proc::SettingsEffectLensDistortion;
using Korvel::Proc::SettingsEffectMask;
using Korvel::Proc::SettingsEffectWatermark;
using FrameMask = SettingsEffectMask::FrameMask;

// 0: one mask from an option string; N > 0: N host functors, each a mask moving with the time.
SettingsEffectMask Mask(int64_t functors)
{
    SettingsEffectMask mask;
    if (functors == 0)
    {
        mask.Deserialize("x=0.25:y=0.25:w=0.5:h=0.5:shape=1:method=1");
        return mask;
    }
    SettingsEffectMask::FrameFunctors list;
    for (int64_t i = 0; i < functors; ++i)
    {
        list.push_back(
            [i](double time) -> std::optional<FrameMask>
            {
                FrameMask m;
                m.transform.m6 = 0.001 * time + 0.1 * static_cast<double>(i);
                return m;
            });
    }
    mask.SetFrameFunctors(list);
    return mask;
}

void BM_MaskGetFrames(benchmark::State& state)
{
    const SettingsEffectMask mask = Mask(state.range(0));
    double time = 0;
    const auto start = AllocationCount();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(mask.GetFrames(time));
        time += 40;
    }
    ReportAllocations(state, start);
}
BENCHMARK(BM_MaskGetFrames)->Arg(0)->Arg(4);

// The least a call must do: return a new list holding the masks.
void BM_MaskReferenceListOfMasks(benchmark::State& state)
{
    const FrameMask mask;
    const auto count = static_cast<std::size_t>(state.range(0) == 0 ? 1 : state.range(0));
    const auto start = AllocationCount();
    for (auto _ : state)
    {
        std::vector<FrameMask> frames(count, mask);
        benchmark::DoNotOptimize(frames.data());
    }
    ReportAllocations(state, start);
}
BENCHMARK(BM_MaskReferenceListOfMasks)->Arg(0)->Arg(4);

// 0: show mode; 1: blink mode; both centred on a 1920x1080 frame.
void BM_WatermarkGetBlendSettings(benchmark::State& state)
{
    SettingsEffectWatermark mark;
    if (state.range(0) == 0)
        mark.SetParamsShow(0, 90'000'000);
    else
        mark.SetParamsBlink(200, 2'000'000, 500'000);
    mark.SetParamsPosition(-1, -1);
    const FrameInfo overlay{317, 101, 1, 1};
    const FrameInfo frame{1920, 1080, 1, 1};
    long long time = 0;
    const auto start = AllocationCount();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(mark.GetBlendSettings(time, overlay, frame));
        time += 40'000;
    }
    ReportAllocations(state, start);
}
BENCHMARK(BM_WatermarkGetBlendSettings)->Arg(0)->Arg(1);

// The object it returns, built directly.
void BM_WatermarkReferenceBlender(benchmark::State& state)
{
    int x = 801;
    const auto start = AllocationCount();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(Korvel::Proc::SettingsEffectImageBlender(
            x, 489, 200, Korvel::Proc::SettingsEffectImageBlender::Straight));
    }
    ReportAllocations(state, start);
}
BENCHMARK(BM_WatermarkReferenceBlender);

void BM_LensDistortionScaledGetters(benchmark::State& state)
{
    SettingsEffectLensDistortion lens(1.2, -0.3, 2);
    lens.SetIntensity(0.5);
    const auto start = AllocationCount();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(lens);
        benchmark::DoNotOptimize(lens.GetZoom());
        benchmark::DoNotOptimize(lens.GetDistortion());
    }
    ReportAllocations(state, start);
}
BENCHMARK(BM_LensDistortionScaledGetters);

// Two plain getters of the same object.
void BM_LensDistortionReferencePlainGetters(benchmark::State& state)
{
    SettingsEffectLensDistortion lens(1.2, -0.3, 2);
    lens.SetIntensity(0.5);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(lens);
        benchmark::DoNotOptimize(lens.GetIntencity());
        benchmark::DoNotOptimize(lens.GetMemberCount());
    }
}
BENCHMARK(BM_LensDistortionReferencePlainGetters);

} // namespace
