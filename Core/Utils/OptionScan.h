#pragma once

// The option reader's scan, shared by OptionTokenizer and the option tables. Inline, so that a
// caller's loop over the pairs keeps the scan's state in registers.

#include <Core/Utils/Options.h>

#include <cstddef>
#include <cstring>
#include <string_view>

// Inlined even where the compiler would not: the point is a loop without calls.
#define KORVEL_SCAN_INLINE inline __attribute__((always_inline))

namespace Korvel::Core::Utils::Detail
{

// One bit for each of ':', '=', '"', '\'' in [p, p + n), n at most 64.
unsigned long long SpecialBits(const char* p, std::size_t n);
[[noreturn]] void ThrowUnclosedQuote(char quote, std::size_t position);

inline bool IsOptionSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r'); // " \t\n\v\f\r"
}

// The position of the next special character not yet passed; the size when there is none. Each
// 64 characters are scanned once, for every pair they hold.
KORVEL_SCAN_INLINE std::size_t NextSpecial(OptionScanState& s)
{
    while (s.bits == 0)
    {
        if (s.windowEnd >= s.size)
            return s.size;
        s.window = s.windowEnd;
        const std::size_t rest = s.size - s.window;
        s.windowEnd = s.window + (rest < 64 ? rest : 64);
        s.bits = SpecialBits(s.text + s.window, s.windowEnd - s.window);
    }
    return s.window + static_cast<std::size_t>(__builtin_ctzll(s.bits));
}

// Passes the special character NextSpecial found.
KORVEL_SCAN_INLINE void PassSpecial(OptionScanState& s)
{
    s.bits &= s.bits - 1;
}

// Goes on at `position` (after a quoted text), passing every special character before it.
inline void SkipTo(OptionScanState& s, std::size_t position)
{
    if (position >= s.windowEnd)
    {
        s.window = s.windowEnd = position; // just after a closing quote: at most the size
        s.bits = 0;
        return;
    }
    s.bits &= ~((1ull << (position - s.window)) - 1);
}

// The next pair: its piece ends at the first ':' outside quotes, and its first '=' (quoted or
// not) splits the key (without surrounding white space) from the value (as written).
KORVEL_SCAN_INLINE bool NextOption(OptionScanState& s, std::string_view& key,
                                   std::string_view& value)
{
    while (!s.done)
    {
        const std::size_t begin = s.piece;
        std::size_t equals = std::string_view::npos;
        std::size_t end;
        for (;;)
        {
            const std::size_t at = NextSpecial(s);
            if (at == s.size)
            {
                end = at;
                s.done = true;
                break;
            }
            const char c = s.text[at];
            if (c == ':')
            {
                end = at;
                s.piece = at + 1;
                PassSpecial(s);
                break;
            }
            if (c == '=')
            {
                if (equals == std::string_view::npos)
                    equals = at;
                PassSpecial(s);
                continue;
            }
            // A quote: everything up to the same quote is ordinary text, '=' included.
            const char* const opened = s.text + at;
            const void* closing = std::memchr(opened + 1, c, s.size - at - 1);
            if (closing == nullptr)
                ThrowUnclosedQuote(c, at);
            const std::size_t closed =
                static_cast<std::size_t>(static_cast<const char*>(closing) - s.text);
            if (equals == std::string_view::npos)
            {
                const void* inner = std::memchr(opened + 1, '=', closed - at - 1);
                if (inner != nullptr)
                    equals = static_cast<std::size_t>(static_cast<const char*>(inner) - s.text);
            }
            SkipTo(s, closed + 1);
        }
        if (equals == std::string_view::npos)
            continue; // a piece without '=' carries no option
        std::size_t first = begin;
        std::size_t last = equals;
        // Every white-space character sorts at or below ' '.
        while (first < last && static_cast<unsigned char>(s.text[first]) <= ' ' &&
               IsOptionSpace(s.text[first]))
            ++first;
        while (last > first && static_cast<unsigned char>(s.text[last - 1]) <= ' ' &&
               IsOptionSpace(s.text[last - 1]))
            --last;
        key = std::string_view(s.text + first, last - first);
        value = std::string_view(s.text + equals + 1, end - equals - 1);
        return true;
    }
    return false;
}

} // namespace Korvel::Core::Utils::Detail
