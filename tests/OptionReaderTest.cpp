// The option-string reader: pairs, quotes, white space, duplicates, and the one error.

#include "TestSupport.h"

#include <Core/Utils/Options.h>
#include <Core/Utils/SplitString.h>

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace
{

using Korvel::Core::Utils::GetOptionsMap;
using Korvel::Core::Utils::RemoveQuotes;
using Map = std::map<std::string, std::string>;

struct ReaderCase
{
    const char* options;
    // The complete result: a listed key that the string does not contain must be absent, not
    // present with an empty value.
    Map expected;
};

class OptionReader : public ::testing::TestWithParam<ReaderCase>
{
};

TEST_P(OptionReader, ReadsListedKeys)
{
    // The empty key is listed on purpose, as it lets the "=5" case be read. The other cases show
    // that pieces without '=' do not turn into an entry for it.
    const std::vector<std::string> keys = {"a", "b", "speed", "transition", "path", ""};
    EXPECT_EQ(GetOptionsMap(GetParam().options, keys), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, OptionReader,
    ::testing::Values(
        ReaderCase{"", {}}, ReaderCase{"speed=2", {{"speed", "2"}}},
        ReaderCase{"a=1:b=2", {{"a", "1"}, {"b", "2"}}},
        // Unlisted keys and pieces without '=' are ignored.
        ReaderCase{"a=1:zzz=3:b", {{"a", "1"}}}, ReaderCase{"1280x720:a=5", {{"a", "5"}}},
        // The last of two wins.
        ReaderCase{"a=1:a=2", {{"a", "2"}}},
        // White space around the key goes; the value is kept as written.
        ReaderCase{"  a \t= 1 :b=x y ", {{"a", " 1 "}, {"b", "x y "}}},
        // White space is the C library's: tab to carriage return and the space, nothing next
        // to them.
        ReaderCase{"\r\na\v\f=1:\fb\r=2", {{"a", "1"}, {"b", "2"}}},
        ReaderCase{"\ba=1:a\x0e=2:b\x1f=3", {}},
        // The value is everything after the first '='.
        ReaderCase{"a=b=c", {{"a", "b=c"}}}, ReaderCase{"a=", {{"a", ""}}},
        ReaderCase{"=5", {{"", "5"}}}, ReaderCase{"a=1::b=2:", {{"a", "1"}, {"b", "2"}}},
        // Quotes keep ':' inside a value and are returned as written.
        ReaderCase{"transition=\"TransitionWhipe=max_blur_scale=0.5:motion_boost_power=2\":a=1",
                   {{"transition", "\"TransitionWhipe=max_blur_scale=0.5:motion_boost_power=2\""},
                    {"a", "1"}}},
        ReaderCase{"path='C:\\clips\\a.mov':b=2", {{"path", "'C:\\clips\\a.mov'"}, {"b", "2"}}},
        // Part of a value may be quoted; the other kind of quote is ordinary inside.
        ReaderCase{"a=x\"1:2\"y:b=\"it's\"", {{"a", "x\"1:2\"y"}, {"b", "\"it's\""}}},
        ReaderCase{"a='say \"hi:there\"'", {{"a", "'say \"hi:there\"'"}}}));

TEST(OptionReaderErrors, UnclosedQuoteThrowsSettingsException)
{
    // The quote may open in a value, at the very end, or before a key. A complete pair ahead of
    // it, as in "a=1:b=\"", does not save the string.
    for (const char* options : {"a=\"1:b=2", "a='x", "a=1:b=\"", "\"a=1"})
    {
        SCOPED_TRACE(options);
        try
        {
            GetOptionsMap(options, {"a", "b"});
            ADD_FAILURE() << "did not throw";
        }
        catch (const Korvel::Proc::SettingsException& e)
        {
            // The text is checked because the exception type alone would not tell this error from
            // another one.
            const std::string description = Korvel::Test::DescriptionOf(e);
            EXPECT_NE(description.find("never closed"), std::string::npos) << description;
        }
    }
}

TEST(OptionReaderErrors, TokenizerWalksPairsInWrittenOrder)
{
    // Unlike the map, the tokenizer reports both values of b, so it is up to the caller to decide
    // which one wins. The piece without '=' is passed over and does not end the walk.
    Korvel::Core::Utils::OptionTokenizer tokenizer("b=1:junk:a='x:y':b=3");
    std::string_view key;
    std::string_view value;
    std::vector<std::string> seen;
    while (tokenizer.Next(key, value))
        seen.push_back(std::string(key) + "|" + std::string(value));
    EXPECT_EQ(seen, (std::vector<std::string>{"b|1", "a|'x:y'", "b|3"}));
}

TEST(RemoveQuotes, TakesOffOneMatchingPair)
{
    // Only the outermost pair goes, and only if the first and last characters are the same quote.
    // A lone quote is not a pair and stays, mismatched quotes stay, and a leading space means that
    // the first character is not a quote.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\"abc\"", "abc"},  {"'abc'", "abc"},     {"\"\"", ""},
        {"\"", "\""},        {"'abc\"", "'abc\""}, {"abc", "abc"},
        {"\"'x'\"", "'x'"},  {"\"a\"b\"", "a\"b"}, {"", ""},
        {" \"a\"", " \"a\""}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(RemoveQuotes(in), out) << in;
}

TEST(StringRegexSearch, SplitsEveryMatchAtTheFirstSeparator)
{
    const auto found = Korvel::Core::Utils::StringRegexSearch(
        "r=0.5:g=1,5:junk=3:intensity=-2", "(r|g|b|intensity)=[0-9\\.\\,\\-]+", '=');
    EXPECT_EQ(found, (Map{{"r", "0.5"}, {"g", "1,5"}, {"intensity", "-2"}}));

    // A match a million characters long: no stack overflow.
    const std::string digits(1000000, '7');
    const auto longRun = Korvel::Core::Utils::StringRegexSearch(
        "b=" + digits + ":r=1", "(r|g|b|intensity)=[0-9\\.\\,\\-]+", '=');
    EXPECT_EQ(longRun, (Map{{"b", digits}, {"r", "1"}}));

    // Each search uses its own expression, also after one that failed to compile.
    using Korvel::Core::Utils::StringRegexSearch;
    EXPECT_EQ(StringRegexSearch("a=1:b=2", "b=[0-9]+", '='), (Map{{"b", "2"}}));
    EXPECT_THROW(StringRegexSearch("a=1", "(", '='), std::regex_error);
    EXPECT_EQ(StringRegexSearch("a=1:b=2", "a=[0-9]+", '='), (Map{{"a", "1"}}));
    EXPECT_EQ(StringRegexSearch("a=1:b=2", "b=[0-9]+", '='), (Map{{"b", "2"}}));
    // More expressions in turn than a thread keeps compiled: each still finds its own matches.
    const std::string text = "k0=0:k1=1:k2=2:k3=3:k4=4:k5=5:k6=6:k7=7:k8=8:k9=9:k10=10";
    for (int round = 0; round < 3; ++round)
    {
        for (int key = 10; key >= 0; --key)
        {
            const std::string k = "k" + std::to_string(key);
            EXPECT_EQ(StringRegexSearch(text, k + "=[0-9]+", '='), (Map{{k, std::to_string(key)}}))
                << round;
        }
    }
}

TEST(SplitString, ReadsLikeGetline)
{
    using Korvel::Core::Utils::SplitString;
    // Starts with an element already in it, to show that SplitString appends and does not clear
    // its output. That is why pieces is cleared between the calls below.
    std::vector<std::string> out = {"x"};
    SplitString(out, "a;b", ';');
    EXPECT_EQ(out, (std::vector<std::string>{"x", "a", "b"}));

    std::vector<std::string> pieces;
    SplitString(pieces, "1,2,,3,", ',');
    // An empty piece between two separators is kept, but a separator at the very end does not add
    // one.
    EXPECT_EQ(pieces, (std::vector<std::string>{"1", "2", "", "3"}));
    pieces.clear();
    SplitString(pieces, ",1", ',');
    // At the start, unlike at the end, a separator does yield an empty piece.
    EXPECT_EQ(pieces, (std::vector<std::string>{"", "1"}));
    pieces.clear();
    SplitString(pieces, "", ',');
    EXPECT_TRUE(pieces.empty());
}

} // namespace
