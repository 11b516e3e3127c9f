#pragma once

#include <Proc/Settings/Export.h>

#include <string>

namespace Korvel::Proc
{

// Names of the implementations a node can run with.
struct KORVEL_SETTINGS_EXPORT ImplNames
{
    static const std::string FFMPEG;
    static const std::string KORVEL;
    static const std::string DEFAULT;
};

} // namespace Korvel::Proc
