/*
 * Splits a format name at a marker, reads the text after it as key and value pairs, and keeps the
 * subtitle encoding found there. The bare name is returned, while the encoding stays in the object
 * for later calls to read.
 */
#include <Proc/Settings/SettingsParser.h>

#include <Conf/FormatFile.h>
#include <Proc/Settings/Registration.h>

#include <boost/tokenizer.hpp>

#include <map>

namespace Korvel::Proc
{

const std::string SettingsParser::CLASS_ID = "Parser";
KORVEL_REGISTER_SETTINGS(SettingsParser, NodeFamily::StreamFilters, "Format postfix parser",
                         "Strips the parameters appended to a format name after a marker and keeps "
                         "the subtitle encoding they name.")

std::string SettingsParser::ParseAdditionalParameters(std::string name)
{
    using Conf::IFormatFile;
    std::map<std::string, std::string> parameters;
    const auto marker = name.find(IFormatFile::POSTFIX_ADDITIONAL_PARAMS);
    if (marker != std::string::npos)
    {
        // Copied before the erase below, which cuts off the marker and everything after it.
        const std::string postfix =
            name.substr(marker + IFormatFile::POSTFIX_ADDITIONAL_PARAMS.size());
        name.erase(marker);
        const boost::char_separator<char> separator(IFormatFile::POSTFIX_PARAMS_SEPARATOR.c_str());
        // The separator drops empty tokens, so doubled or trailing separators add nothing.
        for (const std::string& token :
             boost::tokenizer<boost::char_separator<char>>(postfix, separator))
        {
            // Only the first value separator splits the token, so a value may contain more of
            // them.
            const auto at = token.find(IFormatFile::POSTFIX_VALUE_SEPARATOR);
            if (at == std::string::npos)
                continue;
            std::string key = token.substr(0, at);
            // The value starts one character after the separator, which is one character long.
            std::string value = at + 1 <= token.size() ? token.substr(at + 1) : std::string();
            // A key given twice keeps its last value.
            if (!key.empty() && !value.empty())
                parameters[std::move(key)] = std::move(value);
        }
    }
    const auto encoding = parameters.find(Conf::IFormatCodecSubtitle::SUBTITLE_ENCODING_PREFIX);
    // A name without an encoding leaves the one from an earlier call in place.
    if (encoding != parameters.end())
        m_subtitleEncoding = encoding->second;
    return name;
}

} // namespace Korvel::Proc
