// ParseXStr against its definition: the text before and after the first 'x', each read as
// std::stoll reads it, then checked against the frame size's unsigned 32 bits (std::out_of_range
// outside them); no 'x' is a SettingsException.

#include "FuzzSupport.h"

#include <Proc/Settings/ParseXStr.h>

#include <string>

using namespace Korvel;

namespace
{

// Gives the same text to ParseXStr and to a small model built on std::stoll, and reduces both runs
// to an Outcome through Run. The outcomes must agree first; the numbers are compared only when
// both sides returned. An exception of a type that Run does not list leaves the target and ends
// the run.
enum class Outcome
{
    Value,
    Settings,
    Invalid,
    Range,
};

template <class Action> Outcome Run(Action&& action)
{
    try
    {
        action();
        return Outcome::Value;
    }
    catch (const Proc::SettingsException&)
    {
        return Outcome::Settings;
    }
    catch (const std::invalid_argument&)
    {
        return Outcome::Invalid;
    }
    catch (const std::out_of_range&)
    {
        return Outcome::Range;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::tuple<Proc::VSize, Proc::VSize> result;
    const Outcome outcome =
        Run([&] { result = Proc::ParseXStr(text, "sizes", Proc::XStrField::Size); });

    std::tuple<Proc::VSize, Proc::VSize> expected;
    const Outcome model = Run(
        [&]
        {
            const auto x = text.find('x');
            if (x == std::string::npos)
                throw Proc::SettingsException();
            const long long first = std::stoll(text.substr(0, x), nullptr, 10);
            const long long second = std::stoll(text.substr(x + 1), nullptr, 10);
            for (const long long side : {first, second})
                if (side < 0 || side > 4294967295LL)
                    throw std::out_of_range("size");
            expected = {static_cast<Proc::VSize>(first), static_cast<Proc::VSize>(second)};
        });
    Fuzz::Expect(outcome == model, "ParseXStr fails differently from std::stoll");
    if (outcome == Outcome::Value)
        Fuzz::Expect(result == expected, "ParseXStr reads other numbers than std::stoll");
    return 0;
}
