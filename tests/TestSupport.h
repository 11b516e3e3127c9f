#pragma once

// Assertions shared by the tests: what a caller can read back from a library exception.

#include <Exception/Exception.h>
#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include "Cli.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace Korvel::Test
{

// The description record of a library exception, or "<none>".
inline std::string DescriptionOf(const boost::exception& e)
{
    const std::string* description = boost::get_error_info<Korvel::ErrorDescription>(e);
    return description ? *description : "<none>";
}

// The throwing function recorded with a library exception, or "<none>".
inline std::string FunctionOf(const boost::exception& e)
{
    const char* const* function = boost::get_error_info<boost::throw_function>(e);
    return function ? *function : "<none>";
}

// Runs `action`, which must throw E with exactly `description`, a call stack and a location.
template <class E>
::testing::AssertionResult ThrowsWith(const std::function<void()>& action,
                                      const std::string& description)
{
    try
    {
        action();
    }
    catch (const E& e)
    {
        const auto& info = dynamic_cast<const boost::exception&>(e);
        if (DescriptionOf(info) != description)
            return ::testing::AssertionFailure() << "description is \"" << DescriptionOf(info)
                                                 << "\", expected \"" << description << "\"";
        if (boost::get_error_info<Korvel::ErrorCallStack>(info) == nullptr)
            return ::testing::AssertionFailure() << "no call stack record";
        if (boost::get_error_info<boost::throw_line>(info) == nullptr)
            return ::testing::AssertionFailure() << "no throw location";
        return ::testing::AssertionSuccess();
    }
    catch (const std::exception& e)
    {
        return ::testing::AssertionFailure() << "threw another type:\n"
                                             << boost::diagnostic_information(e);
    }
    return ::testing::AssertionFailure() << "did not throw";
}

// Runs `action`, which must not throw; a library exception that escapes is shown whole: type,
// description, throw location and call stack.
inline ::testing::AssertionResult DoesNotThrow(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const std::exception& e)
    {
        return ::testing::AssertionFailure() << "threw:\n" << boost::diagnostic_information(e);
    }
    return ::testing::AssertionSuccess();
}

// Runs `action`, which must throw std::logic_error whose message starts with `message` and a
// line feed (the call stack follows).
inline ::testing::AssertionResult ThrowsLogic(const std::function<void()>& action,
                                              const std::string& message)
{
    try
    {
        action();
    }
    catch (const std::logic_error& e)
    {
        const std::string what = e.what();
        if (what.rfind(message + "\n", 0) != 0)
            return ::testing::AssertionFailure() << "message is \"" << what << "\"";
        return ::testing::AssertionSuccess();
    }
    catch (const std::exception& e)
    {
        return ::testing::AssertionFailure() << "threw another type: " << e.what();
    }
    return ::testing::AssertionFailure() << "did not throw";
}

// Runs `action`, which must throw a plain std::logic_error: `what()` is exactly `message`, with
// no call stack appended and no throw location attached.
inline ::testing::AssertionResult ThrowsPlainLogic(const std::function<void()>& action,
                                                   const std::string& message)
{
    try
    {
        action();
    }
    catch (const std::logic_error& e)
    {
        if (e.what() != message)
            return ::testing::AssertionFailure() << "message is \"" << e.what() << "\"";
        if (dynamic_cast<const boost::exception*>(&e) != nullptr)
            return ::testing::AssertionFailure() << "carries Boost records:\n"
                                                 << boost::diagnostic_information(e);
        return ::testing::AssertionSuccess();
    }
    catch (const std::exception& e)
    {
        return ::testing::AssertionFailure() << "threw another type: " << e.what();
    }
    return ::testing::AssertionFailure() << "did not throw";
}

// A creatable class registered as `id` with these option keys in the order they are applied;
// no keys: a class without an option string or with an empty one.
inline void ExpectRegisteredKeys(const std::string& id, const std::vector<std::string>& keys)
{
    SCOPED_TRACE(id);
    const Proc::Registry::Entry* entry = Proc::Registry::Find(id);
    ASSERT_NE(entry, nullptr);
    ASSERT_FALSE(entry->IdentifierOnly());
    if (keys.empty())
    {
        // No option string, or one without keys.
        if (entry->options != nullptr)
        {
            EXPECT_TRUE(entry->options()->Keys().empty());
        }
        return;
    }
    ASSERT_NE(entry->options, nullptr);
    EXPECT_EQ(entry->options()->Keys(), keys);
}

// The standard output of a korvel-settings command that must succeed.
inline std::string CommandOutput(const std::vector<std::string>& args)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Korvel::Tools::RunCli(args, in, out, err), 0) << err.str();
    return out.str();
}

} // namespace Korvel::Test
