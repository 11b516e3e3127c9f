// korvel-settings draw: a cut list of up to 100,000 marks, the whole command (reading the marks
// file from memory, building the list, drawing, writing) and the drawing alone, with the size of
// the document; and the resizer's picture.

#include "Cli.h"
#include "Draw.h"

#include <Proc/Settings/SettingsFilterCutController.h>
#include <Proc/Settings/SettingsResizer.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace
{

using Korvel::avTime;
using Korvel::Proc::SettingsFilterCutController;

// Counts what is written and keeps none of it.
class Count : public std::streambuf
{
public:
    size_t bytes = 0;

protected:
    int overflow(int c) override
    {
        ++bytes;
        return c == traits_type::eof() ? 0 : c;
    }
    std::streamsize xsputn(const char*, std::streamsize count) override
    {
        bytes += static_cast<size_t>(count);
        return count;
    }
};

struct Mark
{
    avTime begin;
    avTime end;
    bool deleted;
};

// Marks as automatic silence cutting makes them (as in the cut controller's benchmark): one
// every 1000 ticks, mostly deleted, a few kept, now and then overlapping the next one; first
// a mark that keeps the whole stream.
std::vector<Mark> Marks(size_t count, bool shuffled)
{
    std::mt19937_64 random(count);
    std::vector<Mark> marks;
    marks.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        const avTime begin = static_cast<avTime>(i) * 1000 + static_cast<avTime>(random() % 400);
        const avTime end = begin + 50 + static_cast<avTime>(random() % 650);
        marks.push_back({begin, end, i % 7 != 3});
    }
    if (shuffled)
        std::shuffle(marks.begin(), marks.end(), random);
    marks.insert(marks.begin(), {0, SettingsFilterCutController::OPEN_END, false});
    return marks;
}

avTime Duration(size_t count)
{
    return static_cast<avTime>(count) * 1100;
}

std::string MarksFile(const std::vector<Mark>& marks)
{
    std::string text = "# BEGIN END kept|deleted\n";
    for (const Mark& mark : marks)
        text += std::to_string(mark.begin) + " " + std::to_string(mark.end) +
                (mark.deleted ? " deleted\n" : " kept\n");
    return text;
}

// The command as a user runs it: `draw '$$FILTER_CUT_CONTROLLER$$' --marks - --duration D`.
void Command(benchmark::State& state, bool shuffled)
{
    const auto count = static_cast<size_t>(state.range(0));
    const std::string file = MarksFile(Marks(count, shuffled));
    const std::vector<std::string> args{"draw",       SettingsFilterCutController::CLASS_ID,
                                        "--marks",    "-",
                                        "--duration", std::to_string(Duration(count))};
    Count counted;
    std::ostream out(&counted);
    std::ostringstream err;
    for (auto _ : state)
    {
        counted.bytes = 0;
        std::istringstream in(file);
        if (Korvel::Tools::RunCli(args, in, out, err) != 0)
        {
            state.SkipWithError(err.str().c_str());
            break;
        }
    }
    state.counters["svg_bytes"] = static_cast<double>(counted.bytes);
    state.counters["marks_file_bytes"] = static_cast<double>(file.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DrawCutList_CommandTimeOrder(benchmark::State& state)
{
    Command(state, false);
}
void BM_DrawCutList_CommandRandomOrder(benchmark::State& state)
{
    Command(state, true);
}
BENCHMARK(BM_DrawCutList_CommandTimeOrder)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawCutList_CommandRandomOrder)->Arg(100000)->Unit(benchmark::kMillisecond);

// The drawing alone, from a list already built.
void BM_DrawCutList_Picture(benchmark::State& state)
{
    const auto count = static_cast<size_t>(state.range(0));
    SettingsFilterCutController cuts;
    for (const Mark& mark : Marks(count, false))
        cuts.AddInterval(mark.begin, mark.end, 0, mark.deleted);
    size_t bytes = 0;
    for (auto _ : state)
    {
        const std::string svg = Korvel::Tools::DrawCutList(cuts, Duration(count), count + 1);
        bytes = svg.size();
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["svg_bytes"] = static_cast<double>(bytes);
    state.counters["intervals"] = static_cast<double>(cuts.GetIntervalList().size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawCutList_Picture)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

void BM_DrawResizer(benchmark::State& state)
{
    Korvel::Proc::SettingsResizer settings;
    settings.Deserialize("1280x720:custom_mode=3");
    const Korvel::Conf::FrameInfo input{1440, 1080, 4, 3};
    for (auto _ : state)
        benchmark::DoNotOptimize(Korvel::Tools::DrawResizer(settings, input));
}
BENCHMARK(BM_DrawResizer)->Unit(benchmark::kMicrosecond);

} // namespace
