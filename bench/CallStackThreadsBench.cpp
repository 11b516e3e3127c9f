// Call stacks at a host's scale: many threads throwing at once, and threads that come and go.
//
// Each scenario runs in a fresh process (this binary started again with --scenario NAME), so that
// the process-wide symbolising state and caches do not exist yet when it starts and its resident
// memory is its own. The benchmark reports what the child measured:
//
// - ThreadsNewAndCachedSites: 16 threads, each throwing once at a call site of its own that no
//   thread has met, then 10,000 times at one that is cached. rss_growth_MB is the resident memory
//   the process gained from before its first throw to the end (rss_growth_16_threads_MB the part
//   after the first thread, which created the symbolising state); cached_us the median cost of a
//   throw at the cached site in one thread alone, contended_p50_us / contended_p99_us /
//   contended_max_us those of the 16 threads' throws at the cached site that overlapped another
//   thread's symbolising of its new site, and contended_ratio their p99 over cached_us. A throw
//   during which the scheduler took the core away (an involuntary context switch: the machine
//   has fewer cores than threads, or other work) measures the scheduler, not the library; such
//   throws are left out and counted in contended_preempted. Waiting for a lock is a voluntary
//   switch and stays in.
// - ThreadChurn / OneThread: 2,000 failing Deserialize calls, each in a short-lived thread of its
//   own started after the previous one ended, or all on one thread; rss_MB is the resident memory
//   at the end.
// - FirstThrow: a process's first throws. first_plain_throw_us is a plain std::runtime_error
//   thrown and caught (the first throw of the process, which readies the C++ runtime's unwinder);
//   first_throw_ms the first failing setter after it, which symbolises its stack from nothing;
//   new_site_us a failing setter at another site, whose outer frames are known by then, and
//   cached_site_us the same site again.
// - BoostBackendOneThread: the reference for one symbolising state: the resident memory that one
//   thread gains by printing one stack through Boost.Stacktrace's libbacktrace backend (which
//   keeps a state per thread).
#define BOOST_STACKTRACE_LINK
#include "CallStackScenarios.h"

#include <Exception/Exception.h>
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/SettingsAudioCompressor.h>

#include <benchmark/benchmark.h>
#include <boost/stacktrace.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace Korvel::Bench
{
namespace
{

using Clock = std::chrono::steady_clock;

double ResidentMB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

void Print(const char* key, double value)
{
    std::printf("%s=%.6f\n", key, value);
}

double Micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

[[gnu::noinline]] void FailRatio(float ratio)
{
    Proc::SettingsAudioCompressor settings;
    try
    {
        settings.SetRatio(ratio);
    }
    catch (const Proc::EffectException& e)
    {
        benchmark::DoNotOptimize(&e);
    }
}

// Distinct call sites: each instance is a function of its own.
template <int N> [[gnu::noinline]] void NewSite()
{
    FailRatio(30.f + N);
}

template <int... N>
constexpr std::array<void (*)(), sizeof...(N)> MakeSites(std::integer_sequence<int, N...>)
{
    return {&NewSite<N>...};
}

constexpr int kThreads = 16;
constexpr int kCachedThrows = 10000;
constexpr std::array<void (*)(), kThreads> kNewSites =
    MakeSites(std::make_integer_sequence<int, kThreads>());

[[gnu::noinline]] void CachedSite()
{
    FailRatio(40.f);
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * values.size()))];
}

struct Span
{
    Clock::time_point begin;
    Clock::time_point end;
};

struct Throw
{
    Span span;
    double us;
    bool preempted; // the scheduler took the core away meanwhile (not a wait of the library's)
};

long InvoluntarySwitches()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

struct Shared
{
    std::array<Span, kThreads> symbolising{};
    std::vector<std::vector<Throw>> cached = std::vector<std::vector<Throw>>(kThreads + 1);
    std::atomic<int> ready{0};
};

// The body of every thread, so that the throws at the cached site have the same stack in each:
// thread t first throws at new site t (none for the warm-up thread, t = kThreads), then
// kCachedThrows + 1 times at the cached site.
void Worker(Shared* shared, int t)
{
    std::vector<Throw>& cached = shared->cached[static_cast<size_t>(t)];
    if (t < kThreads)
    {
        shared->ready.fetch_add(1);
        while (shared->ready.load() < kThreads)
            std::this_thread::yield();
        // Staggered, so that most new sites are symbolised while other threads are already
        // throwing at the cached one.
        std::this_thread::sleep_for(std::chrono::microseconds(300 * t));
        Span& span = shared->symbolising[static_cast<size_t>(t)];
        span.begin = Clock::now();
        kNewSites[static_cast<size_t>(t)]();
        span.end = Clock::now();
    }
    for (int i = 0; i <= kCachedThrows; ++i)
    {
        const long switches = InvoluntarySwitches();
        const Clock::time_point begin = Clock::now();
        CachedSite();
        const Clock::time_point end = Clock::now();
        cached[static_cast<size_t>(i)] = {
            {begin, end}, Micros(end - begin), InvoluntarySwitches() != switches};
    }
}

int ThreadsNewAndCachedSites()
{
    // The measurements' own memory is taken before the first reading.
    Shared shared;
    for (std::vector<Throw>& cached : shared.cached)
        cached.resize(kCachedThrows + 1);
    const double before = ResidentMB();
    // The cached site, met first by a thread of its own, then its uncontended cost.
    std::thread(Worker, &shared, kThreads).join();
    const double afterFirst = ResidentMB();
    std::vector<double> alone;
    for (size_t i = 1; i < shared.cached[kThreads].size(); ++i)
        if (!shared.cached[kThreads][i].preempted)
            alone.push_back(shared.cached[kThreads][i].us);

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(Worker, &shared, t);
    for (std::thread& thread : threads)
        thread.join();
    const double after = ResidentMB();

    std::vector<double> contended;
    size_t preempted = 0;
    double symbolisingUs = 0;
    for (size_t t = 0; t < kThreads; ++t)
    {
        symbolisingUs = std::max(symbolisingUs,
                                 Micros(shared.symbolising[t].end - shared.symbolising[t].begin));
        for (const Throw& thrown : shared.cached[t])
            for (size_t other = 0; other < kThreads; ++other)
                if (other != t && thrown.span.begin < shared.symbolising[other].end &&
                    shared.symbolising[other].begin < thrown.span.end)
                {
                    if (thrown.preempted)
                        ++preempted;
                    else
                        contended.push_back(thrown.us);
                    break;
                }
    }
    const double cachedUs = Percentile(alone, 0.5);
    Print("rss_growth_MB", after - before);
    Print("rss_growth_16_threads_MB", after - afterFirst);
    Print("cached_us", cachedUs);
    Print("contended_count", static_cast<double>(contended.size()));
    Print("contended_preempted", static_cast<double>(preempted));
    Print("contended_p50_us", Percentile(contended, 0.5));
    Print("contended_p99_us", Percentile(contended, 0.99));
    Print("contended_max_us", contended.empty() ? 0 : Percentile(contended, 1.0));
    Print("contended_ratio", cachedUs > 0 ? Percentile(contended, 0.99) / cachedUs : 0);
    Print("new_site_max_us", symbolisingUs);
    return 0;
}

constexpr int kChurn = 2000;

void FailDeserialize()
{
    Proc::SettingsAudioCompressor settings;
    try
    {
        settings.Deserialize("levelIn=2:ratio=30");
    }
    catch (const Proc::EffectException& e)
    {
        benchmark::DoNotOptimize(&e);
    }
}

int ThreadChurn()
{
    for (int i = 0; i < kChurn; ++i)
        std::thread(FailDeserialize).join();
    Print("rss_MB", ResidentMB());
    return 0;
}

int OneThread()
{
    std::thread(
        []
        {
            for (int i = 0; i < kChurn; ++i)
                FailDeserialize();
        })
        .join();
    Print("rss_MB", ResidentMB());
    return 0;
}

[[gnu::noinline]] void PlainThrowOnce()
{
    try
    {
        throw std::runtime_error("Invalid ratio!");
    }
    catch (const std::runtime_error& e)
    {
        benchmark::DoNotOptimize(&e);
    }
}

[[gnu::noinline]] void FirstSite()
{
    FailRatio(30.f);
}

[[gnu::noinline]] void SecondSite()
{
    FailRatio(31.f);
}

int FirstThrow()
{
    const auto timed = [](void (*call)())
    {
        const Clock::time_point begin = Clock::now();
        call();
        return Micros(Clock::now() - begin);
    };
    Print("first_plain_throw_us", timed(PlainThrowOnce));
    Print("first_throw_ms", timed(FirstSite) / 1000);
    Print("new_site_us", timed(SecondSite));
    Print("cached_site_us", timed(SecondSite));
    return 0;
}

int BoostBackendOneThread()
{
    const double before = ResidentMB();
    std::thread(
        [] {
            benchmark::DoNotOptimize(boost::stacktrace::to_string(boost::stacktrace::stacktrace()));
        })
        .join();
    Print("rss_growth_MB", ResidentMB() - before);
    return 0;
}

const std::map<std::string, int (*)()>& Scenarios()
{
    static const std::map<std::string, int (*)()> scenarios{
        {"ThreadsNewAndCachedSites", ThreadsNewAndCachedSites},
        {"ThreadChurn", ThreadChurn},
        {"OneThread", OneThread},
        {"FirstThrow", FirstThrow},
        {"BoostBackendOneThread", BoostBackendOneThread},
    };
    return scenarios;
}

// Runs this binary again with --scenario NAME and reads back its key=value lines.
std::map<std::string, double> RunChild(const std::string& name)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string flag = "--scenario";
    std::string self = "/proc/self/exe";
    char* argv[] = {self.data(), flag.data(), const_cast<char*>(name.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return {};
    std::map<std::string, double> values;
    size_t at = 0;
    while (at < output.size())
    {
        const size_t end = std::min(output.find('\n', at), output.size());
        const std::string line = output.substr(at, end - at);
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = std::strtod(line.c_str() + equals + 1, nullptr);
        at = end + 1;
    }
    return values;
}

void ChildBench(benchmark::State& state, const std::string& name)
{
    std::map<std::string, double> values;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        values = RunChild(name);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (values.empty())
        state.SkipWithError("the scenario's process failed");
    for (const auto& [key, value] : values)
        state.counters[key] = value;
}

void BM_CallStack_ThreadsNewAndCachedSites(benchmark::State& state)
{
    ChildBench(state, "ThreadsNewAndCachedSites");
}
void BM_CallStack_ThreadChurn(benchmark::State& state)
{
    ChildBench(state, "ThreadChurn");
}
void BM_CallStack_OneThread(benchmark::State& state)
{
    ChildBench(state, "OneThread");
}
void BM_CallStack_FirstThrow(benchmark::State& state)
{
    ChildBench(state, "FirstThrow");
}
void BM_CallStack_BoostBackendOneThread(benchmark::State& state)
{
    ChildBench(state, "BoostBackendOneThread");
}

BENCHMARK(BM_CallStack_ThreadsNewAndCachedSites)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallStack_ThreadChurn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallStack_OneThread)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallStack_FirstThrow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallStack_BoostBackendOneThread)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int RunScenario(const std::string& name)
{
    const auto found = Scenarios().find(name);
    if (found == Scenarios().end())
    {
        std::fprintf(stderr, "unknown scenario %s\n", name.c_str());
        return 2;
    }
    return found->second();
}

} // namespace Korvel::Bench
