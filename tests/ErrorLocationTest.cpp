// Where an error says it was thrown. A rule a table row checks while an option string is read is
// reported in the class's Deserialize, a setter's check in the setter, and a printer's in the
// printer: always the full signature of a function a caller knows, never the table builder, a
// helper or a lambda.

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioChorus.h>
#include <Proc/Settings/SettingsAudioCompressor.h>
#include <Proc/Settings/SettingsAudioFlanger.h>
#include <Proc/Settings/SettingsAudioGate.h>
#include <Proc/Settings/SettingsEffectColorBlender.h>
#include <Proc/Settings/SettingsEffectImageBlender.h>

#include "TestSupport.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace Korvel::Proc;
using Korvel::Test::FunctionOf;

// The function name of a pretty signature: the text before its parameter list, after the last
// "::" (or space).
std::string NameOf(const std::string& function)
{
    const std::size_t open = function.find('(');
    const std::string head = function.substr(0, open);
    const std::size_t colons = head.rfind("::");
    const std::size_t space = head.rfind(' ');
    std::size_t start = 0;
    if (colons != std::string::npos)
        start = colons + 2;
    else if (space != std::string::npos)
        start = space + 1;
    return head.substr(start);
}

// Why `function` is not where an error met while reading an option string may say it was
// thrown; empty when it is.
std::string WrongReadingLocation(const std::string& function)
{
    if (function.find('(') == std::string::npos)
        return "not a full signature";
    if (function.find("lambda") != std::string::npos)
        return "a lambda";
    const std::string name = NameOf(function);
    if (name == "Deserialize" || name.rfind("Set", 0) == 0 || name == "ParseXStr")
        return "";
    return "neither a Deserialize nor a setter";
}

TEST(ErrorLocations, ReadingErrorsNameDeserializeOrASetterForEveryKey)
{
    // Values at and beyond the usual edges, words, and codes no enumeration has.
    const std::vector<std::string> values = {
        "-1",    "2",          "3",           "4",    "7",   "99",   "-99",  "1000000", "1e30",
        "-1e30", "nan",        "inf",         "Sin",  "x",   "0.5",  "1.5",  "''",      "\"X\"",
        "256",   "4294967295", "-2147483648", "2000", "0x7", "-0.5", "65536"};
    std::set<std::string> wrong;
    std::size_t located = 0;
    for (const Registry::Entry& entry : Registry::All())
    {
        if (entry.IdentifierOnly() || entry.options == nullptr)
            continue;
        for (const std::string& key : entry.options()->Keys())
        {
            if (key == "sf")
                continue; // a shader file's path: every value is only a missing file
            for (const std::string& value : values)
            {
                auto object = Registry::Create(entry.Id());
                try
                {
                    object->Deserialize(key + "=" + value);
                }
                catch (const boost::exception& e)
                {
                    if (boost::get_error_info<boost::throw_function>(e) == nullptr)
                        continue; // a plain standard error carries no location
                    ++located;
                    const std::string function = FunctionOf(e);
                    const std::string why = WrongReadingLocation(function);
                    if (!why.empty())
                        wrong.insert(entry.Id() + " " + key + ": " + function + " (" + why + ")");
                }
                catch (const std::exception&)
                {
                }
            }
        }
    }
    EXPECT_GT(located, 100u); // the battery reaches the rows' own checks
    std::string listed;
    for (const std::string& line : wrong)
        listed += line + "\n";
    EXPECT_TRUE(wrong.empty()) << listed;
}

TEST(ErrorLocations, RowChecksNameTheClassDeserializeAndTheRowsLine)
{
    struct Case
    {
        std::string id;
        std::string options;
        std::string function;
    };
    const std::vector<Case> cases = {
        {"SettingsAudioFlanger", "shape=Sin",
         "virtual void Korvel::Proc::SettingsAudioFlanger::Deserialize(const std::string&)"},
        {"SettingsAudioCompressor", "detection=2",
         "virtual void Korvel::Proc::SettingsAudioCompressor::Deserialize(const std::string&)"},
        {"EffectAim", "type=7",
         "virtual void Korvel::Proc::SettingsEffectAim::Deserialize(const std::string&)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id + " " + c.options);
        auto object = Registry::Create(c.id);
        ASSERT_NE(object, nullptr);
        try
        {
            object->Deserialize(c.options);
            ADD_FAILURE() << "did not throw";
        }
        catch (const boost::exception& e)
        {
            EXPECT_EQ(FunctionOf(e), c.function);
            const char* const* file = boost::get_error_info<boost::throw_file>(e);
            ASSERT_NE(file, nullptr);
            // The line is the row that declares the rule, in the class's own source.
            EXPECT_NE(std::string(*file).find(Registry::Find(c.id)->className), std::string::npos)
                << *file;
        }
    }
}

TEST(ErrorLocations, AnErrorAfterANestedReadNamesTheOuterDeserialize)
{
    // The composite reads its inner transition first; a bad code of its own afterwards must
    // still name the composite, not the inner class whose reading ended.
    auto object = Registry::Create("TransitionWithEffects");
    ASSERT_NE(object, nullptr);
    try
    {
        object->Deserialize("transition=\"TransitionWhipe=max_blur=0.5\":effect0=\"Bogus=x=1\"");
        ADD_FAILURE() << "did not throw";
    }
    catch (const boost::exception& e)
    {
        EXPECT_EQ(NameOf(FunctionOf(e)), "Deserialize") << FunctionOf(e);
        EXPECT_NE(FunctionOf(e).find("TransitionWithEffects"), std::string::npos) << FunctionOf(e);
    }
}

TEST(ErrorLocations, WriteErrorsOfRowsNameWriteOptions)
{
    // A chorus of two voices has no option string; its row's check says so from WriteOptions.
    SettingsAudioChorus chorus;
    chorus.Deserialize("delay=50:decay=0.4:speed=0.25:depth=2");
    ASSERT_EQ(chorus.GetVoices().size(), 1u);
    chorus.SetVoices({chorus.GetVoices().front(), chorus.GetVoices().front()});
    try
    {
        WriteOptions(chorus, WriteForm::Full);
        ADD_FAILURE() << "did not throw";
    }
    catch (const boost::exception& e)
    {
        EXPECT_EQ(FunctionOf(e),
                  "std::string Korvel::Proc::WriteOptions(const Settings&, WriteForm)");
    }
}

TEST(ErrorLocations, PrintersNameThemselves)
{
    const auto printed = [](auto value) -> std::string
    {
        std::ostringstream out;
        try
        {
            out << value;
        }
        catch (const boost::exception& e)
        {
            return FunctionOf(e);
        }
        return "<no throw>";
    };
    EXPECT_EQ(printed(static_cast<SettingsAudioFlanger::ShapeType>(7)),
              "std::ostream& Korvel::Proc::operator<<(std::ostream&, "
              "SettingsAudioFlanger::ShapeType)");
    EXPECT_EQ(printed(static_cast<SettingsAudioCompressor::LinkType>(7)),
              "std::ostream& Korvel::Proc::operator<<(std::ostream&, "
              "SettingsAudioCompressor::LinkType)");
}

} // namespace
