// Call stacks are captured as raw return addresses (through libunwind in a thread that throws
// often, else through the compiler runtime's unwinder) and turned into text by GCC's libbacktrace
// (function names and source lines). Symbolising is the expensive part, so both the text of each
// frame and the text of each whole stack are cached for the whole process: a validation that fails
// again and again at the same site pays for the capture and one look-up only.
//
// The capture runs on every throw, so it must be cheap too. The compiler runtime's generic
// unwinder finds and interprets each frame's unwind table entry anew on every walk (about half of
// a throw's cost, more than the throw's own unwinding); libunwind, with its per-thread cache,
// remembers how to step over each return address it met and walks a known stack in a few
// nanoseconds a frame. It reads the same unwind tables, so it finds the same frames, with or
// without frame pointers. Its caches belong to the thread and are released when the thread ends;
// filling one costs more than a few walks, so a thread turns to it only once it keeps throwing
// (below), and never under ThreadSanitizer.
//
// The symbolising states serve the whole process: one per module (the executable, each shared
// object), created the first time a stack reaches a frame in that module and never freed.
// Creating one reads that module's symbol tables and debug information, which for a large
// module with debug information, or a system library with a separate debug file, takes tens of
// milliseconds and megabytes, once. Modules that no stack reaches are never read.
// Boost.Stacktrace's own libbacktrace backend keeps one state for all modules per thread, which a
// host that keeps starting threads paid again and again without bound, and reads every loaded
// module at once.
//
// Every call into the states holds one mutex of its own, so new frames are symbolised one thread
// at a time. libbacktrace's threaded mode would allow concurrent look-ups, but it hands memory
// from one thread to another through atomics and spin locks in code that a host's
// ThreadSanitizer build does not instrument: the sanitizer then takes every such hand-over for a
// data race (hundreds of reports when 16 threads throw at new sites). A mutex is seen by the
// sanitizer whether this library is instrumented or not, so each hand-over is ordered, and the
// states are used in libbacktrace's single-threaded mode, as one thread at a time uses them.
//
// That mutex is never taken for a stack whose frames are known: the caches' mutex guards only
// their look-ups and insertions, so a thread that throws at a known site never waits for another
// thread that is symbolising a new one. Two threads meeting the same new address at once may
// both symbolise it, one after the other; the texts are the same.
//
// The text of a frame is what Boost.Stacktrace prints for it: the name that dladdr finds, else
// the one in the symbol tables, else the one in the debug information (demangled), else "??";
// then " at FILE:LINE" where the debug information names a file.
#include <Exception/Exception.h>

#define UNW_LOCAL_ONLY
#include <backtrace.h>
#define BOOST_STACKTRACE_LINK
#include <boost/core/demangle.hpp>
#include <boost/stacktrace/safe_dump_to.hpp>
#include <dlfcn.h>
#include <libunwind.h>
#include <link.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Korvel
{
namespace
{

constexpr std::size_t kMaxFrames = 63; // at most, innermost first
// Caches are bounded so that a long-lived process throwing from ever new places cannot grow
// without limit; when full they start afresh.
constexpr std::size_t kMaxCachedStacks = 1024;
constexpr std::size_t kMaxCachedFrames = 16384;

struct Caches
{
    std::mutex mutex; // guards both maps; never held while symbolising
    std::unordered_map<const void*, std::string> frames;
    std::unordered_map<std::string, std::string> stacks; // key: the raw address bytes
};

// Each thread also remembers the last few stacks it met, so that a thread failing again and again
// at the same sites takes no lock at all (a lock that is only held for a look-up can still be
// held by a thread that the scheduler has just preempted). Freed when the thread ends.
constexpr std::size_t kMaxRecentStacks = 16;

struct RecentStacks
{
    std::unordered_map<std::string, std::string> stacks;
};

// Plain pointers: a thread-local object with a destructor could be reached after it is gone,
// by a throw from a destructor that runs later at exit.
thread_local RecentStacks* t_recent = nullptr;
thread_local bool t_recentGone = false;

struct RecentOwner
{
    ~RecentOwner()
    {
        delete t_recent;
        t_recent = nullptr;
        t_recentGone = true;
    }
};

// This thread's recent stacks, or null once the thread is ending.
RecentStacks* Recent()
{
    if (t_recent == nullptr && !t_recentGone)
    {
        static thread_local RecentOwner owner;
        t_recent = new RecentStacks;
    }
    return t_recent;
}

void Remember(RecentStacks* recent, const std::string& key, const std::string& text)
{
    if (recent == nullptr)
        return;
    if (recent->stacks.size() >= kMaxRecentStacks)
        recent->stacks.clear();
    recent->stacks.emplace(key, text);
}

// The process-wide objects below are made once, through std::call_once, and never destroyed: a
// throw during another object's static destruction still finds them. Not as function-local
// statics: their fast path is an atomic load in this library's own code, which a host's
// ThreadSanitizer does not see when the library is not instrumented (it then reports the first
// use of the object in every other thread), whereas pthread_once, under std::call_once, is seen.
Caches& SharedCaches()
{
    static Caches* caches = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { caches = new Caches; });
    return *caches;
}

void IgnoreError(void*, const char*, int) {}

// What the debug information says about one address; each call of the callback overwrites the
// previous one's values (inlined frames come first, the enclosing function last).
struct PcInfo
{
    std::string function;
    std::string file;
    int line = 0;
};

int TakePcInfo(void* data, std::uintptr_t, const char* file, int line, const char* function)
{
    PcInfo& info = *static_cast<PcInfo*>(data);
    if (file)
        info.file = file;
    if (function)
        info.function = function;
    info.line = line;
    return 0;
}

void TakeSymbol(void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t)
{
    if (symbol)
        static_cast<PcInfo*>(data)->function = symbol;
}

// The symbolising states, one per loaded module (executable or shared object), each created the
// first time a frame in its module is symbolised, and the mutex that every call into them holds.
struct Symboliser
{
    std::mutex mutex;
    // By the module's load address; a null state is one that could not be created.
    std::unordered_map<std::uintptr_t, backtrace_state*> states;
};

Symboliser& SharedSymboliser()
{
    static Symboliser* symboliser = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { symboliser = new Symboliser; });
    return *symboliser;
}

// The load address of the module whose state is being created, read by the filter below; set
// and cleared with the symbolising mutex held.
std::uintptr_t g_loadingModule = 0;
bool g_loadingOneModule = false;

struct PhdrFilter
{
    int (*callback)(dl_phdr_info*, std::size_t, void*);
    void* data;
};

int OnlyTheLoadingModule(dl_phdr_info* info, std::size_t size, void* data)
{
    const PhdrFilter& filter = *static_cast<const PhdrFilter*>(data);
    if (info->dlpi_addr != g_loadingModule)
        return 0;
    return filter.callback(info, size, filter.data);
}

// The state of the module at `base`, created when first asked for. The symbolising mutex is held.
backtrace_state* ModuleState(Symboliser& symboliser, std::uintptr_t base, std::uintptr_t pc)
{
    const auto found = symboliser.states.find(base);
    if (found != symboliser.states.end())
        return found->second;
    g_loadingModule = base;
    g_loadingOneModule = true;
    backtrace_state* state = backtrace_create_state(nullptr, /*threaded=*/0, IgnoreError, nullptr);
    // The first look-up reads the module's tables.
    if (state != nullptr)
    {
        PcInfo ignored;
        backtrace_pcinfo(state, pc, TakePcInfo, IgnoreError, &ignored);
    }
    g_loadingOneModule = false;
    symboliser.states.emplace(base, state);
    return state;
}

std::string Symbolise(const void* address)
{
    PcInfo info;
    Dl_info found;
    link_map* module = nullptr;
    const bool inModule = dladdr1(const_cast<void*>(address), &found,
                                  reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) != 0;
    if (inModule && module != nullptr)
    {
        const auto pc = reinterpret_cast<std::uintptr_t>(address);
        Symboliser& symboliser = SharedSymboliser();
        // The texts are copied out before the mutex is released: nothing of the states' memory
        // is read without it.
        const std::lock_guard<std::mutex> lock(symboliser.mutex);
        backtrace_state* const state = ModuleState(symboliser, module->l_addr, pc);
        // As Boost.Stacktrace asks: the symbol table's name, where there is one, replaces the
        // debug information's.
        if (state != nullptr && backtrace_pcinfo(state, pc, TakePcInfo, IgnoreError, &info) == 0)
            backtrace_syminfo(state, pc, TakeSymbol, IgnoreError, &info);
    }
    std::string text;
    if (inModule && found.dli_sname)
        text = boost::core::demangle(found.dli_sname);
    else if (!info.function.empty())
        text = boost::core::demangle(info.function.c_str());
    if (text.empty())
        text = "??";
    if (!info.file.empty())
        text += " at " + info.file + ":" + std::to_string(info.line);
    return text;
}

// Whether ThreadSanitizer's runtime is in the process (a host's build, or this library's own):
// libunwind's per-thread cache is released by a thread-specific destructor that takes a lock, and
// that runtime fails on such a lock once it has said goodbye to the thread. There the stack is
// walked by the compiler runtime's unwinder instead: slower, and the same frames.
extern "C" [[gnu::weak]] void __tsan_init();

bool UnderThreadSanitizer()
{
#if defined(__SANITIZE_THREAD__)
    return true;
#else
    return &__tsan_init != nullptr;
#endif
}

// Each thread keeps its own cache, so that walking a stack takes no lock.
bool UseLibunwind()
{
    if (UnderThreadSanitizer())
        return false;
    unw_set_caching_policy(unw_local_addr_space, UNW_CACHE_PER_THREAD);
    return true;
}

// libunwind's cache costs a thread about a fifth of a millisecond when it is first filled (a
// table of its own, mapped, filled and unmapped when the thread ends): more than 60 walks of the
// compiler runtime's unwinder, which costs about 3 microseconds more per walk. So a thread walks
// its first stacks with the latter and turns to libunwind once it has thrown this many times:
// a thread that throws once or a few times (a host that starts a thread per task) pays nothing
// for the cache, and one that throws again and again pays at most about twice what knowing its
// future would have cost.
constexpr unsigned kWalksBeforeCache = 64;
thread_local unsigned t_walks = 0;

// The return addresses of the calling thread's frames, innermost first, from the caller of the
// function that calls this one.
[[gnu::noinline]] std::size_t Capture(void** addresses, std::size_t size)
{
    static bool useLibunwind = false;
    static std::once_flag once;
    std::call_once(once, [] { useLibunwind = UseLibunwind(); });
    std::size_t count = 0;
    if (t_walks < kWalksBeforeCache)
        ++t_walks;
    else if (useLibunwind)
    {
        void* found[kMaxFrames + 2];
        const int walked = unw_backtrace(found, static_cast<int>(std::size(found)));
        // The first is this function's own frame, the second its caller's.
        for (int i = 2; i < walked && count < size; ++i)
            addresses[count++] = found[i];
    }
    if (count == 0)
    {
        // Skips this function's own frame and its caller's; the dump ends with a null entry.
        void* found[kMaxFrames + 1];
        const std::size_t walked = boost::stacktrace::safe_dump_to(2, found, sizeof found);
        for (; count < walked && count < size; ++count)
            addresses[count] = found[count];
    }
    while (count > 0 && addresses[count - 1] == nullptr)
        --count;
    return count;
}

} // namespace

std::string GetCallStack()
{
    void* addresses[kMaxFrames];
    const std::size_t count = Capture(addresses, kMaxFrames);

    std::string key(reinterpret_cast<const char*>(addresses), count * sizeof(void*));
    RecentStacks* const recent = Recent();
    if (recent != nullptr)
    {
        auto found = recent->stacks.find(key);
        if (found != recent->stacks.end())
            return found->second;
    }

    Caches& caches = SharedCaches();
    {
        std::string text;
        {
            const std::lock_guard<std::mutex> lock(caches.mutex);
            auto found = caches.stacks.find(key);
            if (found != caches.stacks.end())
                text = found->second;
        }
        if (!text.empty())
        {
            Remember(recent, key, text);
            return text;
        }
    }

    std::vector<std::string> frames(count);
    std::vector<std::size_t> missing;
    {
        const std::lock_guard<std::mutex> lock(caches.mutex);
        for (std::size_t i = 0; i < count; ++i)
        {
            auto frame = caches.frames.find(addresses[i]);
            if (frame != caches.frames.end())
                frames[i] = frame->second;
            else
                missing.push_back(i);
        }
    }

    // A new stack: symbolise its new frames with no lock held.
    for (const std::size_t i : missing)
        frames[i] = Symbolise(addresses[i]);

    std::string text;
    for (std::size_t i = 0; i < count; ++i)
    {
        text += '#';
        text += std::to_string(i);
        text += ' ';
        text += frames[i];
        text += '\n';
    }

    Remember(recent, key, text);
    const std::lock_guard<std::mutex> lock(caches.mutex);
    if (caches.frames.size() + missing.size() > kMaxCachedFrames)
        caches.frames.clear();
    for (const std::size_t i : missing)
        caches.frames.emplace(addresses[i], std::move(frames[i]));
    if (caches.stacks.size() >= kMaxCachedStacks)
        caches.stacks.clear();
    caches.stacks.emplace(std::move(key), text);
    return text;
}

} // namespace Korvel

// libbacktrace reads every module that dl_iterate_phdr reports when a state is created. This
// library links it with its calls to dl_iterate_phdr redirected here (the linker's --wrap), so
// that a state being created for one module meets that module alone: the others are read only
// when a stack reaches them, and many never are.
extern "C" int __real_dl_iterate_phdr(int (*callback)(dl_phdr_info*, std::size_t, void*),
                                      void* data);

extern "C" int __wrap_dl_iterate_phdr(int (*callback)(dl_phdr_info*, std::size_t, void*),
                                      void* data)
{
    if (!Korvel::g_loadingOneModule)
        return __real_dl_iterate_phdr(callback, data);
    Korvel::PhdrFilter filter{callback, data};
    return __real_dl_iterate_phdr(Korvel::OnlyTheLoadingModule, &filter);
}
