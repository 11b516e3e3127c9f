#include "BenchCases.h"

#include <benchmark/benchmark.h>

// The benchmarks that depend on the registry are registered here, once every class of the library
// has registered itself; the others use BENCHMARK() as usual.
int main(int argc, char** argv)
{
    Korvel::Bench::RegisterOptionStringBenchmarks();
    Korvel::Bench::RegisterObjectBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
