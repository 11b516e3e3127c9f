#pragma once

#include <Proc/Settings/Export.h>

#include <string>

namespace Korvel::Proc
{

// The deinterlacer, whose code lives elsewhere in the pipeline: only its identifier here.
struct KORVEL_SETTINGS_EXPORT SettingsDeinterlace
{
    static const std::string CLASS_ID;
};

} // namespace Korvel::Proc
