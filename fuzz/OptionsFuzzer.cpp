// GetOptionsMap and OptionTokenizer against a plain model of the grammar: pairs separated by ':'
// outside quotes, the key before a piece's first '=' without surrounding white space, the value
// after it as written, pieces without '=' ignored, the last of a repeated key kept, and an
// unclosed quote a SettingsException before anything is returned.

#include "../tests/OptionModel.h"
#include "FuzzSupport.h"

#include <Core/Utils/Options.h>
#include <Exception/Exception.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Korvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string options(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<std::string, std::string>> expected;
    std::size_t unclosedAt = 0;
    const bool readable = OptionModel::Model(options, expected, unclosedAt);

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
