#include <Core/Utils/Options.h>

#include <Proc/Settings/Throw.h>

#include <algorithm>
#include <regex>

namespace Korvel::Core::Utils
{
namespace
{

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view space = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

} // namespace

bool OptionTokenizer::Next(std::string_view& key, std::string_view& value)
{
    while (!m_done)
    {
        // Find the end of this piece: the first ':' outside quotes.
        char quote = '\0';
        std::size_t quoteAt = 0;
        std::size_t end = 0;
        for (; end < m_rest.size(); ++end)
        {
            const char c = m_rest[end];
            if (quote != '\0')
            {
                if (c == quote)
                    quote = '\0';
            }
            else if (c == '"' || c == '\'')
            {
                quote = c;
                quoteAt = end;
            }
            else if (c == ':')
                break;
        }
        if (quote != '\0')
            KORVEL_THROW(Proc::SettingsException,
                         std::string("Can't parse option string: the quote ") + quote +
                             " at position " + std::to_string(m_consumed + quoteAt) +
                             " is never closed");

        const std::string_view piece = m_rest.substr(0, end);
        if (end < m_rest.size())
        {
            m_rest.remove_prefix(end + 1);
            m_consumed += end + 1;
        }
        else
            m_done = true;

        const auto equals = piece.find('=');
        if (equals == std::string_view::npos)
            continue; // a piece without '=' carries no option
        key = Trim(piece.substr(0, equals));
        value = piece.substr(equals + 1);
        return true;
    }
    return false;
}

std::map<std::string, std::string> GetOptionsMap(const std::string& options,
                                                 const std::vector<std::string>& keys)
{
    std::map<std::string, std::string> result;
    OptionTokenizer tokenizer(options);
    std::string_view key;
    std::string_view value;
    while (tokenizer.Next(key, value))
    {
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            result[std::string(key)] = std::string(value);
    }
    return result;
}

std::string RemoveQuotes(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return std::string(value.substr(1, value.size() - 2));
    return std::string(value);
}

std::map<std::string, std::string> StringRegexSearch(const std::string& text,
                                                     const std::string& expression, char separator)
{
    std::map<std::string, std::string> result;
    const std::regex re(expression);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
    {
        const std::string match = it->str();
        const auto at = match.find(separator);
        if (at == std::string::npos)
            result[match] = std::string();
        else
            result[match.substr(0, at)] = match.substr(at + 1);
    }
    return result;
}

} // namespace Korvel::Core::Utils
