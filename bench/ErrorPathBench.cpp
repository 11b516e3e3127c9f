// The error path: a validating setter that throws, caught by the caller, against a plain
// std::runtime_error thrown and caught across the same number of calls. The library's throw
// captures the call stack, attaches the description and stack records and the throw location.

#include <Exception/Exception.h>
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/SettingsAudioCompressor.h>

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <thread>

namespace Korvel::Bench
{
namespace
{

[[gnu::noinline]] void PlainThrow(float ratio)
{
    if (ratio > 20.f)
        throw std::runtime_error("Invalid ratio!");
}

void BM_Error_PlainThrow(benchmark::State& state)
{
    float ratio = 30.f;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(ratio);
        try
        {
            PlainThrow(ratio);
        }
        catch (const std::runtime_error& e)
        {
            benchmark::DoNotOptimize(&e);
        }
    }
}
BENCHMARK(BM_Error_PlainThrow);

void BM_Error_Setter(benchmark::State& state)
{
    Proc::SettingsAudioCompressor settings;
    float ratio = 30.f;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(ratio);
        try
        {
            settings.SetRatio(ratio);
        }
        catch (const Proc::EffectException& e)
        {
            benchmark::DoNotOptimize(&e);
        }
    }
}
BENCHMARK(BM_Error_Setter);

// The same failure reached through an option string, as a batch check of a project meets it.
void BM_Error_Deserialize(benchmark::State& state)
{
    Proc::SettingsAudioCompressor settings;
    const std::string options = "levelIn=2:ratio=30";
    for (auto _ : state)
    {
        try
        {
            settings.Deserialize(options);
        }
        catch (const Proc::EffectException& e)
        {
            benchmark::DoNotOptimize(&e);
        }
    }
}
BENCHMARK(BM_Error_Deserialize);

// The call stack text alone, as AddStack obtains it.
void BM_Error_GetCallStack(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::string stack = GetCallStack();
        benchmark::DoNotOptimize(stack);
    }
}
BENCHMARK(BM_Error_GetCallStack);

// A throw from a new thread: its stack is the same in every such thread, so after the first
// iteration it comes from the process-wide cache. Compare with the thread alone below.
void BM_Error_SetterInNewThread(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::thread thread(
            []
            {
                Proc::SettingsAudioCompressor settings;
                try
                {
                    settings.SetRatio(30.f);
                }
                catch (const Proc::EffectException& e)
                {
                    benchmark::DoNotOptimize(&e);
                }
            });
        thread.join();
    }
}
BENCHMARK(BM_Error_SetterInNewThread)->Unit(benchmark::kMicrosecond);

void BM_Error_NewThreadAlone(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::thread thread([] { benchmark::ClobberMemory(); });
        thread.join();
    }
}
BENCHMARK(BM_Error_NewThreadAlone)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Korvel::Bench
