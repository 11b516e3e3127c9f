// The fast paths of the option reader must not change what it computes: the reader is compared
// with expected pairs where its scan crosses 16-character blocks and 64-character windows, and the
// table's key lookup with keys out of order, repeated and applied in two rows. (The conversions'
// fast paths are compared with the standard functions in ConvertTest.cpp.)

#include "OptionModel.h"
#include "TestSupport.h"

#include <Core/Utils/Options.h>
#include <Proc/Settings/OptionTable.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Korvel;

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
    // Keys, values and quotes of every length around the blocks and windows of the scan.
    for (std::size_t n = 0; n <= 140; ++n)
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

// Random strings of the characters the scan treats apart, in every arrangement around its blocks
// and windows, read as the plain model reads them, with the same error position.
TEST(FastPath, ReaderAgreesWithTheModel)
{
    std::mt19937 random(20270102);
    const std::string alphabet = "ab=:\"' \t=::";
    for (int round = 0; round < 5000; ++round)
    {
        std::string options(random() % 200, ' ');
        for (char& c : options)
            c = alphabet[random() % alphabet.size()];
        std::vector<std::pair<std::string, std::string>> expected;
        std::size_t unclosedAt = 0;
        if (!Korvel::OptionModel::Model(options, expected, unclosedAt))
        {
            EXPECT_TRUE(Korvel::Test::ThrowsWith<Proc::SettingsException>(
                [&] { Pairs(options); }, std::string("Can't parse option string: the quote ") +
                                             options[unclosedAt] + " at position " +
                                             std::to_string(unclosedAt) + " is never closed"))
                << options;
            continue;
        }
        ASSERT_EQ(Pairs(options), expected) << options;
    }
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
