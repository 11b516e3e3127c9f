#pragma once

#include <Proc/Settings/Export.h>

#include <string>

namespace Korvel::Conf
{

// Markers of the additional parameters that may follow a format name, as in
// "srt?encoding=UTF-8&forced=1".
struct KORVEL_SETTINGS_EXPORT IFormatFile
{
    static const std::string POSTFIX_ADDITIONAL_PARAMS; // starts the parameters: "?"
    static const std::string POSTFIX_PARAMS_SEPARATOR;  // each character separates two: "&;"
    static const std::string POSTFIX_VALUE_SEPARATOR;   // between key and value: "="
};

struct KORVEL_SETTINGS_EXPORT IFormatCodecSubtitle
{
    static const std::string SUBTITLE_ENCODING_PREFIX; // the encoding's key: "encoding"
};

} // namespace Korvel::Conf
