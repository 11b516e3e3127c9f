#pragma once

// The one way this library throws. Every throw is built in the same order: the exception type,
// its description record, the call stack, then boost::throw_exception with the location of the
// throw site. The macros exist so that the location names the function that throws (a setter,
// not a helper).

#include <Exception/Exception.h>
#include <Proc/Settings/Export.h>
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

// The function that reads or writes an option string on this thread, for the length of one
// scope (KORVEL_OPTIONS_SCOPE): a class's Deserialize opens one, WriteOptions another. A rule
// an option table's row checks is reported there, at the row's line: a host knows Deserialize,
// not the table builder, helper or lambda the row was made in. Scopes nest (a composite reads
// its inner objects): the innermost one names the function.
class KORVEL_SETTINGS_EXPORT OptionsScope
{
public:
    explicit OptionsScope(const char* function) noexcept;
    ~OptionsScope();
    OptionsScope(const OptionsScope&) = delete;
    OptionsScope& operator=(const OptionsScope&) = delete;

    // The innermost scope's function on this thread, or null outside every scope.
    static const char* Function() noexcept;

private:
    const char* m_outer;
};

// `row` (a row's file and line) in the function of the innermost options scope; `row` itself
// outside every scope.
KORVEL_SETTINGS_EXPORT boost::source_location RowLocation(const boost::source_location& row);

// Throws E with `description` from a table row: located at the row, in the scope's function.
template <class E>
[[noreturn]] void ThrowFromRow(const std::string& description, const boost::source_location& row)
{
    Throw<E>(description, RowLocation(row));
}

} // namespace Korvel::Proc::Detail

// Opens the options scope of the function it is written in, for the rest of its block: the first
// line of every Deserialize.
#define KORVEL_OPTIONS_SCOPE                                                                       \
    const ::Korvel::Proc::Detail::OptionsScope korvelOptionsScope(BOOST_CURRENT_FUNCTION)

// Throws E with `message` from a row's own code (a lambda or helper inside a table): located at
// this line, in the function that reads or writes the option string.
#define KORVEL_ROW_THROW(E, message)                                                               \
    ::Korvel::Proc::Detail::ThrowFromRow<E>((message), BOOST_CURRENT_LOCATION)

// Throws E with `message` from a row unless `condition` holds.
#define KORVEL_ROW_REQUIRE(condition, E, message)                                                  \
    do                                                                                             \
    {                                                                                              \
        if (!(condition))                                                                          \
            KORVEL_ROW_THROW(E, message);                                                          \
    } while (false)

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

// Throws E with `message` unless `range` contains `value`.
#define KORVEL_REQUIRE_IN(value, range, E, message)                                                \
    KORVEL_REQUIRE((range).Contains(value), E, message)

// The same from a table row's own code (KORVEL_ROW_THROW).
#define KORVEL_ROW_REQUIRE_IN(value, range, E, message)                                            \
    KORVEL_ROW_REQUIRE((range).Contains(value), E, message)
