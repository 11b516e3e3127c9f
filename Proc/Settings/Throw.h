#pragma once

// The one way this library throws. Every throw is built in the same order: the exception type,
// its description record, the call stack, then boost::throw_exception with the location of the
// throw site. The macros exist so that the location names the function that throws (a setter,
// not a helper).

#include <Exception/Exception.h>
#include <Proc/Settings/ProcException.h>

#include <boost/assert/source_location.hpp>
#include <boost/throw_exception.hpp>

#include <stdexcept>
#include <string>

namespace Korvel::Proc::Detail
{

template <class E>
[[noreturn]] void Throw(const std::string& description, const boost::source_location& location)
{
    boost::throw_exception(Korvel::AddStack(E() << Korvel::ErrorDescription(description)),
                           location);
}

[[noreturn]] inline void ThrowLogic(const std::string& message,
                                    const boost::source_location& location)
{
    boost::throw_exception(Korvel::AddStack(std::logic_error(message)), location);
}

} // namespace Korvel::Proc::Detail

// Throws exception type E (SettingsException, EffectException, AnalyzerException) with the
// description `message`.
#define KORVEL_THROW(E, message) ::Korvel::Proc::Detail::Throw<E>((message), BOOST_CURRENT_LOCATION)

// Throws E with `message` unless `condition` holds.
#define KORVEL_REQUIRE(condition, E, message)                                                      \
    do                                                                                             \
    {                                                                                              \
        if (!(condition))                                                                          \
            KORVEL_THROW(E, message);                                                              \
    } while (false)

// Throws E with `message` unless low <= value <= high. Not-a-number is outside every range.
#define KORVEL_REQUIRE_RANGE(value, low, high, E, message)                                         \
    KORVEL_REQUIRE((value) >= (low) && (value) <= (high), E, message)

// A contract violation: std::logic_error carrying the call stack in its message.
#define KORVEL_THROW_LOGIC(message)                                                                \
    ::Korvel::Proc::Detail::ThrowLogic((message), BOOST_CURRENT_LOCATION)
