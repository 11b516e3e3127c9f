#pragma once

#include <Proc/Settings/Export.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The option-string reader.
//
// An option string is a list of `key=value` pairs separated by ':'. The key is the text before
// the pair's first '=', without surrounding white space; the value is everything after it, up
// to the next separator, exactly as written. A value, or a part of it, may be enclosed in double
// or single quotes, inside which ':' is an ordinary character, so one option string can carry
// another. A piece without '=' is ignored; when a key is given twice, the last one wins. A quote
// that is never closed throws SettingsException; nothing else is an error.
namespace Korvel::Core::Utils
{

namespace Detail
{
// Where a scan of an option string stands (OptionScan.h walks it).
struct OptionScanState
{
    explicit OptionScanState(std::string_view options)
        : text(options.data()), size(options.size()), done(options.empty())
    {
    }

    const char* text;
    std::size_t size;
    std::size_t piece = 0; // where the next piece begins
    // The special characters (':', '=', quotes) of text[window, windowEnd) not yet passed, one
    // bit each.
    std::size_t window = 0;
    std::size_t windowEnd = 0;
    unsigned long long bits = 0;
    bool done;
};
} // namespace Detail

// Walks the pairs of an option string in the order they are written, without allocating.
class KORVEL_SETTINGS_EXPORT OptionTokenizer
{
public:
    explicit OptionTokenizer(std::string_view options) : m_state(options) {}
    // The next pair; false at the end. Throws SettingsException on an unclosed quote.
    bool Next(std::string_view& key, std::string_view& value);

private:
    Detail::OptionScanState m_state;
};

// The value text of every listed key that occurs in `options`; unlisted keys are left out.
KORVEL_SETTINGS_EXPORT std::map<std::string, std::string>
GetOptionsMap(const std::string& options, const std::vector<std::string>& keys);

// `value` without one pair of matching enclosing quotes ("…" or '…'); otherwise unchanged.
KORVEL_SETTINGS_EXPORT std::string RemoveQuotes(std::string_view value);

// Every match of `expression` in `text`, split at the first `separator` into key and value.
KORVEL_SETTINGS_EXPORT std::map<std::string, std::string>
StringRegexSearch(const std::string& text, const std::string& expression, char separator);

} // namespace Korvel::Core::Utils
