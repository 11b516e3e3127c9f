/*
 * Exits with 0 only when "ratio=30" makes Deserialize throw an EffectException that the handler
 * here catches by type; a null settings object, a wrong span size or an accepted option gives 1.
 */
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>

#include <iostream>
#ifdef KORVEL_CONSUMER_CXX20
#include <span> // built as C++20: the library's flags must not take that standard away
#endif

int main()
{
#ifdef KORVEL_CONSUMER_CXX20
    const int values[] = {1, 2};
    if (std::span<const int>(values).size() != 2)
        return 1;
#endif
    auto settings = Korvel::Proc::Registry::Create("SettingsAudioCompressor");
    if (!settings)
        return 1;
    try
    {
        settings->Deserialize("ratio=30");
    }
    catch (const Korvel::Proc::EffectException&)
    {
        std::cout << "consumer ok\n";
        return 0;
    }
    return 1;
}
