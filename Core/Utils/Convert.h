#pragma once

#include <Proc/Settings/Export.h>

#include <cstddef>
#include <string_view>

// Text to number conversions that behave exactly as std::stoi, std::stoul, std::stoll,
// std::stoull, std::stof and std::stod do in the "C" locale, whatever the process locale is:
// leading white space skipped, the longest valid prefix converted, std::invalid_argument when
// there is no number, std::out_of_range when it does not fit. `index`, when given, receives the
// number of characters consumed, as the standard functions report it.
namespace Korvel::Core::Utils
{

KORVEL_SETTINGS_EXPORT int StoI(std::string_view text, std::size_t* index = nullptr, int base = 10);
KORVEL_SETTINGS_EXPORT unsigned long StoUL(std::string_view text, std::size_t* index = nullptr,
                                           int base = 10);
KORVEL_SETTINGS_EXPORT long long StoLL(std::string_view text, std::size_t* index = nullptr,
                                       int base = 10);
KORVEL_SETTINGS_EXPORT unsigned long long StoULL(std::string_view text,
                                                 std::size_t* index = nullptr, int base = 10);
KORVEL_SETTINGS_EXPORT float StoF(std::string_view text, std::size_t* index = nullptr);
KORVEL_SETTINGS_EXPORT double StoD(std::string_view text, std::size_t* index = nullptr);

} // namespace Korvel::Core::Utils
