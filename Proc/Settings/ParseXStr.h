#pragma once

#include <Proc/Settings/Export.h>

#include <cstdint>
#include <string>
#include <tuple>

namespace Korvel::Proc
{

using VSize = int32_t;

// The 32-bit field that each of the two numbers of "AxB" is read into, and so the values it
// takes.
enum class XStrField
{
    Size,     // a frame's width or height: unsigned, 0 .. 4294967295
    Signed32, // a pixel aspect's term: -2147483648 .. 2147483647
};

// Reads "AxB" (a frame size, an aspect): the numbers before and after the first 'x', each read
// as a base-10 64-bit integer, and returns them in 32 bits (a size above 2147483647 as the
// negative VSize of the same bits, which a frame's unsigned field reads back as itself).
// Without an 'x' it throws SettingsException naming `name`; a side that is not a number throws
// std::invalid_argument; a number that does not fit `field` throws std::out_of_range, as the
// standard conversions do for a number outside their type, with a what() naming `name`, the
// number and the range ("Error: Can't parse sizes, -1 does not fit in [0, 4294967295]"), never
// a wrapped value.
KORVEL_SETTINGS_EXPORT std::tuple<VSize, VSize> ParseXStr(const std::string& text,
                                                          const std::string& name, XStrField field);

} // namespace Korvel::Proc
