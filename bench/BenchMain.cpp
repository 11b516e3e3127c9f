#include "BenchCases.h"
#include "CallStackScenarios.h"

#include <benchmark/benchmark.h>

#include <string>

// The benchmarks that depend on the registry are registered here, once every class of the library
// has registered itself; the others use BENCHMARK() as usual.
int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--scenario")
        return Korvel::Bench::RunScenario(argv[2]);
    Korvel::Bench::RegisterOptionStringBenchmarks();
    Korvel::Bench::RegisterObjectBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
