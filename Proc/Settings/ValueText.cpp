#include <Proc/Settings/ValueText.h>

#include <Core/Utils/Options.h>
#include <Proc/Settings/Throw.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace Korvel::Proc
{
namespace
{

template <class T> void AppendNumber(std::string& out, T value)
{
    char buffer[64]; // the longest shortest form of a double is 24 characters
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error; // the buffer is large enough for every value
    out.append(buffer,
               static_cast<std::size_t>(end - buffer)); // not the iterator form: it replaces
}

// A subnormal number in hexadecimal, "0x1.8p-1073": exact, so the reader takes it back without
// the underflow it reports for any decimal text that only rounds to it. Scaled by 2^64 the value
// is a normal number, whose form has one leading digit; the exponent is moved back.
template <class T> void AppendSubnormal(std::string& out, T value)
{
    constexpr int kScale = 64;
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::ldexp(std::abs(value), kScale),
                      std::chars_format::hex);
    (void)error;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t p = text.find('p');
    int exponent = 0;
    std::from_chars(text.data() + p + 1, text.data() + text.size(), exponent);
    out += std::signbit(value) ? "-0x" : "0x";
    out.append(text.substr(0, p + 1));
    AppendNumber(out, exponent - kScale);
}

// Floating-point numbers as the reader takes them back: the shortest decimal form, except for
// subnormal numbers.
template <class T> void AppendFloating(std::string& out, T value)
{
    if (std::fpclassify(value) == FP_SUBNORMAL)
        AppendSubnormal(out, value);
    else
        AppendNumber(out, value);
}

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool NeedsQuotes(std::string_view text)
{
    if (!text.empty() && (IsSpace(text.front()) || IsSpace(text.back())))
        return true;
    return text.find_first_of(":\"'") != std::string_view::npos;
}

bool ReadsBackAs(std::string_view candidate, std::string_view text)
{
    return IsOneValue(candidate) && Core::Utils::RemoveQuotes(candidate) == text;
}

} // namespace

void AppendValue(std::string& out, bool value)
{
    out += value ? '1' : '0';
}

void AppendValue(std::string& out, long long value)
{
    AppendNumber(out, value);
}

void AppendValue(std::string& out, unsigned long long value)
{
    AppendNumber(out, value);
}

void AppendValue(std::string& out, float value)
{
    AppendFloating(out, value);
}

void AppendValue(std::string& out, double value)
{
    AppendFloating(out, value);
}

void AppendValue(std::string& out, const std::vector<float>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        if (i > 0)
            out += ',';
        AppendFloating(out, values[i]);
    }
}

void AppendFixed(std::string& out, double value)
{
    // A subnormal number is written with all its digits (a multiple of 2^-1074 has at most 1074
    // after the point): the reader reports underflow for any shorter text that only rounds to
    // it. Every other value has a shortest form, of at most 330 characters.
    constexpr int kSubnormalDigits =
        std::numeric_limits<double>::digits - std::numeric_limits<double>::min_exponent;
    char buffer[kSubnormalDigits + 8];
    const bool subnormal = std::fpclassify(value) == FP_SUBNORMAL;
    const auto [end, error] =
        subnormal ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                  kSubnormalDigits)
                  : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    (void)error;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    if (subnormal)
        text = text.substr(0, text.find_last_not_of('0') + 1);
    out.append(text);
}

bool IsOneValue(std::string_view value)
{
    // The reader's own rule: the value ends at the first ':' outside quotes, and a quote runs to
    // the next quote of the same kind.
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        const char c = value[i];
        if (c == ':')
            return false;
        if (c == '"' || c == '\'')
        {
            const std::size_t closing = value.find(c, i + 1);
            if (closing == std::string_view::npos)
                return false;
            i = closing;
        }
    }
    return true;
}

void AppendText(std::string& out, std::string_view text)
{
    if (NeedsQuotes(text) || ReadsBackAs(text, text) == false)
    {
        // The quote the text does not hold reads best.
        const bool hasDouble = text.find('"') != std::string_view::npos;
        for (const char quote : {hasDouble ? '\'' : '"', hasDouble ? '"' : '\''})
        {
            std::string candidate;
            candidate.reserve(text.size() + 2);
            candidate += quote;
            candidate += text;
            candidate += quote;
            if (ReadsBackAs(candidate, text))
            {
                out += candidate;
                return;
            }
        }
        // A text that was read without quotes (it begins and ends differently) reads back as
        // written, even where quoting it would not.
        if (!ReadsBackAs(text, text))
            KORVEL_ROW_THROW(SettingsException,
                             "Can't write the text '" + std::string(text) +
                                 "' as an option value: no quoting reads it back");
    }
    out += text;
}

} // namespace Korvel::Proc
