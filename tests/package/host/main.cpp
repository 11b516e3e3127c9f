// A host of the installed library: makes a node, applies a good and a bad option string, and
// prints the library's version.
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Version.h>

#include <iostream>

int main()
{
    auto settings = Korvel::Proc::Registry::Create("SettingsAudioCompressor");
    if (!settings)
        return 1;
    settings->Deserialize("ratio=4");
    try
    {
        settings->Deserialize("ratio=30");
    }
    catch (const Korvel::Proc::EffectException&)
    {
        std::cout << Korvel::Proc::LibraryVersion() << '\n';
        return 0;
    }
    return 1;
}
