#pragma once

#include <Proc/Settings/Export.h>

#include <cstdint>
#include <string>
#include <tuple>

namespace Korvel::Proc
{

using VSize = int32_t;

// Reads "AxB" (a frame size, an aspect): the numbers before and after the first 'x', each read
// as a base-10 64-bit integer and narrowed to 32 bits. Without an 'x' it throws
// SettingsException naming `name`; a side that is not a number throws std::invalid_argument.
KORVEL_SETTINGS_EXPORT std::tuple<VSize, VSize> ParseXStr(const std::string& text,
                                                          const std::string& name);

} // namespace Korvel::Proc
