#include <Core/Utils/Options.h>

#include <Proc/Settings/Throw.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <regex>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Korvel::Core::Utils
{
namespace
{

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r'); // " \t\n\v\f\r"
}

std::string_view Trim(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsSpace(text[first]))
        ++first;
    if (first == last)
        return {};
    while (IsSpace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// Characters that end a run of ordinary text inside a piece.
enum CharClass : unsigned char
{
    kPlain,
    kSpecial, // ':', '=', '"', '\''
};

constexpr auto MakeClassTable()
{
    struct Table
    {
        unsigned char entries[256] = {};
        constexpr unsigned char operator[](unsigned char c) const { return entries[c]; }
    } table;
    for (const unsigned char c : {':', '=', '"', '\''})
        table.entries[c] = kSpecial;
    return table;
}
constexpr auto kClass = MakeClassTable();

// The first of ':', '=', '"', '\'' in [p, last), or last. Sixteen characters at a time where the
// processor offers it; the blocks never reach past `last`.
const char* FindSpecial(const char* p, const char* last)
{
#if defined(__SSE2__)
    const __m128i colon = _mm_set1_epi8(':');
    const __m128i equals = _mm_set1_epi8('=');
    const __m128i doubleQuote = _mm_set1_epi8('"');
    const __m128i singleQuote = _mm_set1_epi8('\'');
    while (last - p >= 16)
    {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(block, colon), _mm_cmpeq_epi8(block, equals)),
            _mm_or_si128(_mm_cmpeq_epi8(block, doubleQuote), _mm_cmpeq_epi8(block, singleQuote)));
        const int mask = _mm_movemask_epi8(hits);
        if (mask != 0)
            return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    while (p != last && kClass[static_cast<unsigned char>(*p)] == kPlain)
        ++p;
    return p;
}

} // namespace

bool OptionTokenizer::Next(std::string_view& key, std::string_view& value)
{
    while (!m_done)
    {
        // One pass over the piece: its end is the first ':' outside quotes; its first '=' (quoted
        // or not) splits key from value. Ordinary characters are skipped through a table.
        const char* const begin = m_rest.data();
        const char* const last = begin + m_rest.size();
        const char* p = begin;
        const char* equals = nullptr;
        for (;;)
        {
            p = FindSpecial(p, last);
            if (p == last || *p == ':')
                break;
            if (*p == '=')
            {
                if (equals == nullptr)
                    equals = p;
                ++p;
                continue;
            }
            // A quote: everything up to the same quote is ordinary text, '=' included.
            const char quote = *p;
            const char* const opened = p;
            const void* closing = std::memchr(p + 1, quote, static_cast<std::size_t>(last - p - 1));
            if (closing == nullptr)
                KORVEL_THROW(
                    Proc::SettingsException,
                    std::string("Can't parse option string: the quote ") + quote + " at position " +
                        std::to_string(m_consumed + static_cast<std::size_t>(opened - begin)) +
                        " is never closed");
            if (equals == nullptr)
            {
                const void* inner = std::memchr(
                    p + 1, '=',
                    static_cast<std::size_t>(static_cast<const char*>(closing) - p - 1));
                if (inner != nullptr)
                    equals = static_cast<const char*>(inner);
            }
            p = static_cast<const char*>(closing) + 1;
        }

        const std::size_t end = static_cast<std::size_t>(p - begin);
        const std::string_view piece = m_rest.substr(0, end);
        if (end < m_rest.size())
        {
            m_rest.remove_prefix(end + 1);
            m_consumed += end + 1;
        }
        else
            m_done = true;

        if (equals == nullptr)
            continue; // a piece without '=' carries no option
        const std::size_t at = static_cast<std::size_t>(equals - begin);
        key = Trim(piece.substr(0, at));
        value = piece.substr(at + 1);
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

namespace
{

// Compiling an expression costs many times what a search of a short text does, and callers
// search with the same few expressions again and again: each thread keeps the last few it
// compiled, so that searches with different expressions in turn do not compile them anew.
const std::regex& Compiled(const std::string& expression)
{
    struct Slot
    {
        std::string expression;
        std::unique_ptr<const std::regex> regex;
    };
    constexpr std::size_t kSlots = 8;
    thread_local Slot slots[kSlots];
    thread_local std::size_t next = 0; // the slot the next new expression replaces
    for (Slot& slot : slots)
    {
        if (slot.regex && slot.expression == expression)
            return *slot.regex;
    }
    Slot& slot = slots[next];
    slot.regex.reset();
    // libstdc++ matches by default with one level of recursion per character a repetition
    // consumes, so a long run of digits overflows the stack; its polynomial mode keeps the
    // depth bounded by the expression (the same matches for expressions without
    // back-references).
#ifdef __GLIBCXX__
    slot.regex = std::make_unique<const std::regex>(
        expression, std::regex::ECMAScript | std::regex_constants::__polynomial);
#else
    slot.regex = std::make_unique<const std::regex>(expression);
#endif
    slot.expression = expression;
    next = (next + 1) % kSlots;
    return *slot.regex;
}

} // namespace

std::map<std::string, std::string> StringRegexSearch(const std::string& text,
                                                     const std::string& expression, char separator)
{
    std::map<std::string, std::string> result;
    const std::regex& re = Compiled(expression);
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
