#pragma once

#include <Proc/Settings/Export.h>

namespace Korvel::Proc
{

// The library's version, "MAJOR.MINOR.PATCH", as it was built.
KORVEL_SETTINGS_EXPORT const char* LibraryVersion();

} // namespace Korvel::Proc
