#include <Proc/Settings/ValueText.h>

#include <Core/Utils/Options.h>
#include <Proc/Settings/Throw.h>

#include <charconv>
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
    out.append(buffer, end);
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
    AppendNumber(out, value);
}

void AppendValue(std::string& out, double value)
{
    AppendNumber(out, value);
}

void AppendValue(std::string& out, const std::vector<float>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        if (i > 0)
            out += ',';
        AppendNumber(out, values[i]);
    }
}

void AppendFixed(std::string& out, double value)
{
    char buffer[400]; // the longest, the smallest subnormal, has 330 characters
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    (void)error;
    out.append(buffer, end);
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
