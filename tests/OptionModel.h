#pragma once

// A plain model of the option-string grammar, for checking the reader's fast scan: pairs
// separated by ':' outside quotes, the key before a piece's first '=' without surrounding white
// space, the value after it as written, pieces without '=' ignored, and an unclosed quote.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvel::OptionModel
{

inline bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The pairs in order, or false (and the quote's position) on an unclosed quote.
inline bool Model(std::string_view options, std::vector<std::pair<std::string, std::string>>& pairs,
                  std::size_t& unclosedAt)
{
    std::size_t start = 0;
    while (start <= options.size() && !options.empty())
    {
        char quote = '\0';
        std::size_t quoteAt = 0;
        std::size_t end = start;
        for (; end < options.size(); ++end)
        {
            const char c = options[end];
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
        {
            unclosedAt = quoteAt;
            return false;
        }
        const std::string_view piece = options.substr(start, end - start);
        const auto equals = piece.find('=');
        if (equals != std::string_view::npos)
            pairs.emplace_back(Trim(piece.substr(0, equals)), piece.substr(equals + 1));
        if (end == options.size())
            break;
        start = end + 1;
    }
    return true;
}

} // namespace Korvel::OptionModel
