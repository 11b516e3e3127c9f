// The ten compressor values set through libavutil's option system: a struct described by an
// AVClass with one AVOption row per value, the same ranges, filled by av_set_options_string from
// the same ':'-separated key=value text.

#include "../BenchCases.h"

// The libavutil headers declare C functions without a C++ guard of their own; without this block
// the linker would look for mangled names.
extern "C"
{
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include <benchmark/benchmark.h>

#include <cstddef>

namespace Korvel::Bench
{
namespace
{

// The AVClass pointer has to stay the first member: the option functions receive the struct as
// void* and read the class from its start. Each field's type must match its row in kOptions,
// because libavutil writes through the offset according to the option type.
struct AvCompressor
{
    const AVClass* avClass;
    float levelIn;
    double threshold;
    float ratio;
    float attack;
    float release;
    float makeup;
    float knee;
    float intensity;
    int detection;
    int link;
};

// Builds one row for a float field. The threshold is a double and the last two values are ints, so
// their rows are written out with their own types.
#define KORVEL_AV_FLOAT(name, field, def, low, high)                                               \
    AVOption                                                                                       \
    {                                                                                              \
        name, nullptr, offsetof(AvCompressor, field), AV_OPT_TYPE_FLOAT, {.dbl = def}, low, high,  \
            AV_OPT_FLAG_AUDIO_PARAM | AV_OPT_FLAG_FILTERING_PARAM, nullptr                         \
    }

// The final row with a null name ends the table; libavutil walks the rows until it meets it.
const AVOption kOptions[] = {
    KORVEL_AV_FLOAT("levelIn", levelIn, 1, 0.015625, 64),
    {"threshold",
     nullptr,
     offsetof(AvCompressor, threshold),
     AV_OPT_TYPE_DOUBLE,
     {.dbl = 0.125},
     0.000976563,
     1,
     AV_OPT_FLAG_AUDIO_PARAM | AV_OPT_FLAG_FILTERING_PARAM,
     nullptr},
    KORVEL_AV_FLOAT("ratio", ratio, 2, 1, 20),
    KORVEL_AV_FLOAT("attack", attack, 20, 0.01, 2000),
    KORVEL_AV_FLOAT("release", release, 250, 0.01, 9000),
    KORVEL_AV_FLOAT("makeup", makeup, 1, 1, 64),
    KORVEL_AV_FLOAT("knee", knee, 2.82843, 1, 8),
    KORVEL_AV_FLOAT("intensity", intensity, 1, 0, 1),
    {"detection",
     nullptr,
     offsetof(AvCompressor, detection),
     AV_OPT_TYPE_INT,
     {.i64 = 0},
     0,
     1,
     AV_OPT_FLAG_AUDIO_PARAM | AV_OPT_FLAG_FILTERING_PARAM,
     nullptr},
    {"link",
     nullptr,
     offsetof(AvCompressor, link),
     AV_OPT_TYPE_INT,
     {.i64 = 0},
     0,
     1,
     AV_OPT_FLAG_AUDIO_PARAM | AV_OPT_FLAG_FILTERING_PARAM,
     nullptr},
    {nullptr, nullptr, 0, AV_OPT_TYPE_INT, {.i64 = 0}, 0, 0, 0, nullptr},
};
#undef KORVEL_AV_FLOAT

AVClass MakeClass()
{
    AVClass avClass{};
    avClass.class_name = "compressor";
    avClass.item_name = av_default_item_name;
    avClass.option = kOptions;
    avClass.version = LIBAVUTIL_VERSION_INT;
    return avClass;
}
// Static storage keeps the class alive for the settings objects that point to it.
const AVClass kClass = MakeClass();

void BM_TenValues_av_set_options_string(benchmark::State& state)
{
    // The log level is global to the process and stays quiet after this benchmark.
    av_log_set_level(AV_LOG_QUIET);
    AvCompressor settings{};
    settings.avClass = &kClass;
    // Finds the table through avClass, which therefore has to be set first.
    av_opt_set_defaults(&settings);
    // The return value is the number of pairs set, or negative on an error such as an unknown key
    // or a value out of range. Checking for 10 here, once, keeps a failing string from being
    // timed.
    if (av_set_options_string(&settings, kTenValues, "=", ":") != 10)
    {
        state.SkipWithError("libavutil did not set the ten values");
        return;
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(av_set_options_string(&settings, kTenValues, "=", ":"));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TenValues_av_set_options_string);

} // namespace
} // namespace Korvel::Bench
