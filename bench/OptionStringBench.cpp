#include <Proc/Settings/SettingsAudioCompressor.h>

#include <benchmark/benchmark.h>

namespace
{

void BM_CompressorDeserialize(benchmark::State& state)
{
    const std::string options = "levelIn=2:threshold=0.5:ratio=4:attack=10:release=100:makeup=2:"
                                "knee=3:intensity=0.8:detection=1:link=0";
    Korvel::Proc::SettingsAudioCompressor settings;
    for (auto _ : state)
    {
        settings.Deserialize(options);
        benchmark::DoNotOptimize(settings);
    }
}
BENCHMARK(BM_CompressorDeserialize);

} // namespace
