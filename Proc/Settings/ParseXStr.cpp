/*
 * Splits text such as "16x9" at its first 'x' and converts both sides, returning them in written
 * order.
 */
#include <Proc/Settings/ParseXStr.h>

#include <Core/Utils/Convert.h>
#include <Proc/Settings/Throw.h>

#include <string_view>

namespace Korvel::Proc
{

std::tuple<VSize, VSize> ParseXStr(const std::string& text, const std::string& name)
{
    const auto x = text.find('x');
    if (x == std::string::npos)
        KORVEL_THROW(SettingsException, "Error: Can't parse " + name +
                                            ", no 'x' symbol, use following format: [a]x[b]");
    const std::string_view view(text);
    // Narrowed to 32 bits without a check, as frame sizes are.
    const auto first = static_cast<VSize>(Core::Utils::StoLL(view.substr(0, x)));
    // For "12x", x + 1 equals the length, which substr still accepts, so StoLL gets an empty view.
    const auto second = static_cast<VSize>(Core::Utils::StoLL(view.substr(x + 1)));
    return {first, second};
}

} // namespace Korvel::Proc
