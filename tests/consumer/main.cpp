/*
 * Exits with 0 only when reading the options throws an EffectException that is caught here.
 */
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>

#include <iostream>

int main()
{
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
    // Reached only when Deserialize returns without throwing.
    return 1;
}
