#include <Core/Utils/Printable.h>

#include <cstddef>

namespace Korvel::Core::Utils
{
namespace
{

// The length of the printable UTF-8 sequence that starts at text[at], or 0 (RFC 3629: no
// overlong forms, no surrogates, nothing beyond U+10FFFF; no C0 or C1 control, no DEL).
std::size_t PrintableLength(std::string_view text, std::size_t at)
{
    const auto byte = [&text](std::size_t i) -> unsigned
    { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    const auto in = [](unsigned value, unsigned low, unsigned high)
    { return value >= low && value <= high; };
    const unsigned lead = byte(at);
    if (in(lead, 0x20, 0x7e))
        return 1;
    if (in(lead, 0xc2, 0xdf)) // from U+0080; U+0080 .. U+009F (C2 80 .. C2 9F) are C1 controls
        return in(byte(at + 1), lead == 0xc2 ? 0xa0 : 0x80, 0xbf) ? 2 : 0;
    if (in(lead, 0xe0, 0xef)) // from U+0800, without the surrogates (ED A0 .. ED BF)
        return in(byte(at + 1), lead == 0xe0 ? 0xa0 : 0x80, lead == 0xed ? 0x9f : 0xbf) &&
                       in(byte(at + 2), 0x80, 0xbf)
                   ? 3
                   : 0;
    if (in(lead, 0xf0, 0xf4)) // from U+10000 up to U+10FFFF
        return in(byte(at + 1), lead == 0xf0 ? 0x90 : 0x80, lead == 0xf4 ? 0x8f : 0xbf) &&
                       in(byte(at + 2), 0x80, 0xbf) && in(byte(at + 3), 0x80, 0xbf)
                   ? 4
                   : 0;
    return 0;
}

} // namespace

std::string Printable(std::string_view text)
{
    constexpr const char* kHex = "0123456789abcdef";
    std::string printable;
    printable.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
    {
        if (const std::size_t length = PrintableLength(text, i))
        {
            printable.append(text.substr(i, length));
            i += length;
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[i++]);
        printable += "\\x";
        printable += kHex[byte >> 4];
        printable += kHex[byte & 0xf];
    }
    return printable;
}

} // namespace Korvel::Core::Utils
