#include <Proc/Settings/ParseXStr.h>

#include <Core/Utils/Convert.h>
#include <Proc/Settings/Throw.h>

#include <limits>
#include <stdexcept>
#include <string_view>

namespace Korvel::Proc
{
namespace
{

// `value` in the 32 bits of `field`, or std::out_of_range.
VSize Fit(long long value, XStrField field, const std::string& name)
{
    const bool size = field == XStrField::Size;
    const long long low = size ? 0 : std::numeric_limits<int32_t>::min();
    const long long high =
        size ? std::numeric_limits<uint32_t>::max() : std::numeric_limits<int32_t>::max();
    if (value < low || value > high)
        throw std::out_of_range("Error: Can't parse " + name + ", " + std::to_string(value) +
                                " does not fit in [" + std::to_string(low) + ", " +
                                std::to_string(high) + "]");
    return static_cast<VSize>(static_cast<uint32_t>(value)); // the same 32 bits
}

} // namespace

std::tuple<VSize, VSize> ParseXStr(const std::string& text, const std::string& name,
                                   XStrField field)
{
    const auto x = text.find('x');
    if (x == std::string::npos)
        KORVEL_THROW(SettingsException, "Error: Can't parse " + name +
                                            ", no 'x' symbol, use following format: [a]x[b]");
    const std::string_view view(text);
    // Both sides are converted before either is checked: a side that is no number is reported
    // as the conversion reports it.
    const long long first = Core::Utils::StoLL(view.substr(0, x));
    const long long second = Core::Utils::StoLL(view.substr(x + 1));
    return {Fit(first, field, name), Fit(second, field, name)};
}

} // namespace Korvel::Proc
