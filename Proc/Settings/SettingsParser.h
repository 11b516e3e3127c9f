#pragma once

#include <Proc/Settings/Export.h>

#include <string>

namespace Korvel::Proc
{

// Strips the additional parameters from a format name ("srt?encoding=UTF-8" gives "srt") and
// keeps the subtitle encoding when they name one.
class KORVEL_SETTINGS_EXPORT SettingsParser
{
public:
    static const std::string CLASS_ID;

    // The name without its parameters; sets the subtitle encoding if one is given.
    std::string ParseAdditionalParameters(std::string name);

    const std::string& GetSubtitleEncoding() const { return m_subtitleEncoding; }

private:
    std::string m_subtitleEncoding;
};

} // namespace Korvel::Proc
