#include <Core/Utils/Options.h>

#include <Core/Utils/OptionScan.h>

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

} // namespace

namespace Detail
{
// Sixteen characters at a time where the processor offers it, the rest one by one.
unsigned long long SpecialBits(const char* p, std::size_t n)
{
    unsigned long long bits = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i colon = _mm_set1_epi8(':');
    const __m128i equals = _mm_set1_epi8('=');
    const __m128i doubleQuote = _mm_set1_epi8('"');
    const __m128i singleQuote = _mm_set1_epi8('\'');
    for (; i + 16 <= n; i += 16)
    {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(block, colon), _mm_cmpeq_epi8(block, equals)),
            _mm_or_si128(_mm_cmpeq_epi8(block, doubleQuote), _mm_cmpeq_epi8(block, singleQuote)));
        bits |= static_cast<unsigned long long>(static_cast<unsigned>(_mm_movemask_epi8(hits)))
                << i;
    }
#endif
    for (; i < n; ++i)
    {
        if (kClass[static_cast<unsigned char>(p[i])] != kPlain)
            bits |= 1ull << i;
    }
    return bits;
}

void ThrowUnclosedQuote(char quote, std::size_t position)
{
    KORVEL_THROW(Proc::SettingsException, std::string("Can't parse option string: the quote ") +
                                              quote + " at position " + std::to_string(position) +
                                              " is never closed");
}
} // namespace Detail

bool OptionTokenizer::Next(std::string_view& key, std::string_view& value)
{
    return Detail::NextOption(m_state, key, value);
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
