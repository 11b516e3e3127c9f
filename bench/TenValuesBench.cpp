// The same ten compressor values read four ways: by the library's Deserialize; by a minimal
// reader that allocates nothing and checks nothing; by the same reader with the compressor's own
// range checks and floors (the floor Deserialize is measured against); and, in
// libavutil/AvOptionsBench.cpp, by libavutil's option system when it is installed.

#include "BenchCases.h"

#include <Proc/Settings/SettingsAudioCompressor.h>

#include <benchmark/benchmark.h>

#include <charconv>
#include <stdexcept>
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

// Splits on ':' and '=' and hands each key and its value to `read`.
template <class Read> void SplitPairs(std::string_view options, Read read)
{
    while (!options.empty())
    {
        const std::size_t colon = options.find(':');
        const std::string_view pair = options.substr(0, colon);
        options = colon == std::string_view::npos ? std::string_view() : options.substr(colon + 1);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos)
            read(pair.substr(0, equals), pair.substr(equals + 1));
    }
}

void ReferenceParse(std::string_view options, PlainCompressor& c)
{
    SplitPairs(options,
               [&c](std::string_view key, std::string_view value)
               {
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
               });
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

// The floor with checks: the same split and std::from_chars, then each value checked against
// the compressor's own ranges (outside: an exception), the level and the threshold raised to
// their floors, the codes checked; a text that is not a number throws too. No quotes, no white
// space around keys, no location or call stack in the errors.
using C = Proc::SettingsAudioCompressor;

template <class T, class R> void ReadChecked(std::string_view text, T& out, const R& range)
{
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc())
        throw std::invalid_argument("not a number");
    if (!range.Contains(value))
        throw std::out_of_range("outside the range");
    out = value;
}

void ReadCode(std::string_view text, int& out, int count)
{
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc())
        throw std::invalid_argument("not a number");
    if (static_cast<unsigned>(value) >= static_cast<unsigned>(count))
        throw std::out_of_range("unknown code");
    out = value;
}

void CheckedParse(std::string_view options, PlainCompressor& c)
{
    SplitPairs(options,
               [&c](std::string_view key, std::string_view value)
               {
                   if (key == "levelIn")
                   {
                       ReadChecked(value, c.levelIn, C::LEVELIN_RANGE);
                       c.levelIn = C::LEVELIN_FLOOR.Clamp(c.levelIn);
                   }
                   else if (key == "threshold")
                   {
                       float threshold = 0.f;
                       ReadChecked(value, threshold, Proc::Range<float>{0.f, 1.f});
                       c.threshold = C::THRESHOLD_FLOOR.Clamp(threshold);
                   }
                   else if (key == "ratio")
                       ReadChecked(value, c.ratio, C::RATIO_RANGE);
                   else if (key == "attack")
                       ReadChecked(value, c.attack, C::ATTACK_RANGE);
                   else if (key == "release")
                       ReadChecked(value, c.release, C::RELEASE_RANGE);
                   else if (key == "makeup")
                       ReadChecked(value, c.makeup, C::MAKEUP_RANGE);
                   else if (key == "knee")
                       ReadChecked(value, c.knee, C::KNEE_RANGE);
                   else if (key == "intensity")
                       ReadChecked(value, c.intensity, C::INTENSITY_RANGE);
                   else if (key == "detection")
                       ReadCode(value, c.detection, 2);
                   else if (key == "link")
                       ReadCode(value, c.link, 2);
               });
}

void BM_TenValues_CheckedFloor(benchmark::State& state)
{
    const std::string options = kTenValues;
    PlainCompressor settings;
    for (auto _ : state)
    {
        CheckedParse(options, settings);
        benchmark::DoNotOptimize(settings);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TenValues_CheckedFloor);

} // namespace
} // namespace Korvel::Bench
