// SettingsParser::ParseAdditionalParameters against its algorithm: the name is cut at the first
// '?'; the rest splits at '&' and ';' into tokens, empty ones dropped; a token's first '='
// separates key and value, both non-empty to count; the last "encoding" wins and becomes the
// subtitle encoding, which is left alone otherwise.

#include "FuzzSupport.h"

#include <Proc/Settings/SettingsParser.h>

#include <string>

using namespace Korvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name(reinterpret_cast<const char*>(data), size);

    std::string expectedName = name;
    std::string expectedEncoding = "<unset>";
    const auto marker = name.find('?');
    if (marker != std::string::npos)
    {
        expectedName = name.substr(0, marker);
        std::string token;
        const std::string postfix = name.substr(marker + 1) + "&";
        for (const char c : postfix)
        {
            if (c != '&' && c != ';')
            {
                token += c;
                continue;
            }
            const auto at = token.find('=');
            if (at != std::string::npos && at > 0 && at + 1 < token.size() &&
                token.substr(0, at) == "encoding")
                expectedEncoding = token.substr(at + 1);
            token.clear();
        }
    }

    Proc::SettingsParser parser;
    // Set a known encoding first, so that "left unchanged" can be seen.
    parser.ParseAdditionalParameters("x?encoding=<unset>");
    Fuzz::Expect(parser.GetSubtitleEncoding() == "<unset>", "the encoding was not set");
    std::string result;
    Fuzz::Documented("ParseAdditionalParameters",
                     [&] { result = parser.ParseAdditionalParameters(name); });
    Fuzz::Expect(result == expectedName, "the name is cut elsewhere");
    Fuzz::Expect(parser.GetSubtitleEncoding() == expectedEncoding, "another subtitle encoding");
    return 0;
}
