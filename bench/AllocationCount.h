#pragma once

// The number of calls to the global operator new made so far by the whole program, counted by
// bench/AllocationCount.cpp, which replaces it. Benchmarks of per-frame calls report it per
// iteration, to show which calls allocate.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Korvel::Bench
{

std::uint64_t AllocationCount();

// Sets the counter "allocs" of `state` to the allocations per iteration since `start`.
inline void ReportAllocations(benchmark::State& state, std::uint64_t start)
{
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - start),
                                                  benchmark::Counter::kAvgIterations);
}

} // namespace Korvel::Bench
