// Call stacks are captured as raw return addresses (cheap) and symbolised through the
// libbacktrace backend of Boost.Stacktrace (function names and source lines). Symbolising is the
// expensive part, so both the text of each frame and the text of each whole stack are cached: a
// validation that fails again and again at the same site pays for the capture only.
//
// The caches are shared by all threads. The backend keeps one libbacktrace state per thread that
// symbolises, which reads the symbol tables of every loaded module (about a tenth of a second)
// and is never freed (tens of megabytes); with per-thread caches every new thread that threw paid
// both. Shared, an address is symbolised once per process, and a thread that throws at a known
// site never reaches the backend.
#define BOOST_STACKTRACE_LINK
#include <Exception/Exception.h>

#include <boost/stacktrace/frame.hpp>
#include <boost/stacktrace/safe_dump_to.hpp>

#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Korvel
{
namespace
{

constexpr std::size_t kMaxFrames = 64;
// Caches are bounded so that a long-lived process throwing from ever new places cannot grow
// without limit; when full they start afresh.
constexpr std::size_t kMaxCachedStacks = 1024;
constexpr std::size_t kMaxCachedFrames = 16384;

struct Caches
{
    std::mutex mutex; // guards both maps
    std::unordered_map<const void*, std::string> frames;
    std::unordered_map<std::string, std::string> stacks; // key: the raw address bytes
};

Caches& SharedCaches()
{
    // Never destroyed: a throw during another object's static destruction still finds it.
    static Caches* const caches = new Caches;
    return *caches;
}

const std::string& FrameText(Caches& caches, const void* address)
{
    auto found = caches.frames.find(address);
    if (found != caches.frames.end())
        return found->second;
    if (caches.frames.size() >= kMaxCachedFrames)
        caches.frames.clear();
    const boost::stacktrace::frame frame(address);
    std::string text = frame.name();
    if (text.empty())
        text = "??";
    const std::string file = frame.source_file();
    if (!file.empty())
        text += " at " + file + ":" + std::to_string(frame.source_line());
    return caches.frames.emplace(address, std::move(text)).first->second;
}

} // namespace

std::string GetCallStack()
{
    void* addresses[kMaxFrames];
    // Skip this function's own frame.
    std::size_t count = boost::stacktrace::safe_dump_to(1, addresses, sizeof addresses);
    // The dump ends with a null entry.
    while (count > 0 && addresses[count - 1] == nullptr)
        --count;

    Caches& caches = SharedCaches();
    std::string key(reinterpret_cast<const char*>(addresses), count * sizeof(void*));
    // Held while symbolising too, so that each new address is symbolised by one thread only.
    const std::lock_guard<std::mutex> lock(caches.mutex);
    auto found = caches.stacks.find(key);
    if (found != caches.stacks.end())
        return found->second;

    std::string text;
    for (std::size_t i = 0; i < count; ++i)
    {
        text += '#';
        text += std::to_string(i);
        text += ' ';
        text += FrameText(caches, addresses[i]);
        text += '\n';
    }
    if (caches.stacks.size() >= kMaxCachedStacks)
        caches.stacks.clear();
    caches.stacks.emplace(std::move(key), text);
    return text;
}

} // namespace Korvel
