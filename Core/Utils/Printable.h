#pragma once

#include <Proc/Settings/Export.h>

#include <string>
#include <string_view>

namespace Korvel::Core::Utils
{

// `text` safe to echo on a terminal or into a log: well-formed printable UTF-8 is kept, and every
// other byte (C0 controls and DEL, the C1 controls U+0080 .. U+009F, bytes outside a well-formed
// sequence: overlong forms, surrogates, anything beyond U+10FFFF) is written as \xHH, byte by
// byte, so that echoed input can neither send escape sequences nor split a line or a column.
// The result is printable itself: escaping it again changes nothing.
KORVEL_SETTINGS_EXPORT std::string Printable(std::string_view text);

} // namespace Korvel::Core::Utils
