#include <Core/Utils/Convert.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>

namespace Korvel::Core::Utils
{
namespace
{

// The "C" locale, created once: the *_l functions below read numbers by its rules, so a host
// that runs in a locale with a decimal comma still reads "0.5" as one half.
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// The C functions need a terminated text. Short texts are copied to the stack; longer ones to
// the heap.
class Terminated
{
public:
    explicit Terminated(std::string_view text)
    {
        if (text.size() < sizeof m_small)
        {
            std::memcpy(m_small, text.data(), text.size());
            m_small[text.size()] = '\0';
            m_text = m_small;
        }
        else
        {
            m_large.assign(text);
            m_text = m_large.c_str();
        }
    }
    const char* c_str() const { return m_text; }

private:
    char m_small[64];
    std::string m_large;
    const char* m_text;
};

// Mirrors the standard library's conversion wrapper: errno saved and restored, no characters
// consumed means invalid_argument, ERANGE (or a value outside Result) means out_of_range.
template <class Result, class Value, class Convert>
Result Call(const char* name, std::string_view text, std::size_t* index, Convert convert)
{
    const Terminated terminated(text);
    const char* begin = terminated.c_str();
    char* end = nullptr;
    const int savedErrno = errno;
    errno = 0;
    const Value value = convert(begin, &end);
    const bool range = errno == ERANGE;
    if (errno == 0)
        errno = savedErrno;
    if (end == begin)
        throw std::invalid_argument(name);
    if (range)
        throw std::out_of_range(name);
    if constexpr (!std::is_same_v<Result, Value>)
    {
        if (value < static_cast<Value>(std::numeric_limits<Result>::min()) ||
            value > static_cast<Value>(std::numeric_limits<Result>::max()))
            throw std::out_of_range(name);
    }
    if (index != nullptr)
        *index = static_cast<std::size_t>(end - begin);
    return static_cast<Result>(value);
}

bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Plain decimal texts ("0.5", "-12", "+3.", ".25") are by far the most common values. For them
// std::from_chars gives the same correctly rounded result as strtod, much faster; the shape is
// restricted so that neither overflow nor underflow can happen (at most 30 characters, no
// exponent). Anything else takes the C library's path.
template <class T> bool FastDecimal(std::string_view text, std::size_t* index, T& out)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsCSpace(text[pos]))
        ++pos;
    const std::size_t start = pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
    {
        negative = text[pos] == '-';
        ++pos;
    }
    // The digits as one integer (while at most 19 of them), and how many follow the point.
    const std::size_t numberStart = pos;
    std::size_t digits = 0;
    std::size_t fraction = 0;
    unsigned long long mantissa = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
    {
        mantissa = mantissa * 10 + static_cast<unsigned>(text[pos] - '0');
        ++pos, ++digits;
    }
    if (pos < text.size() && text[pos] == '.')
    {
        ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
        {
            mantissa = mantissa * 10 + static_cast<unsigned>(text[pos] - '0');
            ++pos, ++digits, ++fraction;
        }
    }
    if (digits == 0 || pos - start > 30)
        return false;
    // An exponent, a hexadecimal prefix or any other continuation could extend the number.
    if (pos < text.size())
    {
        const char next = text[pos];
        if (next == 'e' || next == 'E' || next == 'x' || next == 'X' || next == 'p' || next == 'P')
            return false;
    }
    // Few digits and a short fraction: the digits as an integer and the power of ten are both
    // exact in T, so one division rounds correctly, as from_chars does.
    constexpr unsigned long long kExactMantissa =
        std::is_same_v<T, float> ? 1ull << 24 : 1ull << 53;
    constexpr std::size_t kExactPowers = std::is_same_v<T, float> ? 10 : 22;
    if (digits <= 19 && mantissa <= kExactMantissa && fraction <= kExactPowers)
    {
        static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const T value = static_cast<T>(mantissa) / static_cast<T>(kPowers[fraction]);
        out = negative ? -value : value;
        if (index != nullptr)
            *index = pos;
        return true;
    }
    T value{};
    const auto result = std::from_chars(text.data() + numberStart, text.data() + pos, value);
    if (result.ec != std::errc() || result.ptr != text.data() + pos)
        return false;
    out = negative ? -value : value;
    if (index != nullptr)
        *index = pos;
    return true;
}

// Plain decimal integers ("12", "-3", "  +7", "12abc") take a path without the C library: at
// most 18 digits cannot overflow 64 bits, so the only range check left is the one against the
// result type, which gives the same out_of_range as the standard functions. Other bases, longer
// digit runs and texts without a digit go the C library's way, which also produces the errors.
// Unsigned results never take this path for a '-' sign: strtoul negates such values.
template <class Result>
bool FastInteger(std::string_view text, std::size_t* index, int base, const char* name, Result& out)
{
    if (base != 10)
        return false;
    std::size_t pos = 0;
    while (pos < text.size() && IsCSpace(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
    {
        negative = text[pos] == '-';
        ++pos;
    }
    if constexpr (std::is_unsigned_v<Result>)
    {
        if (negative)
            return false;
    }
    const std::size_t digitsStart = pos;
    unsigned long long magnitude = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
    {
        if (pos - digitsStart == 18)
            return false;
        magnitude = magnitude * 10 + static_cast<unsigned>(text[pos] - '0');
        ++pos;
    }
    if (pos == digitsStart)
        return false;
    if constexpr (std::is_unsigned_v<Result>)
    {
        if constexpr (sizeof(Result) < sizeof magnitude)
        {
            if (magnitude > std::numeric_limits<Result>::max())
                throw std::out_of_range(name);
        }
        out = static_cast<Result>(magnitude);
    }
    else
    {
        const long long value =
            negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
        if constexpr (sizeof(Result) < sizeof value)
        {
            if (value < std::numeric_limits<Result>::min() ||
                value > std::numeric_limits<Result>::max())
                throw std::out_of_range(name);
        }
        out = static_cast<Result>(value);
    }
    if (index != nullptr)
        *index = pos;
    return true;
}

} // namespace

int StoI(std::string_view text, std::size_t* index, int base)
{
    int fast;
    if (FastInteger(text, index, base, "stoi", fast))
        return fast;
    return Call<int, long>("stoi", text, index,
                           [base](const char* b, char** e)
                           { return strtol_l(b, e, base, CLocale()); });
}

unsigned long StoUL(std::string_view text, std::size_t* index, int base)
{
    unsigned long fast;
    if (FastInteger(text, index, base, "stoul", fast))
        return fast;
    return Call<unsigned long, unsigned long>("stoul", text, index,
                                              [base](const char* b, char** e)
                                              { return strtoul_l(b, e, base, CLocale()); });
}

long long StoLL(std::string_view text, std::size_t* index, int base)
{
    long long fast;
    if (FastInteger(text, index, base, "stoll", fast))
        return fast;
    return Call<long long, long long>("stoll", text, index,
                                      [base](const char* b, char** e)
                                      { return strtoll_l(b, e, base, CLocale()); });
}

unsigned long long StoULL(std::string_view text, std::size_t* index, int base)
{
    unsigned long long fast;
    if (FastInteger(text, index, base, "stoull", fast))
        return fast;
    return Call<unsigned long long, unsigned long long>(
        "stoull", text, index,
        [base](const char* b, char** e) { return strtoull_l(b, e, base, CLocale()); });
}

float StoF(std::string_view text, std::size_t* index)
{
    float value;
    if (FastDecimal(text, index, value))
        return value;
    return Call<float, float>("stof", text, index,
                              [](const char* b, char** e) { return strtof_l(b, e, CLocale()); });
}

double StoD(std::string_view text, std::size_t* index)
{
    double value;
    if (FastDecimal(text, index, value))
        return value;
    return Call<double, double>("stod", text, index,
                                [](const char* b, char** e) { return strtod_l(b, e, CLocale()); });
}

} // namespace Korvel::Core::Utils
