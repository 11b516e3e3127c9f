#pragma once

// Table-driven checks of setters: each case calls one setter once on a default object and says
// whether the value is stored, ignored, or rejected with which exception and description.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Korvel::Test
{

enum class Outcome
{
    Stored,   // reads back as `stored`
    Ignored,  // no error, the field keeps its value
    Effect,   // EffectException with `error`, the field keeps its value
    Settings, // SettingsException with `error`, the field keeps its value
};

template <class S> struct SetterCase
{
    const char* setter;
    std::function<void(S&, double)> set;
    std::function<double(const S&)> get;
    double value;
    Outcome outcome;
    double stored = 0;     // when stored
    const char* error = ""; // when rejected
};

// clang-format off
#define STORES(S, set, get, value, stored) {#set, &S::set, &S::get, value, Korvel::Test::Outcome::Stored, stored}
#define IGNORES(S, set, get, value) {#set, &S::set, &S::get, value, Korvel::Test::Outcome::Ignored}
#define REJECTS(S, set, get, value, kind, error) {#set, &S::set, &S::get, value, Korvel::Test::Outcome::kind, 0.0, error}
// clang-format on

template <class S> void CheckSetters(const std::vector<SetterCase<S>>& cases)
{
    for (const SetterCase<S>& c : cases)
    {
        SCOPED_TRACE(std::string(c.setter) + "(" + std::to_string(c.value) + ")");
        S s;
        const double before = c.get(s);
        const auto call = [&] { c.set(s, c.value); };
        switch (c.outcome)
        {
        case Outcome::Stored:
            EXPECT_TRUE(DoesNotThrow(call));
            EXPECT_EQ(c.get(s), c.stored);
            continue;
        case Outcome::Ignored:
            EXPECT_TRUE(DoesNotThrow(call));
            EXPECT_EQ(c.get(s), before);
            continue;
        case Outcome::Effect:
            EXPECT_TRUE(ThrowsWith<Korvel::Proc::EffectException>(call, c.error));
            break;
        case Outcome::Settings:
            EXPECT_TRUE(ThrowsWith<Korvel::Proc::SettingsException>(call, c.error));
            break;
        }
        EXPECT_EQ(c.get(s), before);
        try
        {
            call();
        }
        catch (const boost::exception& e)
        {
            // The location names the setter, not a helper.
            EXPECT_NE(FunctionOf(e).find(std::string("::") + c.setter + "("), std::string::npos)
                << FunctionOf(e);
        }
    }
}

} // namespace Korvel::Test
