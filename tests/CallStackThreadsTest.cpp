// Call stack texts are cached for the whole process: a stack captured in one thread must never
// be handed to another thread whose stack differs, and the same path gives the same text.

#include "TestSupport.h"

#include <Proc/Settings/SettingsAudioCompressor.h>

#include <string>
#include <thread>

namespace Korvel::Test
{

std::string StackOfRatioFailure()
{
    Proc::SettingsAudioCompressor settings;
    try
    {
        settings.SetRatio(30.f);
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

} // namespace
} // namespace Korvel::Test
