/*
 * Defines the strings that mark out a format name's parameter suffix.
 */
#include <Conf/FormatFile.h>

namespace Korvel::Conf
{

const std::string IFormatFile::POSTFIX_ADDITIONAL_PARAMS = "?";
// Either character alone separates, so "a=1&b=2;c=3" holds three parameters.
const std::string IFormatFile::POSTFIX_PARAMS_SEPARATOR = "&;";
const std::string IFormatFile::POSTFIX_VALUE_SEPARATOR = "=";
const std::string IFormatCodecSubtitle::SUBTITLE_ENCODING_PREFIX = "encoding";

} // namespace Korvel::Conf
