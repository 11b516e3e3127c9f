// The same ten compressor values read three ways: by the library's Deserialize, by a minimal
// reader that allocates nothing and checks nothing (the practical limit), and, in
// libavutil/AvOptionsBench.cpp, by libavutil's option system when it is installed.

#include "BenchCases.h"

#include <Proc/Settings/SettingsAudioCompressor.h>

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <string_view>

namespace Korvel::Bench
{
namespace
{

void BM_TenValues_Korvel(benchmark::State& state)
{
    const std::string options = kTenValues;
    Proc::SettingsAudioCompressor settings;
    for (auto _ : state)
    {
        settings.Deserialize(options);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TenValues_Korvel);

// The reference: split on ':' and '=', compare the key, std::from_chars into the field. No
// quotes, no white space, no range checks, no errors.
struct PlainCompressor
{
    float levelIn = 1.f;
    double threshold = 0.125;
    float ratio = 2.f;
    float attack = 20.f;
    float release = 250.f;
    float makeup = 1.f;
    float knee = 2.82843f;
    float intensity = 1.f;
    int detection = 0;
    int link = 0;
};

template <class T> void Read(std::string_view text, T& out)
{
    std::from_chars(text.data(), text.data() + text.size(), out);
}

void ReferenceParse(std::string_view options, PlainCompressor& c)
{
    while (!options.empty())
    {
        const std::size_t colon = options.find(':');
        const std::string_view pair = options.substr(0, colon);
        options = colon == std::string_view::npos ? std::string_view() : options.substr(colon + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = pair.substr(0, equals);
        const std::string_view value = pair.substr(equals + 1);
        if (key == "levelIn")
            Read(value, c.levelIn);
        else if (key == "threshold")
            Read(value, c.threshold);
        else if (key == "ratio")
            Read(value, c.ratio);
        else if (key == "attack")
            Read(value, c.attack);
        else if (key == "release")
            Read(value, c.release);
        else if (key == "makeup")
            Read(value, c.makeup);
        else if (key == "knee")
            Read(value, c.knee);
        else if (key == "intensity")
            Read(value, c.intensity);
        else if (key == "detection")
            Read(value, c.detection);
        else if (key == "link")
            Read(value, c.link);
    }
}

void BM_TenValues_ReferenceParser(benchmark::State& state)
{
    const std::string options = kTenValues;
    PlainCompressor settings;
    for (auto _ : state)
    {
        ReferenceParse(options, settings);
        benchmark::DoNotOptimize(settings);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TenValues_ReferenceParser);

} // namespace
} // namespace Korvel::Bench
