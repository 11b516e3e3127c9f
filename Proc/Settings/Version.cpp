/*
 * Expands the version macro here, so a caller's own definition has no effect.
 */
#include <Proc/Settings/Version.h>

namespace Korvel::Proc
{

const char* LibraryVersion()
{
    return KORVEL_SETTINGS_VERSION;
}

} // namespace Korvel::Proc
