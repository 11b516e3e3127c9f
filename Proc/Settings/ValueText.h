#pragma once

// The writing half of the value codecs: each appends the text that the matching reader
// (ParseValue) turns back into the same value, whatever the process locale.

#include <Proc/Settings/Export.h>

#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Proc
{

KORVEL_SETTINGS_EXPORT void AppendValue(std::string& out, bool value); // "1" or "0"
KORVEL_SETTINGS_EXPORT void AppendValue(std::string& out, long long value);
KORVEL_SETTINGS_EXPORT void AppendValue(std::string& out, unsigned long long value);
// The shortest text that reads back to the same value ("inf", "-inf" and "nan" included);
// subnormal numbers, which decimal text only rounds to, exactly in hexadecimal ("0x1p-1074").
KORVEL_SETTINGS_EXPORT void AppendValue(std::string& out, float value);
KORVEL_SETTINGS_EXPORT void AppendValue(std::string& out, double value);
// Each value as above, separated by ','; nothing for an empty list.
KORVEL_SETTINGS_EXPORT void AppendValue(std::string& out, const std::vector<float>& values);
// The shortest text without an exponent that reads back to the same value ("0.00001", not
// "1e-05"), for readers that take digits, points and signs only; a subnormal number with all its
// digits.
KORVEL_SETTINGS_EXPORT void AppendFixed(std::string& out, double value);

// A text value, enclosed in quotes where it holds ':', a quote or surrounding white space, so
// that the option reader gives back exactly `text` after removing one pair of quotes. Throws
// SettingsException for the rare text no quoting can carry (both kinds of quotes, unbalanced,
// and a ':'); every text the reader produced can be written.
KORVEL_SETTINGS_EXPORT void AppendText(std::string& out, std::string_view text);

// Whether `value`, written after "key=", is read back as one whole value.
KORVEL_SETTINGS_EXPORT bool IsOneValue(std::string_view value);

} // namespace Korvel::Proc
