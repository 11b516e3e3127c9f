// `korvel-settings check --file -` over a generated node list of 100,000 lines, all good or with
// every tenth line failing validation. The output goes to a stream that discards it.

#include "BenchCases.h"
#include "Cli.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <streambuf>
#include <string>

namespace Korvel::Bench
{
namespace
{

constexpr int kLines = 100000;

class Discard : public std::streambuf
{
protected:
    int overflow(int c) override { return c == traits_type::eof() ? 0 : c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Every line a valid node of one of the benchmark's option strings; with `failEvery`, every such
// line is a compressor whose ratio is out of range instead.
std::string NodeList(int failEvery)
{
    const auto& cases = OptionCases();
    std::string list = "# generated node list\n";
    for (int i = 0; i < kLines; ++i)
    {
        if (failEvery != 0 && i % failEvery == failEvery - 1)
        {
            list += "SettingsAudioCompressor\tlevelIn=2:ratio=30\n";
            continue;
        }
        const OptionCase& option = cases[static_cast<std::size_t>(i) % cases.size()];
        list += option.classId;
        list += '\t';
        list += option.options;
        list += '\n';
    }
    return list;
}

void CheckFile(benchmark::State& state, int failEvery, int expectedStatus)
{
    const std::string list = NodeList(failEvery);
    Discard discard;
    std::ostream out(&discard);
    std::ostringstream err;
    for (auto _ : state)
    {
        std::istringstream in(list);
        const int status = Tools::RunCli({"check", "--file", "-"}, in, out, err);
        if (status != expectedStatus)
        {
            state.SkipWithError("unexpected exit status");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_CheckFile_AllGood(benchmark::State& state)
{
    CheckFile(state, 0, 0);
}
BENCHMARK(BM_CheckFile_AllGood)->Unit(benchmark::kMillisecond);

void BM_CheckFile_OneInTenFails(benchmark::State& state)
{
    CheckFile(state, 10, 1);
}
BENCHMARK(BM_CheckFile_OneInTenFails)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Korvel::Bench
