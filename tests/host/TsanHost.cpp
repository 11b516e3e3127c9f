// A host built with ThreadSanitizer that uses the library built without it: threads that come
// and go, each throwing from a validating setter again and again, past the point where a thread
// would start to keep unwinding state of its own. The sanitizer's runtime must not meet anything
// it cannot handle, and every call stack must still be there.

#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/SettingsAudioCompressor.h>

#include <boost/exception/get_error_info.hpp>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

int main()
{
    std::atomic<int> missing{0};
    for (int round = 0; round < 4; ++round)
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
        {
            threads.emplace_back(
                [&missing]
                {
                    Korvel::Proc::SettingsAudioCompressor compressor;
                    for (int i = 0; i < 100; ++i)
                    {
                        try
                        {
                            compressor.SetRatio(100.f);
                        }
                        catch (const Korvel::Proc::EffectException& e)
                        {
                            if (boost::get_error_info<Korvel::ErrorCallStack>(e) == nullptr)
                                ++missing;
                        }
                    }
                });
        }
        for (std::thread& thread : threads)
            thread.join();
    }
    if (missing != 0)
    {
        std::printf("%d exceptions without a call stack\n", missing.load());
        return 1;
    }
    std::printf("ok\n");
    return 0;
}
