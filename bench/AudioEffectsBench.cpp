// The per-sample and per-block computations of the audio effects, each beside a reference in the
// same run: the generator's sine function beside std::sin over the same arguments, and the
// pitch factor beside the same expression written inline. Then reading and writing the composed
// radio and robot, whose strings carry the keys of an inner object too.

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioGenerator.h>
#include <Proc/Settings/SettingsAudioPitch.h>
#include <Proc/Settings/SettingsAudioRadio.h>
#include <Proc/Settings/SettingsAudioRobot.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace
{

using namespace Korvel::Proc;

// One block of samples, as a generator fills it.
constexpr int kBlock = 1024;

void SinusoidBlock(benchmark::State& state)
{
    int start = 0;
    for (auto _ : state)
    {
        double sum = 0;
        for (int n = start; n < start + kBlock; ++n)
            sum += SettingsAudioGenerator::Sinusoid(n);
        benchmark::DoNotOptimize(sum);
        start += kBlock;
        if (start > 1 << 30)
            start = 0;
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
}
BENCHMARK(SinusoidBlock);

// The reference: std::sin over the same arguments, computed the same way.
void StdSinBlock(benchmark::State& state)
{
    int start = 0;
    for (auto _ : state)
    {
        double sum = 0;
        for (int n = start; n < start + kBlock; ++n)
            sum += std::sin(n * 3.14 * 0.0009765625);
        benchmark::DoNotOptimize(sum);
        start += kBlock;
        if (start > 1 << 30)
            start = 0;
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
}
BENCHMARK(StdSinBlock);

void CalculatePitch(benchmark::State& state)
{
    SettingsAudioPitch pitch;
    pitch.SetPitch(1.5);
    pitch.SetIntensity(0.5f);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(pitch);
        benchmark::DoNotOptimize(pitch.CalculatePitch());
    }
}
BENCHMARK(CalculatePitch);

// The reference: the same expression on the same two values, held in a plain struct.
void CalculatePitchInline(benchmark::State& state)
{
    struct
    {
        double pitch;
        float intensity;
    } values{1.5, 0.5f};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(values);
        benchmark::DoNotOptimize(values.intensity * (values.pitch - 1.0) + 1.0);
    }
}
BENCHMARK(CalculatePitchInline);

const char* const kRadio =
    "crackle_precision=200:noise_level=0.2:intensity=0.9:freq0=300:gain0=6:freq1=3000:gain1=-3";
const char* const kRobot = "pitch=0.75:level=0.6:intensity=0.8";

void ReadComposed(benchmark::State& state, const std::string& id, const char* options)
{
    const std::string text = options;
    const auto settings = Registry::Create(id);
    for (auto _ : state)
    {
        settings->Deserialize(text);
        benchmark::DoNotOptimize(*settings);
    }
}
BENCHMARK_CAPTURE(ReadComposed, radio, SettingsAudioRadio::CLASS_ID, kRadio);
BENCHMARK_CAPTURE(ReadComposed, robot, SettingsAudioRobot::CLASS_ID, kRobot);

void WriteComposed(benchmark::State& state, const std::string& id, const char* options)
{
    const auto settings = Registry::Create(id);
    settings->Deserialize(options);
    for (auto _ : state)
    {
        std::string written = WriteOptions(*settings, WriteForm::Full);
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK_CAPTURE(WriteComposed, radio, SettingsAudioRadio::CLASS_ID, kRadio);
BENCHMARK_CAPTURE(WriteComposed, robot, SettingsAudioRobot::CLASS_ID, kRobot);

} // namespace
