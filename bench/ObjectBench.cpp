// Clone() and IsEqualTo of every creatable class in the registry. Classes that keep the base's
// comparison (which throws std::logic_error) get no IsEqualTo benchmark.

#include "BenchCases.h"

#include <Proc/Settings/Registry.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace Korvel::Bench
{
namespace
{

using Proc::Registry;
using Proc::Settings;

void CloneBench(benchmark::State& state, Registry::Entry entry)
{
    const std::unique_ptr<Settings> settings = entry.create();
    for (auto _ : state)
    {
        // The copy is destroyed at the end of each iteration, so the time covers both making and
        // destroying it.
        std::unique_ptr<Settings> copy(settings->Clone());
        benchmark::DoNotOptimize(copy.get());
    }
}

void IsEqualToBench(benchmark::State& state, Registry::Entry entry)
{
    const std::unique_ptr<Settings> settings = entry.create();
    // A second object, so that comparing addresses alone cannot give the answer.
    const std::unique_ptr<Settings> copy(settings->Clone());
    for (auto _ : state)
        benchmark::DoNotOptimize(settings->IsEqualTo(*copy));
}

// Finds out by a trial call, comparing an object with itself. The result is ignored; only a
// std::logic_error, or a type derived from it, means no. Other exceptions pass through to the
// registration.
bool Comparable(const Registry::Entry& entry)
{
    const std::unique_ptr<Settings> settings = entry.create();
    try
    {
        settings->IsEqualTo(*settings);
        return true;
    }
    catch (const std::logic_error&)
    {
        return false;
    }
}

} // namespace

// Has to be called before the benchmark run starts, since only registered benchmarks are run.
void RegisterObjectBenchmarks()
{
    for (const Registry::Entry& entry : Registry::All())
    {
        // This test comes before Comparable, which creates an object of the class.
        if (entry.IdentifierOnly())
            continue;
        benchmark::RegisterBenchmark(("BM_Clone/" + entry.Id()).c_str(), CloneBench, entry);
        if (Comparable(entry))
            benchmark::RegisterBenchmark(("BM_IsEqualTo/" + entry.Id()).c_str(), IsEqualToBench,
                                         entry);
    }
}

} // namespace Korvel::Bench
