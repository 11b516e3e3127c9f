// SplitString: the first byte is the separator, the rest the text. The pieces, joined again by
// the separator, give back the text without one trailing separator; nothing already in the
// output is removed.

#include "FuzzSupport.h"

#include <Core/Utils/SplitString.h>

#include <string>
#include <vector>

using namespace Korvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const char separator = static_cast<char>(data[0]);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> pieces{"kept"};
    Core::Utils::SplitString(pieces, text, separator);
    Fuzz::Expect(!pieces.empty() && pieces.front() == "kept", "SplitString cleared its output");

    if (text.empty())
    {
        Fuzz::Expect(pieces.size() == 1, "an empty text gave pieces");
        return 0;
    }
    std::string joined;
    for (std::size_t i = 1; i < pieces.size(); ++i)
    {
        Fuzz::Expect(pieces[i].find(separator) == std::string::npos, "a piece holds a separator");
        if (i > 1)
            joined += separator;
        joined += pieces[i];
    }
    std::string expected = text;
    if (expected.back() == separator)
        expected.pop_back();
    Fuzz::Expect(pieces.size() > 1, "a non-empty text gave no piece");
    Fuzz::Expect(joined == expected, "the pieces do not give back the text");
    return 0;
}
