#pragma once

// The option strings the benchmarks read, and the hooks that register benchmarks for every class
// the registry knows. A new class gets option-string benchmarks by adding its lines to
// OptionCases() in BenchCases.cpp; Clone() and IsEqualTo are measured for every creatable class
// without any line at all.

#include <string>
#include <vector>

namespace Korvel::Bench
{

struct OptionCase
{
    std::string classId;
    std::string label; // the length class: "1", "5", "10"
    std::string options;
};

// Every option string measured, grouped by class, one line each.
const std::vector<OptionCase>& OptionCases();

// The ten compressor values that the comparison with other readers sets.
extern const char* const kTenValues;

// Called by main() after the library has registered its classes.
void RegisterOptionStringBenchmarks();
void RegisterObjectBenchmarks();

} // namespace Korvel::Bench
