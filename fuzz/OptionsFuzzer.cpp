// GetOptionsMap and OptionTokenizer against a plain model of the grammar: pairs separated by ':'
// outside quotes, the key before a piece's first '=' without surrounding white space, the value
// after it as written, pieces without '=' ignored, the last of a repeated key kept, and an
// unclosed quote a SettingsException before anything is returned.

#include "FuzzSupport.h"

#include <Core/Utils/Options.h>
#include <Exception/Exception.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Korvel;

namespace
{

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The pairs in order, or false (and the quote's position) on an unclosed quote.
bool Model(std::string_view options, std::vector<std::pair<std::string, std::string>>& pairs,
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string options(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<std::string, std::string>> expected;
    std::size_t unclosedAt = 0;
    const bool readable = Model(options, expected, unclosedAt);

    // The tokenizer yields exactly the model's pairs.
    std::vector<std::pair<std::string, std::string>> pairs;
    bool threw = false;
    try
    {
        Core::Utils::OptionTokenizer tokenizer(options);
        std::string_view key;
        std::string_view value;
        while (tokenizer.Next(key, value))
            pairs.emplace_back(key, value);
    }
    catch (const Proc::SettingsException& e)
    {
        threw = true;
        const std::string* description = boost::get_error_info<ErrorDescription>(e);
        Fuzz::Expect(description != nullptr, "unclosed quote without a description");
        const std::string position = " at position " + std::to_string(unclosedAt) + " ";
        Fuzz::Expect(description->find(position) != std::string::npos,
                     "unclosed quote reported at another position");
    }
    Fuzz::Expect(threw == !readable, "tokenizer and model disagree on an unclosed quote");
    if (!readable)
        return 0;
    Fuzz::Expect(pairs == expected, "tokenizer pairs differ from the model");

    // GetOptionsMap with every key seen, an absent one and the empty key.
    std::vector<std::string> keys{"absent", ""};
    std::map<std::string, std::string> model;
    for (const auto& [key, value] : expected)
    {
        keys.push_back(key);
        model[key] = value; // the last one wins
    }
    std::map<std::string, std::string> map;
    Fuzz::Documented("GetOptionsMap", [&] { map = Core::Utils::GetOptionsMap(options, keys); });
    Fuzz::Expect(map == model, "GetOptionsMap differs from the model");

    // Only listed keys are returned.
    if (!expected.empty())
    {
        const std::string& only = expected.front().first;
        const auto one = Core::Utils::GetOptionsMap(options, {only});
        Fuzz::Expect(one.size() == 1 && one.at(only) == model.at(only),
                     "GetOptionsMap with one key");
    }

    // RemoveQuotes takes off one matching pair at most.
    for (const auto& [key, value] : expected)
    {
        const std::string unquoted = Core::Utils::RemoveQuotes(value);
        Fuzz::Expect(unquoted.size() == value.size() || unquoted.size() + 2 == value.size(),
                     "RemoveQuotes removed more than one pair");
    }
    return 0;
}
