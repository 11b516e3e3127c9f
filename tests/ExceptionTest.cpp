// What a catcher reads back from the library's exceptions, and the base class's defaults.

#include "TestSupport.h"

#include <Proc/Settings/Settings.h>
#include <Proc/Settings/Throw.h>

#include <boost/exception/diagnostic_information.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace
{

using namespace Korvel::Proc;

// The signature is part of the tests: the recorded function text is compared with "void
// {anonymous}::ThrowSettings()" and the call stack is searched for the name. Renaming it, adding a
// parameter or moving it to another namespace changes those results.
void ThrowSettings()
{
    KORVEL_THROW(SettingsException, "Invalid speed");
}

void ThrowContract()
{
    KORVEL_THROW_LOGIC("No intervals created");
}

TEST(Exceptions, CarryDescriptionCallStackAndLocation)
{
    try
    {
        ThrowSettings();
        // FAIL records the failure and returns from the test body, so a missing throw cannot pass
        // silently by skipping the handler.
        FAIL() << "did not throw";
    }
    catch (const SettingsException& e)
    {
        EXPECT_EQ(Korvel::Test::DescriptionOf(e), "Invalid speed");
        const std::string* stack = boost::get_error_info<Korvel::ErrorCallStack>(e);
        // ASSERT rather than EXPECT, because the pointer is dereferenced just below;
        // get_error_info returns null when the record is absent.
        ASSERT_NE(stack, nullptr);
        // The stack is symbolised: it names the throwing function.
        EXPECT_NE(stack->find("ThrowSettings"), std::string::npos) << *stack;
        EXPECT_EQ(Korvel::Test::FunctionOf(e), "void {anonymous}::ThrowSettings()");
        EXPECT_STREQ(*boost::get_error_info<boost::throw_file>(e), "tests/ExceptionTest.cpp");
        // Only the sign is checked, so that edits which move the throwing line do not break the
        // test.
        EXPECT_GT(*boost::get_error_info<boost::throw_line>(e), 0);
        // diagnostic_information prints every record together.
        const std::string all = boost::diagnostic_information(e);
        EXPECT_NE(all.find("Invalid speed"), std::string::npos);
        EXPECT_NE(all.find("ThrowSettings"), std::string::npos);
    }
}

TEST(Exceptions, AreCaughtThroughEveryBase)
{
    // The argument only carries a type: decltype(tag) names the class to catch. The catch-all
    // handler turns a class that does not match into false instead of letting the exception leave
    // the lambda.
    auto caughtAs = [](auto tag)
    {
        using Base = decltype(tag);
        try
        {
            ThrowSettings();
        }
        catch (const Base&)
        {
            return true;
        }
        catch (...)
        {
        }
        return false;
    };
    EXPECT_TRUE(caughtAs(SettingsException()));
    EXPECT_TRUE(caughtAs(ProcException()));
    EXPECT_TRUE(caughtAs(Korvel::Exception()));
    EXPECT_TRUE(caughtAs(std::exception()));
    // The negative case shows that the lambda can tell classes apart: EffectException is not a
    // base of SettingsException.
    EXPECT_FALSE(caughtAs(EffectException()));
    try
    {
        ThrowSettings();
    }
    catch (const boost::exception& e)
    {
        EXPECT_NE(boost::get_error_info<Korvel::ErrorDescription>(e), nullptr);
    }
    // The generic what() text: the description is only in its record.
    try
    {
        ThrowSettings();
    }
    catch (const std::exception& e)
    {
        EXPECT_EQ(std::string(e.what()).find("Invalid speed"), std::string::npos);
    }
}

TEST(Exceptions, CanBeCarriedAcrossAnExceptionPtr)
{
    // Declared outside the try block because it must keep the exception alive after the handler
    // has ended. It has to be filled inside the handler, as current_exception returns null when
    // nothing is being handled.
    std::exception_ptr held;
    try
    {
        ThrowSettings();
    }
    catch (...)
    {
        held = std::current_exception();
    }
    EXPECT_TRUE(Korvel::Test::ThrowsWith<SettingsException>([&] { std::rethrow_exception(held); },
                                                            "Invalid speed"));
}

TEST(Exceptions, ContractViolationsAppendTheCallStackToTheMessage)
{
    EXPECT_TRUE(Korvel::Test::ThrowsLogic(ThrowContract, "No intervals created"));
    try
    {
        ThrowContract();
    }
    catch (const std::logic_error& e)
    {
        EXPECT_NE(std::string(e.what()).find("ThrowContract"), std::string::npos);
        // std::logic_error and boost::exception are unrelated classes, so only a dynamic_cast on
        // the thrown object can cross from one to the other. It gives null if the object has no
        // boost part.
        const auto* info = dynamic_cast<const boost::exception*>(&e);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(Korvel::Test::FunctionOf(*info), "void {anonymous}::ThrowContract()");
    }
}

TEST(Exceptions, AddStackKeepsTheTypeOfStandardErrors)
{
    const std::runtime_error stacked = Korvel::AddStack(std::runtime_error("boom"));
    // rfind with position 0 can only match at the start, so a result of 0 means that the text
    // begins with "boom" and a line break, with the stack following.
    EXPECT_EQ(std::string(stacked.what()).rfind("boom\n", 0), 0u);
    const std::out_of_range range = Korvel::AddStack(std::out_of_range("index"));
    EXPECT_EQ(std::string(range.what()).rfind("index\n", 0), 0u);
}

TEST(Exceptions, CallStacksOfDifferentSitesDiffer)
{
    // The per-thread cache must not hand one site's stack to another.
    std::string first;
    std::string second;
    try
    {
        ThrowSettings();
    }
    catch (const SettingsException& e)
    {
        first = *boost::get_error_info<Korvel::ErrorCallStack>(e);
    }
    try
    {
        ThrowContract();
    }
    catch (const std::logic_error& e)
    {
        // A contract violation carries its stack inside the message, so what() is searched here
        // where the first site needed the separate record.
        second = e.what();
    }
    EXPECT_EQ(first.find("ThrowContract"), std::string::npos);
    EXPECT_NE(second.find("ThrowContract"), std::string::npos);
}

// A class that keeps every default of the base.
class Plain : public Settings
{
public:
    static inline const std::string CLASS_ID = "PlainForTest";
    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new Plain(*this); }
};

// Hides the identifier of Plain and overrides Clone again. Without its own Clone, a copy would be
// made as a Plain and lose the value.
class Other : public Plain
{
public:
    static inline const std::string CLASS_ID = "OtherForTest";
    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new Other(*this); }
    bool IsEqualTo(const Settings& other) const override
    {
        // The cast to a reference throws std::bad_cast when the other object is not an Other; no
        // null check is needed.
        return dynamic_cast<const Other&>(other).value == value;
    }
    int value = 0;
};

TEST(SettingsBase, DefaultsAnswerConservativelyOrThrow)
{
    Plain plain;
    EXPECT_FALSE(plain.IsEmpty());
    try
    {
        // Even an object compared with itself throws, so the default has no shortcut for identity.
        plain.IsEqualTo(plain);
        FAIL() << "did not throw";
    }
    catch (const std::logic_error& e)
    {
        // A plain logic error: no call stack appended.
        EXPECT_STREQ(e.what(), "Not implemented comparison for settings CLASS_ID=PlainForTest");
    }
    // The empty string is tried as well: the default refuses it too, rather than treating it as
    // nothing to read.
    for (const char* options : {"", "a=1"})
    {
        try
        {
            plain.Deserialize(options);
            FAIL() << "did not throw";
        }
        catch (const SettingsException& e)
        {
            EXPECT_EQ(Korvel::Test::DescriptionOf(e),
                      "Not implemented fill from string for settings CLASS_ID=PlainForTest");
            EXPECT_NE(boost::get_error_info<Korvel::ErrorCallStack>(e), nullptr);
            // find gives the index of the qualified name, which must be 13, the length of "virtual
            // void ". The parameter list after the name is left unchecked.
            EXPECT_EQ(Korvel::Test::FunctionOf(e).find("Korvel::Proc::Settings::Deserialize"),
                      std::string("virtual void ").size());
            EXPECT_STREQ(*boost::get_error_info<boost::throw_file>(e),
                         "Proc/Settings/Settings.cpp");
        }
    }
}

TEST(SettingsBase, CloneKeepsTheConcreteClassAndComparisonChecksIt)
{
    Other other;
    // Differs from the initial 0, so the equality below shows that the clone copied the value.
    other.value = 3;
    const std::unique_ptr<Settings> copy(other.Clone());
    EXPECT_EQ(copy->GetClassId(), "OtherForTest");
    EXPECT_TRUE(copy->IsEqualTo(other));
    Plain plain;
    EXPECT_THROW(other.IsEqualTo(plain), std::bad_cast);
}

} // namespace

namespace
{

TEST(Exceptions, FailureMessagesShowTheWholeException)
{
    // What a test prints when a library exception escapes where none was expected.
    const ::testing::AssertionResult result = Korvel::Test::DoesNotThrow(ThrowSettings);
    // A failed result converts to false, and only then does its message hold the exception text
    // searched below.
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("Invalid speed"), std::string::npos) << message;
    EXPECT_NE(message.find("ThrowSettings"), std::string::npos) << message;
    EXPECT_NE(message.find("tests/ExceptionTest.cpp"), std::string::npos) << message;
}

} // namespace
