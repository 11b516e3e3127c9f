// The option-string path of every class listed in OptionCases(): the reader alone
// (GetOptionsMap with the class's keys) and the whole Deserialize, for short, typical and long
// strings.

#include "BenchCases.h"

#include <Core/Utils/Options.h>
#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/Registry.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace Korvel::Bench
{
namespace
{

using Proc::Registry;

void GetOptionsMapBench(benchmark::State& state, const OptionCase& option)
{
    const Registry::Entry* entry = Registry::Find(option.classId);
    const std::vector<std::string>& keys = entry->options()->Keys();
    for (auto _ : state)
    {
        auto map = Core::Utils::GetOptionsMap(option.options, keys);
        benchmark::DoNotOptimize(map);
    }
}

void DeserializeBench(benchmark::State& state, const OptionCase& option)
{
    std::unique_ptr<Proc::Settings> settings = Registry::Create(option.classId);
    try
    {
        settings->Deserialize(option.options); // the measured string must be a valid one
    }
    catch (const std::exception& e)
    {
        state.SkipWithError(("the option string fails: " + std::string(e.what())).c_str());
        return;
    }
    for (auto _ : state)
    {
        settings->Deserialize(option.options);
        benchmark::ClobberMemory();
    }
}

} // namespace

void RegisterOptionStringBenchmarks()
{
    for (const OptionCase& option : OptionCases())
    {
        const Registry::Entry* entry = Registry::Find(option.classId);
        if (entry == nullptr || entry->IdentifierOnly())
            throw std::logic_error("no creatable class " + option.classId);
        const std::string suffix = "/" + option.classId + "/" + option.label;
        if (entry->options != nullptr)
            benchmark::RegisterBenchmark(("BM_GetOptionsMap" + suffix).c_str(), GetOptionsMapBench,
                                         option);
        benchmark::RegisterBenchmark(("BM_Deserialize" + suffix).c_str(), DeserializeBench, option);
    }
}

} // namespace Korvel::Bench
