// The flying objects' motion, computed for every object of every frame: one frame of 200
// objects per iteration. The reference does the same number of calls of std::sin, the cheapest
// thing a per-object motion could plausibly cost.

#include <Proc/Settings/SettingsEffectFlyingObjects.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>

namespace
{

using Korvel::Proc::SettingsEffectFlyingObjects;

constexpr std::size_t kObjects = 200;

void BM_FlyingObjectsFrame(benchmark::State& state)
{
    SettingsEffectFlyingObjects flying;
    flying.Deserialize("n=200:s=1.5:d=30:v=0.2:a0=10:ad=90:rv=2:samax=30:srv=4");
    double time = 0.0;
    for (auto _ : state)
    {
        for (std::size_t i = 0; i < kObjects; ++i)
            benchmark::DoNotOptimize(flying.GetDescription(i, time, 16.0 / 9.0));
        time += 0.04;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kObjects));
}
BENCHMARK(BM_FlyingObjectsFrame);

void BM_FlyingObjectsReferenceSin(benchmark::State& state)
{
    double time = 0.0;
    for (auto _ : state)
    {
        for (std::size_t i = 0; i < kObjects; ++i)
        {
            double x = time + static_cast<double>(i);
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(std::sin(x));
        }
        time += 0.04;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kObjects));
}
BENCHMARK(BM_FlyingObjectsReferenceSin);

} // namespace
