// The fast paths of the option reader and the conversions must not change what they compute: the
// conversions are compared with the standard functions they stand for, the reader with expected
// pairs where its scan crosses 16-character blocks, and the table's key lookup with keys out of
// order, repeated and applied in two rows.

#include "TestSupport.h"

#include <Core/Utils/Convert.h>
#include <Core/Utils/Options.h>
#include <Proc/Settings/OptionTable.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Korvel;

// "value@consumed", "invalid" or "range".
template <class T> std::string Outcome(const std::function<T(std::size_t*)>& convert)
{
    try
    {
        std::size_t index = 0;
        const T value = convert(&index);
        if constexpr (std::is_floating_point_v<T>)
        {
            if (std::isnan(value))
                return "nan@" + std::to_string(index);
        }
        return std::to_string(value) + "@" + std::to_string(index);
    }
    catch (const std::invalid_argument&)
    {
        return "invalid";
    }
    catch (const std::out_of_range&)
    {
        return "range";
    }
}

const std::vector<std::string> kNumberTexts = {"0",
                                               "-0",
                                               "+7",
                                               "  12",
                                               "\t\n\v\f\r-3",
                                               "12abc",
                                               "1.5",
                                               "7.9",
                                               "-",
                                               "+",
                                               "+-1",
                                               "-+1",
                                               " ",
                                               "",
                                               "abc",
                                               "- 1",
                                               "2147483647",
                                               "2147483648",
                                               "-2147483648",
                                               "-2147483649",
                                               "4294967295",
                                               "4294967296",
                                               "-1",
                                               "-4294967295",
                                               "999999999999999999",
                                               "-999999999999999999",
                                               "1000000000000000000",
                                               "9223372036854775807",
                                               "9223372036854775808",
                                               "-9223372036854775808",
                                               "-9223372036854775809",
                                               "18446744073709551615",
                                               "18446744073709551616",
                                               "-18446744073709551615",
                                               "0000000000000000000000000000042",
                                               "0x1A",
                                               "1e5",
                                               "1E+5",
                                               ".5",
                                               "5.",
                                               "-.5",
                                               ".",
                                               "-.",
                                               "inf",
                                               "-Infinity",
                                               "nan",
                                               "nan(0x1)",
                                               "1e39",
                                               "1e-39",
                                               "1e-50",
                                               "1e310",
                                               "0.0000000000000000000000000000001",
                                               "340282346638528859811704183484516925440",
                                               "3.4028235e38",
                                               "0.1234567890123456789012345678",
                                               "0.12345678901234567890123456789",
                                               "0x1p-149",
                                               "0x1.8p1",
                                               std::string("12\0"
                                                           "34",
                                                           5),
                                               "1_000"};

TEST(FastPath, ConversionsMatchTheStandardFunctions)
{
    using namespace Korvel::Core::Utils;
    for (const std::string& text : kNumberTexts)
    {
        SCOPED_TRACE("text \"" + text + "\"");
        for (const int base : {10, 0, 16, 8, 2, 36})
        {
            SCOPED_TRACE("base " + std::to_string(base));
            EXPECT_EQ(Outcome<int>([&](std::size_t* i) { return StoI(text, i, base); }),
                      Outcome<int>([&](std::size_t* i) { return std::stoi(text, i, base); }));
            EXPECT_EQ(
                Outcome<unsigned long>([&](std::size_t* i) { return StoUL(text, i, base); }),
                Outcome<unsigned long>([&](std::size_t* i) { return std::stoul(text, i, base); }));
            EXPECT_EQ(
                Outcome<long long>([&](std::size_t* i) { return StoLL(text, i, base); }),
                Outcome<long long>([&](std::size_t* i) { return std::stoll(text, i, base); }));
            EXPECT_EQ(
                Outcome<unsigned long long>([&](std::size_t* i) { return StoULL(text, i, base); }),
                Outcome<unsigned long long>([&](std::size_t* i)
                                            { return std::stoull(text, i, base); }));
        }
        EXPECT_EQ(Outcome<float>([&](std::size_t* i) { return StoF(text, i); }),
                  Outcome<float>([&](std::size_t* i) { return std::stof(text, i); }));
        EXPECT_EQ(Outcome<double>([&](std::size_t* i) { return StoD(text, i); }),
                  Outcome<double>([&](std::size_t* i) { return std::stod(text, i); }));
    }
}

std::vector<std::pair<std::string, std::string>> Pairs(const std::string& options)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    Core::Utils::OptionTokenizer tokenizer(options);
    std::string_view key;
    std::string_view value;
    while (tokenizer.Next(key, value))
        pairs.emplace_back(key, value);
    return pairs;
}

TEST(FastPath, ReaderAcrossBlocks)
{
    // Keys, values and quotes of every length around the 16-character blocks of the scan.
    for (std::size_t n = 0; n <= 40; ++n)
    {
        SCOPED_TRACE("length " + std::to_string(n));
        const std::string a(n, 'a');
        const std::string b(n, 'b');
        const std::string quoted = "'" + std::string(n, ':') + "=\"" + b + "'";
        const std::string options =
            " " + a + " =" + b + ":" + b + "=" + quoted + ":" + a + ":k=" + b + "=" + a;
        const std::vector<std::pair<std::string, std::string>> expected{
            {a, b}, {b, quoted}, {"k", b + "=" + a}};
        EXPECT_EQ(Pairs(options), expected);

        // The reported position is that of the quote that never closes.
        const std::string unclosed = a + "=1:" + b + "=\"" + a;
        EXPECT_TRUE(Korvel::Test::ThrowsWith<Proc::SettingsException>(
            [&] { Pairs(unclosed); }, "Can't parse option string: the quote \" at position " +
                                          std::to_string(2 * n + 4) + " is never closed"));
    }
    // An '=' inside quotes splits the piece when it is the piece's first one.
    EXPECT_EQ(Pairs("'a=b':c"), (std::vector<std::pair<std::string, std::string>>{{"'a", "b'"}}));
}

struct Recorded
{
    int a = 0;
    int b = 0;
    int c = 0;
    int aAgain = 0;
    std::vector<std::string> applied;
};

const Proc::OptionTable<Recorded>& RecordedTable()
{
    auto row = [](int Recorded::*field, const char* name)
    {
        return Proc::OptionTable<Recorded>::Custom<int>(
            [field, name](Recorded& r, std::string_view text)
            {
                r.*field = Proc::ParseValue<int>(text);
                r.applied.push_back(name);
            },
            field);
    };
    static const Proc::OptionTable<Recorded> table{
        {"a", row(&Recorded::a, "a")},
        {"b", row(&Recorded::b, "b")},
        {"c", row(&Recorded::c, "c")},
        {"a", row(&Recorded::aAgain, "a again")},
    };
    return table;
}

TEST(FastPath, KeyLookupInAnyOrder)
{
    struct Case
    {
        std::string options;
        std::vector<std::string> applied;
        int a, b, c, aAgain;
    };
    const std::vector<Case> cases{
        {"a=1:b=2:c=3", {"a", "b", "c", "a again"}, 1, 2, 3, 1},
        {"c=3:b=2:a=1", {"a", "b", "c", "a again"}, 1, 2, 3, 1},
        {"b=2:a=1:b=5:a=7", {"a", "b", "a again"}, 7, 5, 0, 7},
        {"c=3:c=4:x=9:=1:c", {"c"}, 0, 0, 4, 0},
        {"a=1:a=2:a=3:b=4", {"a", "b", "a again"}, 3, 4, 0, 3},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.options);
        Recorded r;
        RecordedTable().Deserialize(r, test.options);
        EXPECT_EQ(r.applied, test.applied);
        EXPECT_EQ(r.a, test.a);
        EXPECT_EQ(r.b, test.b);
        EXPECT_EQ(r.c, test.c);
        EXPECT_EQ(r.aAgain, test.aAgain);
    }
}

} // namespace
