// The neon lamp finds its four values anywhere in its text instead of reading key-value pairs.
// Beside it, the same four values' worth of reading done by the option reader (a compressor
// with four keys), and the neon lamp again with a regular-expression search of another pattern
// run between its reads, as a host that uses both would. That search alone is measured too, so
// that the neon lamp's own share of the mixed loop is their difference.

#include <Core/Utils/Options.h>
#include <Proc/Settings/SettingsAudioCompressor.h>
#include <Proc/Settings/SettingsEffectNeonLamp.h>

#include <benchmark/benchmark.h>

#include <string>

namespace
{

using Korvel::Proc::SettingsAudioCompressor;
using Korvel::Proc::SettingsEffectNeonLamp;

const std::string kNeonOptions = "r=255:g=64:b=200:intensity=0.8";
const std::string kCompressorOptions = "threshold=0.5:ratio=4:attack=10:release=100";
const std::string kOtherText = "a=1:b=2";
const std::string kOtherPattern = "a=[0-9]+";

void BM_NeonLamp_Deserialize(benchmark::State& state)
{
    SettingsEffectNeonLamp neon;
    for (auto _ : state)
    {
        neon.Deserialize(kNeonOptions);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NeonLamp_Deserialize);

void BM_NeonLamp_FourKeyCompressor(benchmark::State& state)
{
    SettingsAudioCompressor compressor;
    for (auto _ : state)
    {
        compressor.Deserialize(kCompressorOptions);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NeonLamp_FourKeyCompressor);

void BM_NeonLamp_OtherSearchAlone(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Korvel::Core::Utils::StringRegexSearch(kOtherText, kOtherPattern, '='));
}
BENCHMARK(BM_NeonLamp_OtherSearchAlone);

void BM_NeonLamp_DeserializeBetweenOtherSearches(benchmark::State& state)
{
    SettingsEffectNeonLamp neon;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(
            Korvel::Core::Utils::StringRegexSearch(kOtherText, kOtherPattern, '='));
        neon.Deserialize(kNeonOptions);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NeonLamp_DeserializeBetweenOtherSearches);

} // namespace
