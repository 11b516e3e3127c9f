// Writing the ten compressor values back: the library's writer in both forms, beside reading
// them (Deserialize) and a hand-written std::to_chars writer of the same ten values, the
// practical limit.

#include "BenchCases.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioCompressor.h>

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>

namespace Korvel::Bench
{
namespace
{

Proc::SettingsAudioCompressor TenValues()
{
    Proc::SettingsAudioCompressor settings;
    settings.Deserialize(kTenValues);
    return settings;
}

void BM_WriteBack_Deserialize(benchmark::State& state)
{
    const std::string options = kTenValues;
    Proc::SettingsAudioCompressor settings;
    for (auto _ : state)
    {
        settings.Deserialize(options);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WriteBack_Deserialize);

void BM_WriteBack_Full(benchmark::State& state)
{
    const Proc::SettingsAudioCompressor settings = TenValues();
    for (auto _ : state)
        benchmark::DoNotOptimize(Proc::WriteOptions(settings, Proc::WriteForm::Full));
}
BENCHMARK(BM_WriteBack_Full);

void BM_WriteBack_Short(benchmark::State& state)
{
    const Proc::SettingsAudioCompressor settings = TenValues();
    for (auto _ : state)
        benchmark::DoNotOptimize(Proc::WriteOptions(settings, Proc::WriteForm::Short));
}
BENCHMARK(BM_WriteBack_Short);

template <class T> void Put(std::string& out, const char* key, T value)
{
    char buffer[32];
    out += key;
    out += '=';
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The reference: the ten keys and values in a row, std::to_chars, no table, no checks.
void BM_WriteBack_HandWritten(benchmark::State& state)
{
    const Proc::SettingsAudioCompressor s = TenValues();
    for (auto _ : state)
    {
        std::string out;
        out.reserve(160);
        Put(out, "levelIn", s.GetLevelIn());
        Put(out, ":threshold", static_cast<float>(s.GetThreshold()));
        Put(out, ":ratio", s.GetRatio());
        Put(out, ":attack", s.GetAttack());
        Put(out, ":release", s.GetRelease());
        Put(out, ":makeup", s.GetMakeup());
        Put(out, ":knee", s.GetKnee());
        Put(out, ":intensity", s.GetIntensity());
        Put(out, ":detection", static_cast<int>(s.GetDetection()));
        Put(out, ":link", static_cast<int>(s.GetLink()));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_WriteBack_HandWritten);

} // namespace
} // namespace Korvel::Bench
