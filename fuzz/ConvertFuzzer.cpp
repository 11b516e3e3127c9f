// The conversions against the standard functions they stand for (the process runs in the "C"
// locale): the same value, the same count of characters consumed, the same exception type.
// First byte: the function and, for integers, the base; the rest is the text.

#include "FuzzSupport.h"

#include <Core/Utils/Convert.h>

#include <cmath>
#include <cstring>
#include <string>

using namespace Korvel;

namespace
{

// Runs a library conversion and its std counterpart on the same text and aborts the process on a
// mismatch. The entry point takes the function from the first byte and calls Compare with two
// lambdas of the same shape. Compare puts each one through Run, which turns a return or an
// exception into a Result, so that both sides can be compared as plain data. No state is kept from
// one input to the next.
enum class Outcome
{
    Value,
    Invalid,
    Range,
};

template <class T> struct Result
{
    Outcome outcome = Outcome::Value;
    T value{};
    std::size_t index = 0;
};

// An exception of another type is not caught here, so it leaves the fuzz target and ends the run.
// After a caught one, value keeps its default.
template <class T, class Action> Result<T> Run(Action&& action)
{
    Result<T> result;
    try
    {
        result.value = action(&result.index);
    }
    catch (const std::invalid_argument&)
    {
        result.outcome = Outcome::Invalid;
    }
    catch (const std::out_of_range&)
    {
        result.outcome = Outcome::Range;
    }
    return result;
}

template <class T> bool Same(T a, T b)
{
    // The bytes are compared so that 0.0 and -0.0 count as different, which == would hide. Two
    // NaNs pass whatever their bits are, since NaN is not equal to itself.
    if constexpr (std::is_floating_point_v<T>)
        return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}

template <class T, class Ours, class Standard>
void Compare(const char* name, const std::string& text, Ours ours, Standard standard)
{
    const Result<T> a = Run<T>([&](std::size_t* index) { return ours(text, index); });
    const Result<T> b = Run<T>([&](std::size_t* index) { return standard(text, index); });
    if (a.outcome != b.outcome)
        Fuzz::Fail(std::string(name) + ": another outcome than the standard function");
    // Fail does not return, so the outcomes are equal here and testing one side is enough. After
    // an exception there is no value or length to compare.
    if (a.outcome == Outcome::Value && (!Same(a.value, b.value) || a.index != b.index))
        Fuzz::Fail(std::string(name) + ": another value or length than the standard function");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // data[0] needs one byte, and size - 1 would wrap around for an empty input.
    if (size == 0)
        return 0;
    const unsigned selector = data[0];
    // Built with a length, so zero bytes inside the input stay part of the text.
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Bases 0 and 2 .. 36, with 10 the most frequent.
    const unsigned pick = (selector >> 3) % 40;
    const int base = pick < 35 ? static_cast<int>(pick) + 2 : (pick == 35 ? 0 : 10);
    namespace U = Core::Utils;
    // The remainder gives each byte value a case: 9 leaves 3 and runs StoULL, 11 leaves 5 and runs
    // StoD through default.
    switch (selector % 6)
    {
    case 0:
        Compare<int>(
            "StoI", text, [&](const std::string& t, std::size_t* i) { return U::StoI(t, i, base); },
            [&](const std::string& t, std::size_t* i) { return std::stoi(t, i, base); });
        break;
    case 1:
        Compare<unsigned long>(
            "StoUL", text,
            [&](const std::string& t, std::size_t* i) { return U::StoUL(t, i, base); },
            [&](const std::string& t, std::size_t* i) { return std::stoul(t, i, base); });
        break;
    case 2:
        Compare<long long>(
            "StoLL", text,
            [&](const std::string& t, std::size_t* i) { return U::StoLL(t, i, base); },
            [&](const std::string& t, std::size_t* i) { return std::stoll(t, i, base); });
        break;
    case 3:
        Compare<unsigned long long>(
            "StoULL", text,
            [&](const std::string& t, std::size_t* i) { return U::StoULL(t, i, base); },
            [&](const std::string& t, std::size_t* i) { return std::stoull(t, i, base); });
        break;
    case 4:
        // The floating-point conversions take no base, so these lambdas capture nothing.
        Compare<float>(
            "StoF", text, [](const std::string& t, std::size_t* i) { return U::StoF(t, i); },
            [](const std::string& t, std::size_t* i) { return std::stof(t, i); });
        break;
    default:
        Compare<double>(
            "StoD", text, [](const std::string& t, std::size_t* i) { return U::StoD(t, i); },
            [](const std::string& t, std::size_t* i) { return std::stod(t, i); });
        break;
    }
    return 0;
}
