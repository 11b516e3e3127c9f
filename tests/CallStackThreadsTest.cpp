// Call stack texts are cached for the whole process and symbolised through one shared state: a
// stack captured in one thread must never be handed to another thread whose stack differs, the
// same path gives the same text, and the text of every frame is what Boost.Stacktrace prints for
// it. Run under the sanitizer builds too (AddressSanitizer, ThreadSanitizer; the many threads'
// test also in a process of its own, where it is the first to symbolise, so that ThreadSanitizer
// sees threads meet new frames at once and reports any hand-over of the symbolising state's
// memory that is not ordered).

#include "TestSupport.h"

#include <Proc/Settings/SettingsAudioCompressor.h>

#define BOOST_STACKTRACE_LINK
#include <boost/stacktrace.hpp>

#include <array>
#include <atomic>
#include <cstddef>
#include <dlfcn.h>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Korvel::Test
{

std::string StackOfRatioFailure(float ratio = 30.f)
{
    Proc::SettingsAudioCompressor settings;
    try
    {
        settings.SetRatio(ratio);
    }
    catch (const Proc::EffectException& e)
    {
        const std::string* stack = boost::get_error_info<ErrorCallStack>(e);
        return stack ? *stack : "<none>";
    }
    return "<no throw>";
}

// Two distinct callers; the try blocks keep their frames on the stack.
[[gnu::noinline]] std::string CallStackCallerAlpha()
{
    try
    {
        return StackOfRatioFailure();
    }
    catch (...)
    {
        throw;
    }
}

[[gnu::noinline]] std::string CallStackCallerBeta()
{
    try
    {
        return StackOfRatioFailure();
    }
    catch (...)
    {
        throw;
    }
}

// Many distinct call sites: each instance is a function of its own (the ratio differs, so no two
// are folded into one).
template <int N> [[gnu::noinline]] std::string CallStackSite()
{
    try
    {
        return StackOfRatioFailure(30.f + N);
    }
    catch (...)
    {
        throw;
    }
}

constexpr int kSites = 64;

template <int... N>
constexpr std::array<std::string (*)(), sizeof...(N)> MakeSites(std::integer_sequence<int, N...>)
{
    return {&CallStackSite<N>...};
}

constexpr std::array<std::string (*)(), kSites> kSiteTable =
    MakeSites(std::make_integer_sequence<int, kSites>());

// The text the previous implementation gave for one frame, through Boost.Stacktrace's own
// symbolising: the reference every text must still match.
std::string BoostFrameText(const boost::stacktrace::frame& frame)
{
    std::string text = frame.name();
    if (text.empty())
        text = "??";
    const std::string file = frame.source_file();
    if (!file.empty())
        text += " at " + file + ":" + std::to_string(frame.source_line());
    return text;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Our stack and Boost's, captured in the same frame: every frame from the caller on has the same
// address in both, so its text must be the same; this frame's own differs only in its line.
[[gnu::noinline]] ::testing::AssertionResult SameTextsAsBoost()
{
    const std::string ours = GetCallStack();
    const boost::stacktrace::stacktrace theirs;
    const std::vector<std::string> lines = Lines(ours);
    // Boost's capture may have frames of its own in front; find this function in it.
    size_t first = 0;
    while (first < theirs.size() &&
           theirs[first].name().find("SameTextsAsBoost") == std::string::npos)
        ++first;
    if (first == theirs.size() || lines.empty())
        return ::testing::AssertionFailure() << "no frame of this function:\n" << ours;
    if (lines.size() != theirs.size() - first)
        return ::testing::AssertionFailure()
               << lines.size() << " frames, Boost has " << theirs.size() - first << ":\n"
               << ours;
    const std::string own = BoostFrameText(theirs[first]);
    const std::string ownName = own.substr(0, own.rfind(':'));
    if (lines[0].rfind("#0 " + ownName + ":", 0) != 0)
        return ::testing::AssertionFailure() << lines[0] << "\nvs " << own;
    for (size_t i = 1; i < lines.size(); ++i)
    {
        const std::string expected =
            "#" + std::to_string(i) + " " + BoostFrameText(theirs[first + i]);
        if (lines[i] != expected)
            return ::testing::AssertionFailure() << lines[i] << "\nvs " << expected;
    }
    return ::testing::AssertionSuccess();
}

// A stack deeper than the texts keep: `depth` frames of this function above the caller.
[[gnu::noinline]] std::string DeepStack(int depth)
{
    if (depth == 0)
        return GetCallStack();
    std::string stack = DeepStack(depth - 1);
    // Code after the call keeps it from becoming a jump that reuses this frame.
    asm volatile("" : : "r"(&stack) : "memory");
    return stack;
}

namespace
{

std::string InThread(std::string (*caller)())
{
    std::string stack;
    std::thread thread([&] { stack = caller(); });
    thread.join();
    return stack;
}

TEST(CallStackThreads, EachThreadGetsItsOwnStack)
{
    const std::string alpha = InThread(CallStackCallerAlpha);
    const std::string beta = InThread(CallStackCallerBeta);
    const std::string alphaAgain = InThread(CallStackCallerAlpha);
    const std::string alphaHere = CallStackCallerAlpha();

    for (const std::string* stack : {&alpha, &beta, &alphaAgain, &alphaHere})
        EXPECT_NE(stack->find("SetRatio"), std::string::npos) << *stack;
    EXPECT_NE(alpha.find("CallStackCallerAlpha"), std::string::npos) << alpha;
    EXPECT_EQ(alpha.find("CallStackCallerBeta"), std::string::npos) << alpha;
    EXPECT_NE(beta.find("CallStackCallerBeta"), std::string::npos) << beta;
    EXPECT_EQ(beta.find("CallStackCallerAlpha"), std::string::npos) << beta;
    EXPECT_EQ(alphaAgain, alpha);
    // The main thread reaches the same caller from elsewhere: the outer frames differ.
    EXPECT_NE(alphaHere.find("CallStackCallerAlpha"), std::string::npos) << alphaHere;
    EXPECT_NE(alphaHere, alpha);
}

TEST(CallStackThreads, TextsAreBoostStacktraceTexts)
{
    EXPECT_TRUE(SameTextsAsBoost());
    EXPECT_TRUE(SameTextsAsBoost()); // and again, from the cache
    // In a new thread, which walks its first stacks one way and, once it threw often, another.
    ::testing::AssertionResult inThread = ::testing::AssertionSuccess();
    std::thread thread(
        [&]
        {
            for (int i = 0; i < 100 && inThread; ++i)
            {
                inThread = SameTextsAsBoost();
                if (!inThread)
                    inThread << "\nat walk " << i;
            }
        });
    thread.join();
    EXPECT_TRUE(inThread);
}

::testing::AssertionResult KeepsTheInnermostFrames(const std::string& stack)
{
    // The texts keep the 63 innermost frames: here, all of them calls of DeepStack.
    const std::vector<std::string> lines = Lines(stack);
    if (lines.size() != 63)
        return ::testing::AssertionFailure() << lines.size() << " frames:\n" << stack;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("#" + std::to_string(i) + " Korvel::Test::DeepStack", 0) != 0 ||
            lines[i].find("CallStackThreadsTest.cpp:") == std::string::npos)
            return ::testing::AssertionFailure() << lines[i];
    return ::testing::AssertionSuccess();
}

TEST(CallStackThreads, DeepStacksKeepTheirInnermostFrames)
{
    // In a new thread, both ways of walking: the first walks and those of a thread that throws
    // again and again.
    std::vector<std::string> deep;
    std::thread thread(
        [&]
        {
            deep.push_back(DeepStack(100));
            for (int i = 0; i < 100; ++i)
                GetCallStack();
            deep.push_back(DeepStack(100));
        });
    thread.join();
    ASSERT_EQ(deep.size(), 2u);
    EXPECT_TRUE(KeepsTheInnermostFrames(deep[0]));
    EXPECT_TRUE(KeepsTheInnermostFrames(deep[1]));
    // A stack within the limit goes on to the caller's frames.
    const std::vector<std::string> shallow = Lines(DeepStack(40));
    ASSERT_GT(shallow.size(), 41u);
    EXPECT_NE(shallow[40].find("DeepStack[abi:cxx11](int)"), std::string::npos) << shallow[40];
    EXPECT_NE(shallow[41].find("KeepTheirInnermostFrames_Test::TestBody()"), std::string::npos)
        << shallow[41];
}

::testing::AssertionResult g_lateModuleResult = ::testing::AssertionFailure();
std::string g_lateModuleStack;

bool CheckFromLateModule()
{
    g_lateModuleResult = SameTextsAsBoost();
    g_lateModuleStack = GetCallStack();
    return true;
}

TEST(CallStackThreads, ModulesLoadedLaterAreSymbolisedToo)
{
    // Every module loaded at start has had its frames symbolised by now.
    ASSERT_TRUE(SameTextsAsBoost());
    // Never closed: the texts of its frames stay cached by address.
    void* module = dlopen(KORVEL_LATE_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    const auto run = reinterpret_cast<bool (*)(bool (*)())>(dlsym(module, "KorvelRunInLateModule"));
    ASSERT_NE(run, nullptr);
    // In a new thread, whose Boost.Stacktrace state (the reference) is made after the load.
    std::thread thread([&] { run(CheckFromLateModule); });
    thread.join();
    EXPECT_TRUE(g_lateModuleResult);
    EXPECT_NE(g_lateModuleStack.find("\n#1 KorvelRunInLateModule"), std::string::npos)
        << g_lateModuleStack;
}

// The index of the line of site `site` in a stack from it, or 0 where the stack is not one: the
// throw (with AddStack where it is not inlined), the setter, the helper, the site, then the
// frames of the thread that called it.
size_t SiteLine(const std::vector<std::string>& lines, int site)
{
    size_t setter = 0;
    while (setter < lines.size() &&
           lines[setter].find("SettingsAudioCompressor::SetRatio(float) at ") == std::string::npos)
        ++setter;
    const std::string siteName = "CallStackSite<" + std::to_string(site) + ">";
    if (setter == 0 || setter + 3 >= lines.size() ||
        lines[setter - 1].find("Throw<Korvel::Proc::EffectException>") == std::string::npos ||
        lines[setter + 1].find("StackOfRatioFailure") == std::string::npos ||
        lines[setter + 2].find(siteName) == std::string::npos)
        return 0;
    return setter + 2;
}

::testing::AssertionResult WellFormed(const std::string& text, int site)
{
    const std::vector<std::string> lines = Lines(text);
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("#" + std::to_string(i) + " ", 0) != 0)
            return ::testing::AssertionFailure() << "line " << i << ":\n" << text;
    if (SiteLine(lines, site) == 0)
        return ::testing::AssertionFailure() << "not a stack of site " << site << ":\n" << text;
    return ::testing::AssertionSuccess();
}

// Many threads at once, each throwing first at sites of its own that no thread has symbolised
// yet, then again and again at those and at sites every thread shares: each text is checked, and
// every text of one site is the same in every thread.
TEST(CallStackThreads, ManyThreadsAtNewAndCachedSites)
{
    constexpr int kThreads = 16;
    constexpr int kOwnSites = 3;     // sites 0 .. 47: three for each thread alone
    constexpr int kSharedFirst = 48; // sites 48 .. 63: met by every thread
    constexpr int kRounds = 40;
    static_assert(kThreads * kOwnSites <= kSharedFirst && kSharedFirst < kSites);

    std::vector<std::map<int, std::string>> seen(kThreads);
    std::vector<std::string> failures(kThreads);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [&, t]
            {
                ready.fetch_add(1);
                while (ready.load() < kThreads)
                    std::this_thread::yield();
                for (int round = 0; round < kRounds && failures[t].empty(); ++round)
                {
                    std::vector<int> sites;
                    for (int k = 0; k < kOwnSites; ++k)
                        sites.push_back(t * kOwnSites + k);
                    for (int k = kSharedFirst; k < kSites; ++k)
                        sites.push_back(k);
                    for (const int site : sites)
                    {
                        const std::string text = kSiteTable[site]();
                        const ::testing::AssertionResult ok = WellFormed(text, site);
                        auto [it, inserted] = seen[t].emplace(site, text);
                        if (!ok)
                            failures[t] = ok.message();
                        else if (!inserted && it->second != text)
                            failures[t] = "site " + std::to_string(site) + " changed:\n" +
                                          it->second + "then\n" + text;
                        if (!failures[t].empty())
                            break;
                    }
                }
            });
    for (std::thread& thread : threads)
        thread.join();

    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(failures[t], "") << "thread " << t;
    // Every thread started the same way, so a site's text is the same in all of them; below the
    // site, every stack has the same frames.
    const std::map<int, std::string>& reference = seen[0];
    const std::vector<std::string> reference0 = Lines(reference.at(kSharedFirst));
    const std::vector<std::string> outer(
        reference0.begin() + SiteLine(reference0, kSharedFirst) + 1, reference0.end());
    for (int t = 0; t < kThreads; ++t)
    {
        for (int site = kSharedFirst; site < kSites; ++site)
            EXPECT_EQ(seen[t].at(site), reference.at(site)) << "thread " << t;
        for (const auto& [site, text] : seen[t])
        {
            const std::vector<std::string> lines = Lines(text);
            const size_t first = SiteLine(lines, site) + 1;
            ASSERT_EQ(lines.size() - first, outer.size()) << text;
            for (size_t i = 0; i < outer.size(); ++i)
                EXPECT_EQ(lines[first + i].substr(lines[first + i].find(' ')),
                          outer[i].substr(outer[i].find(' ')))
                    << "site " << site;
        }
    }
    // The main thread symbolises nothing new for the shared sites' inner frames, and its own
    // outer frames differ.
    const std::string here = kSiteTable[kSharedFirst]();
    EXPECT_TRUE(WellFormed(here, kSharedFirst));
    EXPECT_NE(here, reference.at(kSharedFirst));
}

} // namespace
} // namespace Korvel::Test
