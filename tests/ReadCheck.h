#pragma once

// Table-driven checks of Deserialize: which fields an option string changes, and how it fails.

#include "TestSupport.h"

#include <boost/exception/exception.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Korvel::Test
{

// A settings object's readable values by name; enumerations and integers as numbers.
using Fields = std::map<std::string, double>;

enum class Fails
{
    No,
    Effect,          // EffectException with the case's `error`
    Settings,        // SettingsException with the case's `error`
    InvalidArgument, // the number conversion's own exception, unchanged
    OutOfRange,
};

// `options` read into an object that first read `start`: afterwards exactly the fields in
// `changed` differ from what they were, whether or not the read failed.
struct ReadCase
{
    const char* options;
    Fields changed;
    Fails fails = Fails::No;
    const char* error = "";
    const char* start = "";
};

// The standard exception E itself, not wrapped or translated on the way out.
template <class E>::testing::AssertionResult EscapesUnchanged(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const std::exception& e)
    {
        if (typeid(e) != typeid(E))
            return ::testing::AssertionFailure() << "threw " << typeid(e).name();
        if (dynamic_cast<const boost::exception*>(&e) != nullptr)
            return ::testing::AssertionFailure() << "wrapped in boost::exception";
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "did not throw";
}

template <class S> void CheckReads(const std::vector<ReadCase>& cases, Fields (*fieldsOf)(const S&))
{
    for (const ReadCase& c : cases)
    {
        SCOPED_TRACE(std::string("start \"") + c.start + "\", options \"" + c.options + "\"");
        S s;
        s.Deserialize(c.start);
        Fields expected = fieldsOf(s);
        for (const auto& [field, value] : c.changed)
        {
            ASSERT_EQ(expected.count(field), 1u) << field;
            expected[field] = value;
        }
        const auto read = [&] { s.Deserialize(c.options); };
        switch (c.fails)
        {
        case Fails::No:
            EXPECT_NO_THROW(read());
            break;
        case Fails::Effect:
            EXPECT_TRUE(ThrowsWith<Korvel::Proc::EffectException>(read, c.error));
            break;
        case Fails::Settings:
            EXPECT_TRUE(ThrowsWith<Korvel::Proc::SettingsException>(read, c.error));
            break;
        case Fails::InvalidArgument:
            EXPECT_TRUE(EscapesUnchanged<std::invalid_argument>(read));
            break;
        case Fails::OutOfRange:
            EXPECT_TRUE(EscapesUnchanged<std::out_of_range>(read));
            break;
        }
        EXPECT_EQ(fieldsOf(s), expected);
    }
}

} // namespace Korvel::Test
