// Animated nodes in a render loop: the ten-value compressor with every key animated (1,000
// keyframes each), evaluated at consecutive frame times into one reused object, against the
// same ten values handed to the setters directly (the floor); and at random times. "allocs"
// counts allocations per evaluation.

#include "AllocationCount.h"

#include <Proc/Settings/Animation.h>
#include <Proc/Settings/SettingsAudioCompressor.h>

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

using namespace Korvel::Proc;
using Korvel::Bench::AllocationCount;
using Korvel::Bench::ReportAllocations;

namespace
{
constexpr int kKeyframes = 1000;
constexpr std::int64_t kSpacing = 1000; // time units between keyframes
constexpr std::int64_t kFrame = 40;     // between frames: 25 frames a keyframe span

struct Key
{
    const char* name;
    double low;
    double high;
};
// The eight numbers inside their ranges; detection and link, held, alternate.
constexpr Key kNumbers[] = {{"levelIn", 0.5, 4},  {"threshold", 0.01, 0.9}, {"ratio", 1, 20},
                            {"attack", 1, 1000},  {"release", 10, 5000},   {"makeup", 1, 8},
                            {"knee", 1, 8},       {"intensity", 0, 1}};

const Animation& TenKeys()
{
    static const Animation animation = []
    {
        std::mt19937 random(11);
        const char* markers[] = {"", "~", "[in-out]", "[cubic]"};
        std::string text;
        for (const Key& key : kNumbers)
        {
            std::uniform_real_distribution<double> value(key.low, key.high);
            text += text.empty() ? "" : ":";
            text += std::string(key.name) + "=\"";
            for (int k = 0; k < kKeyframes; ++k)
                text += (k == 0 ? "" : ";") + std::to_string(k * kSpacing) +
                        markers[random() % 4] + "=" + std::to_string(value(random));
            text += "\"";
        }
        for (const char* held : {"detection", "link"})
        {
            text += std::string(":") + held + "=\"";
            for (int k = 0; k < kKeyframes; ++k)
                text += (k == 0 ? "" : ";") + std::to_string(k * kSpacing) + "|=" +
                        std::to_string(k % 2);
            text += "\"";
        }
        return Animation::Read(SettingsAudioCompressor::CLASS_ID, "", text);
    }();
    return animation;
}

void BM_Animation_TenKeys_ConsecutiveFrames(benchmark::State& state)
{
    const Animation& animation = TenKeys();
    SettingsAudioCompressor node;
    Animation::Cursor cursor;
    std::int64_t t = 0;
    animation.EvaluateInto(t, node, cursor);
    const auto start = AllocationCount();
    for (auto _ : state)
    {
        animation.EvaluateInto(t, node, cursor);
        benchmark::DoNotOptimize(node);
        t = t + kFrame < kKeyframes * kSpacing ? t + kFrame : 0;
    }
    ReportAllocations(state, start);
}
BENCHMARK(BM_Animation_TenKeys_ConsecutiveFrames);

// The floor: the ten values of each frame, worked out beforehand, given to the setters.
void BM_Animation_TenKeys_SettersFloor(benchmark::State& state)
{
    constexpr int kFrames = 4096;
    std::vector<float> values(kFrames * 10);
    std::mt19937 random(5);
    for (int f = 0; f < kFrames; ++f)
    {
        for (int k = 0; k < 8; ++k)
            values[static_cast<std::size_t>(f * 10 + k)] =
                std::uniform_real_distribution<float>(static_cast<float>(kNumbers[k].low),
                                                      static_cast<float>(kNumbers[k].high))(random);
        values[static_cast<std::size_t>(f * 10 + 8)] = static_cast<float>(f % 2);
        values[static_cast<std::size_t>(f * 10 + 9)] = static_cast<float>(f % 2);
    }
    SettingsAudioCompressor node;
    std::size_t f = 0;
    const auto start = AllocationCount();
    for (auto _ : state)
    {
        const float* v = &values[f * 10];
        node.SetLevelIn(v[0]);
        node.SetThreshold(v[1]);
        node.SetRatio(v[2]);
        node.SetAttack(v[3]);
        node.SetRelease(v[4]);
        node.SetMakeup(v[5]);
        node.SetKnee(v[6]);
        node.SetIntensity(v[7]);
        node.SetDetection(static_cast<SettingsAudioCompressor::DetectionType>(v[8]));
        node.SetLink(static_cast<SettingsAudioCompressor::LinkType>(v[9]));
        benchmark::DoNotOptimize(node);
        f = (f + 1) % kFrames;
    }
    ReportAllocations(state, start);
}
BENCHMARK(BM_Animation_TenKeys_SettersFloor);

// Random times: each track's keyframe found by a binary search.
void BM_Animation_TenKeys_RandomTimes(benchmark::State& state)
{
    const Animation& animation = TenKeys();
    SettingsAudioCompressor node;
    std::vector<std::int64_t> times(4096);
    std::mt19937_64 random(9);
    for (std::int64_t& t : times)
        t = static_cast<std::int64_t>(random() % (kKeyframes * kSpacing));
    std::size_t i = 0;
    const auto start = AllocationCount();
    for (auto _ : state)
    {
        animation.EvaluateInto(times[i], node);
        benchmark::DoNotOptimize(node);
        i = (i + 1) % times.size();
    }
    ReportAllocations(state, start);
}
BENCHMARK(BM_Animation_TenKeys_RandomTimes);
} // namespace
