// The option table every class declares: order of application, partial application on failure,
// conversions, and the row kinds.

#include "TestSupport.h"

#include <Core/Utils/Options.h>
#include <Core/Utils/SplitString.h>
#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/ParseXStr.h>
#include <Proc/Settings/Settings.h>
#include <Proc/Settings/Throw.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Korvel::Proc;

// A small settings class with one row of each kind.
class Fixture : public Settings
{
public:
    // Two codes, 0 and 1, matching the count of 2 given to the "mode" row, so 2 and -1 are the
    // nearest values that row refuses.
    enum Mode : int32_t
    {
        Off = 0,
        On = 1,
    };
    static inline const std::string CLASS_ID = "TestFixture";
    const std::string& GetClassId() const override { return CLASS_ID; }
    // Copies every field through the implicit copy constructor. The result comes from a plain new,
    // so whoever calls this has to delete it.
    Settings* Clone() const override { return new Fixture(*this); }
    void Deserialize(const std::string& options) override { Options().Deserialize(*this, options); }

    // Built on the first call and shared by every Fixture after that. The rows hold member
    // pointers rather than an object, so Deserialize passes the object to fill along with the
    // text.
    static const OptionTable<Fixture>& Options()
    {
        // Row order is behaviour, not layout: rows are applied from top to bottom and a throwing
        // row ends the pass, so moving one changes which fields survive a bad string. Set goes
        // through a setter that may refuse the value, while Store writes the field directly.
        static const OptionTable<Fixture> table{
            {"gain", Set(&Fixture::SetGain, &Fixture::gain)},
            {"level", Set<float>(&Fixture::SetLevel, &Fixture::level)},
            {"count", Store(&Fixture::count)},
            {"flag", Store(&Fixture::flag)},
            {"low", Store(&Fixture::low)},
            {"big", Store(&Fixture::big)},
            {"name", Store(&Fixture::name)},
            {"mode", Code<EffectException>(&Fixture::mode, 2, "Unknown value of mode")},
            {"named", Name<SettingsException>(&Fixture::named, {{"off", Off}, {"on", On}},
                                              "Unknown mode name")},
            {"gain", Store(&Fixture::gainText)}, // the same key may feed two rows
        };
        return table;
    }

    // The check comes before the assignment, so a refused value such as 11 leaves the old gain in
    // place. The tests for partial application rely on that.
    void SetGain(float value)
    {
        KORVEL_REQUIRE_RANGE(value, 0.f, 10.f, EffectException, "Invalid gain!");
        gain = value;
    }
    // Takes a double, but the row is Set<float>, so the text has already been rounded to single
    // precision when it arrives here.
    void SetLevel(double value) { level = value; }

    // The default differs from 0, so a test can tell an untouched gain from one that was zeroed.
    float gain = 1;
    double level = 0;
    int count = 0;
    bool flag = false;
    uint8_t low = 0;
    uint64_t big = 0;
    std::string name;
    Mode mode = Off;
    Mode named = Off;
    // Fed by the second "gain" row with the text of the value. As the last row, it is written
    // after all the others have succeeded.
    std::string gainText;
};

// Integer rows of each width, for their descriptions.
struct Widths
{
    uint32_t count = 0;
    int32_t offset = 0;
    uint32_t size = 0;
    uint8_t byte = 0;
    int mode = 0;
    bool flag = false;

    // In each Store row the template argument is the type the text is read as, and the member's
    // own type is what is kept. The two differ on purpose: "count" is read as unsigned long and
    // kept in a uint32_t.
    static const OptionTable<Widths>& Options()
    {
        // The limits are chosen to collide with the fields: plus or minus 5000000000 lies beyond
        // both ends of an int32_t, and -5 cannot be held by the unsigned "size".
        static const OptionTable<Widths> table{
            {"count",
             Store<unsigned long>(&Widths::count).Rejects(Range<unsigned long long>::AtLeast(1))},
            {"offset", Store<long long>(&Widths::offset)
                           .Clamps(Range<long long>{-5000000000LL, 5000000000LL})},
            {"size", Store<int>(&Widths::size).Rejects(Range<int>{-5, 5})},
            {"byte", Store<int>(&Widths::byte).Wraps(Range<int>{0, 255}, 256)},
            {"mode", Code<SettingsException>(&Widths::mode, 3, "Unknown mode")},
            {"flag", Flag(&Widths::flag, 1, true)},
        };
        return table;
    }
};

TEST(OptionTable, DescribesIntegerEndsExactlyWithinTheBitsAKeyIsKeptIn)
{
    const std::vector<KeyDescription> keys = Widths::Options().Describe(Widths());
    ASSERT_EQ(keys.size(), 6u);
    // One row per key, in table order. The low end is signed and the high end unsigned, so the
    // same struct can hold -2147483648 as well as ends of unsigned fields.
    struct Expected
    {
        ValueKind kind;
        int readBits;
        int keptBits;
        bool keptUnsigned;
        long long low;
        unsigned long long high;
    };
    // For "count", AtLeast(1) sets no upper limit of its own, so the top becomes the largest
    // 32-bit value, 4294967295. For "size", the declared -5 to 5 shrinks to 0 to 5.
    const std::vector<Expected> expected{
        // Read in 64 bits, kept in 32: the range is cut to what the field holds.
        {ValueKind::Unsigned, 64, 32, true, 1, 4294967295u},
        {ValueKind::Integer, 64, 32, false, -2147483648LL, 2147483647u},
        // Read signed, kept unsigned: nothing below 0 is left.
        {ValueKind::Integer, 32, 32, true, 0, 5},
        {ValueKind::Integer, 32, 8, true, 0, 255},
        // A range declared in doubles (the codes) gets exact ends too.
        {ValueKind::Enumeration, 32, 32, false, 0, 2},
        {ValueKind::Boolean, 32, 32, false, 1, 1},
    };
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        const KeyDescription& key = keys[i];
        const Expected& e = expected[i];
        EXPECT_EQ(key.kind, e.kind) << key.key;
        EXPECT_EQ(key.readBits, e.readBits) << key.key;
        EXPECT_EQ(key.keptBits, e.keptBits) << key.key;
        EXPECT_EQ(key.keptUnsigned, e.keptUnsigned) << key.key;
        // Has to be an ASSERT, since the next line indexes the first range.
        ASSERT_EQ(key.ranges.size(), 1u) << key.key;
        const KeyRange& range = key.ranges[0];
        // The signedness of the field, not of the type read, decides which pair of exact ends is
        // filled; the other pair must stay empty.
        if (e.keptUnsigned)
        {
            ASSERT_TRUE(range.lowUnsigned && range.highUnsigned) << key.key;
            EXPECT_EQ(*range.lowUnsigned, static_cast<unsigned long long>(e.low)) << key.key;
            EXPECT_EQ(*range.highUnsigned, e.high) << key.key;
            EXPECT_FALSE(range.lowInteger || range.highInteger) << key.key;
        }
        else
        {
            ASSERT_TRUE(range.lowInteger && range.highInteger) << key.key;
            EXPECT_EQ(*range.lowInteger, e.low) << key.key;
            EXPECT_EQ(*range.highInteger, static_cast<long long>(e.high)) << key.key;
        }
        // The ends are also given as doubles. Every end here is far below 2^53, so the casts are
        // exact and comparing for equality is sound.
        EXPECT_EQ(range.low, static_cast<double>(e.low)) << key.key;
        EXPECT_EQ(range.high, static_cast<double>(e.high)) << key.key;
    }
    EXPECT_EQ(keys[3].ranges[0].period, 256.0);
    EXPECT_EQ(keys[5].ranges[0].replacement, 0.0);
    // Only exactly 1 is on.
    Widths w;
    // The same object is used throughout, so "2" following "1" shows that the row writes false
    // over an earlier true instead of leaving the flag alone.
    for (const auto& [text, on] : std::vector<std::pair<std::string, bool>>{
             {"1", true}, {"2", false}, {"-1", false}, {"0", false}})
    {
        Widths::Options().Deserialize(w, "flag=" + text);
        EXPECT_EQ(w.flag, on) << text;
    }
}

TEST(OptionTable, ListsKeysInApplicationOrder)
{
    // One entry per row, not per distinct key, which is why "gain" appears at both ends.
    EXPECT_EQ(Fixture::Options().Keys(),
              (std::vector<std::string>{"gain", "level", "count", "flag", "low", "big", "name",
                                        "mode", "named", "gain"}));
}

TEST(OptionTable, ConvertsEachKindOfValue)
{
    Fixture f;
    // The keys are written in a different order from the table. The value of "big" is 2^64 - 1,
    // the largest its field can hold, and "low" becomes 300 - 256 = 44.
    f.Deserialize("name='my clip.mov':big=18446744073709551615:low=300:flag=2:count=7.9:"
                  "level=0.1:gain=2.5:mode=1:named=on");
    EXPECT_EQ(f.gain, 2.5f);
    EXPECT_EQ(f.level, static_cast<double>(0.1f)); // read in single precision, then widened
    EXPECT_EQ(f.count, 7);                         // an integer key given as 7.9 stores 7
    EXPECT_TRUE(f.flag);                           // any non-zero integer is true
    EXPECT_EQ(f.low, 44);                          // an 8-bit field keeps the low 8 bits
    EXPECT_EQ(f.big, 18446744073709551615ull);
    EXPECT_EQ(f.name, "my clip.mov");
    EXPECT_EQ(f.mode, Fixture::On);
    EXPECT_EQ(f.named, Fixture::On);
    EXPECT_EQ(f.gainText, "2.5");
}

TEST(OptionTable, EmptyOrUnknownOptionsChangeNothing)
{
    // Three ways to match no row: no text at all, keys the table does not list, and a piece
    // without '='.
    for (const char* options : {"", "other=1:more=2", "nothing here"})
    {
        Fixture f;
        f.Deserialize(options);
        EXPECT_EQ(f.gain, 1.f);
        EXPECT_EQ(f.count, 0);
        EXPECT_EQ(f.name, "");
    }
}

TEST(OptionTable, StopsAtTheFirstFailureKeepingEarlierKeys)
{
    // "gain" comes first in the table, "count" later: the string's own order does not matter.
    Fixture f;
    // The "gain" row runs first and stores 3, "level" is absent and skipped, then "count" fails to
    // convert "x". Nothing rolls back the 3.
    EXPECT_THROW(f.Deserialize("count=x:gain=3"), std::invalid_argument);
    EXPECT_EQ(f.gain, 3.f);
    EXPECT_EQ(f.count, 0);

    Fixture g;
    EXPECT_TRUE(Korvel::Test::ThrowsWith<EffectException>([&] { g.Deserialize("count=5:gain=11"); },
                                                          "Invalid gain!"));
    EXPECT_EQ(g.gain, 1.f);
    EXPECT_EQ(g.count, 0); // after the failing key: untouched
}

TEST(OptionTable, ConversionErrorsEscapeUnchanged)
{
    struct Case
    {
        const char* options;
        bool outOfRange;
    };
    // 99999999999 is too large for a 32-bit int. 1e39 would fit the double field "level", but the
    // row reads a float, whose largest value is about 3.4e38. "big=-" has a sign and no digits.
    for (const Case& c : {Case{"flag=yes", false}, Case{"count=99999999999", true},
                          Case{"gain=abc", false}, Case{"big=-", false}, Case{"level=1e39", true}})
    {
        SCOPED_TRACE(c.options);
        Fixture f;
        // The two exception types are siblings under std::logic_error, so neither expectation can
        // be met by the other type.
        if (c.outOfRange)
            EXPECT_THROW(f.Deserialize(c.options), std::out_of_range);
        else
            EXPECT_THROW(f.Deserialize(c.options), std::invalid_argument);
    }
}

TEST(OptionTable, EnumerationChecksThrowTheirMessage)
{
    for (const char* options : {"mode=2", "mode=-1"})
    {
        Fixture f;
        EXPECT_TRUE(Korvel::Test::ThrowsWith<EffectException>([&] { f.Deserialize(options); },
                                                              "Unknown value of mode"));
    }
    // Names are compared exactly, as written: no quote removal, no case folding.
    for (const char* options : {"named=On", "named='on'", "named=1"})
    {
        Fixture f;
        EXPECT_TRUE(Korvel::Test::ThrowsWith<SettingsException>([&] { f.Deserialize(options); },
                                                                "Unknown mode name"));
    }
}

TEST(OptionTable, MalformedStringChangesNothing)
{
    Fixture f;
    // "gain=5" is valid and comes before the open quote, yet it is not applied: the whole string
    // must be readable before the first row runs. A value that fails to convert, by contrast,
    // leaves earlier rows applied.
    EXPECT_THROW(f.Deserialize("gain=5:name=\"open"), SettingsException);
    EXPECT_EQ(f.gain, 1.f);
}

TEST(OptionTable, FloatListsReadAsSplitAndWriteBackShortest)
{
    struct Case
    {
        const char* text;
        std::vector<float> values;
    };
    const Case cases[] = {
        {"", {}},
        {"0,0.5,1", {0.f, 0.5f, 1.f}},
        {"\"0, 0.5,1\"", {0.f, 0.5f, 1.f}}, // quotes removed, white space before a number skipped
        {"'1e-3'", {0.001f}},
        {"0,1,", {0.f, 1.f}},      // a trailing comma adds nothing
        {"0.25x,2", {0.25f, 2.f}}, // characters after a number are ignored
        {"-inf,nan", {-INFINITY, NAN}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const std::vector<float> read = ParseValue<std::vector<float>>(c.text);
        ASSERT_EQ(read.size(), c.values.size());
        for (std::size_t i = 0; i < read.size(); ++i)
        {
            // NaN compares unequal even to itself, so it needs its own check.
            if (std::isnan(c.values[i]))
                EXPECT_TRUE(std::isnan(read[i]));
            else
                EXPECT_EQ(read[i], c.values[i]);
        }
        std::string written;
        WriteValue(written, read);
        // Checks that what WriteValue produces can be read back with the same number of values;
        // the exact text is checked separately below.
        const std::vector<float> again = ParseValue<std::vector<float>>(written);
        EXPECT_EQ(again.size(), read.size()) << written;
    }
    std::string written;
    WriteValue(written, std::vector<float>{0.1f, -2.f, 1e-30f});
    EXPECT_EQ(written, "0.1,-2,1e-30");
    EXPECT_EQ(KindOf<std::vector<float>>(), ValueKind::FloatList);
    // The same pieces as SplitString: one value per piece, the same pieces failing.
    for (const char* text :
         {"", ",", ",,", "1", "1,", "1,,", ",1", "1,,2", "1,2,", "'1,2'", " 1, 2"})
    {
        std::vector<std::string> pieces;
        // Quotes come off before the split; otherwise "'1,2'" would give the pieces "'1" and "2'",
        // and the first is not a number.
        Korvel::Core::Utils::SplitString(pieces, Korvel::Core::Utils::RemoveQuotes(text), ',');
        bool anyEmpty = false;
        for (const std::string& piece : pieces)
            anyEmpty = anyEmpty || piece.empty();
        // "1," splits into just "1" and is accepted, while "1,," also yields an empty piece, which
        // cannot be converted. An empty text has no pieces and gives an empty list.
        if (anyEmpty)
            EXPECT_THROW(ParseValue<std::vector<float>>(text), std::invalid_argument) << text;
        else
            EXPECT_EQ(ParseValue<std::vector<float>>(text).size(), pieces.size()) << text;
    }
    // In the last text the first and last characters are not a matching pair, so its quotes stay
    // and the first piece is not a number.
    for (const char* bad : {"0,,1", ",1", "a,1", "\"\",1"})
        EXPECT_THROW(ParseValue<std::vector<float>>(bad), std::invalid_argument) << bad;
    EXPECT_THROW(ParseValue<std::vector<float>>("1e39"), std::out_of_range);
}

TEST(Range, ClampAndLimitDifferOnlyForNotANumber)
{
    constexpr Range<float> range{-1.f, 1.f};
    const struct
    {
        float value;
        float limited;
    } cases[] = {{-2.f, -1.f}, {-1.f, -1.f},    {0.5f, 0.5f},
                 {1.f, 1.f},   {INFINITY, 1.f}, {-INFINITY, -1.f}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(range.Limit(c.value), c.limited) << c.value;
        EXPECT_EQ(range.Clamp(c.value), c.limited) << c.value;
    }
    EXPECT_TRUE(std::isnan(range.Limit(NAN)));
    // Clamp turns NaN into the low end, while Limit lets it through, so the choice between them
    // decides whether a field can end up holding NaN.
    EXPECT_EQ(range.Clamp(NAN), -1.f);
    // Evaluated at compile time, so Limit has to stay constexpr, for integer ranges as well.
    static_assert(Range<int>{-100, 100}.Limit(250) == 100);
}

TEST(OptionTable, AppliesValuesFoundByOtherMeansInTableOrder)
{
    Fixture f;
    // Values found without the option reader: applied in table order, unknown keys ignored.
    Fixture::Options().Apply(f, {{"name", "\"x\""}, {"gain", "3"}, {"other", "1"}});
    EXPECT_EQ(f.gain, 3.f);
    EXPECT_EQ(f.gainText, "3");
    EXPECT_EQ(f.name, "x");
    // 30 is refused before it is assigned, so the pass ends at the first row and "count" never
    // receives its 4.
    EXPECT_THROW(Fixture::Options().Apply(f, {{"gain", "30"}, {"count", "4"}}), EffectException);
    EXPECT_EQ(f.count, 0); // "count" comes after the failing "gain"
}

TEST(OptionTable, FixedNotationHasNoExponent)
{
    struct Case
    {
        double value;
        const char* text;
    };
    // The text for -0.0 matters by itself: -0.0 equals 0.0, so the comparison after reading back
    // would not notice a lost sign.
    for (const Case& c : std::vector<Case>{{0.5, "0.5"},
                                           {1e-05, "0.00001"},
                                           {1.0, "1"},
                                           {-0.0, "-0"},
                                           {1e21, "1000000000000000000000"},
                                           {0.1 + 0.2, "0.30000000000000004"}})
    {
        std::string out;
        AppendFixed(out, c.value);
        EXPECT_EQ(out, c.text);
        EXPECT_EQ(ParseValue<double>(out), c.value);
    }
    // Subnormal numbers with all their digits: the reader rejects a shorter text that only
    // rounds to one as out of range.
    for (const double value :
         {4.9406564584124654e-324, 0x1p-1073, -0x1p-1030, -1e-310, 2.2250738585072009e-308})
    {
        std::string out;
        AppendFixed(out, value);
        EXPECT_EQ(out.find_first_not_of("-0123456789."), std::string::npos) << out;
        // All digits does not mean padding: the text must end at the last digit that is not zero.
        EXPECT_NE(out.back(), '0') << out;
        EXPECT_EQ(ParseValue<double>(out), value) << out;
    }
    std::string smallest;
    AppendFixed(smallest, 4.9406564584124654e-324);
    // 2^-1074 equals 5^1074 / 10^1074, so its exact decimal form has 1074 places and ends in 5.
    EXPECT_EQ(smallest.size(), 1076u); // "0." and 1074 digits
    EXPECT_EQ(smallest.substr(smallest.size() - 6), "265625");
}

TEST(ParseXStr, ReadsTwoSizes)
{
    // Size accepts 0 to 4294967295 and hands it back in a signed int; Signed32 accepts the range
    // of an int32_t.
    constexpr XStrField size = XStrField::Size;
    constexpr XStrField term = XStrField::Signed32;
    EXPECT_EQ(ParseXStr("1920x1080", "sizes", size), std::make_tuple(1920, 1080));
    EXPECT_EQ(ParseXStr("-4x 3", "aspect", term), std::make_tuple(-4, 3));
    // A size above 2147483647 comes back in the same 32 bits, as the frame's unsigned field
    // reads it.
    EXPECT_EQ(ParseXStr("4294967295x2147483648", "sizes", size),
              std::make_tuple(-1, -2147483647 - 1));
    for (const char* text : {"1920", ""})
        EXPECT_TRUE(Korvel::Test::ThrowsWith<SettingsException>(
            [&] { ParseXStr(text, "sizes", size); },
            "Error: Can't parse sizes, no 'x' symbol, use following format: [a]x[b]"));
    // With the 'x' present but one side empty, the number conversion's own exception comes out
    // instead of the message about the format.
    EXPECT_THROW(ParseXStr("x1080", "sizes", size), std::invalid_argument);
    EXPECT_THROW(ParseXStr("1920x", "sizes", size), std::invalid_argument);
    // 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits; it has to be refused
    // instead.
    EXPECT_THROW(ParseXStr("4294967297x1", "sizes", size), std::out_of_range);
    // A written -1 is refused, although 4294967295 is accepted and comes back as the same -1.
    EXPECT_THROW(ParseXStr("1x-1", "sizes", size), std::out_of_range);
    // One past each end of the signed range. The first number, 2147483648, is accepted above as a
    // size, so the field kind alone makes the difference.
    EXPECT_THROW(ParseXStr("2147483648x1", "aspect", term), std::out_of_range);
    EXPECT_THROW(ParseXStr("1x-2147483649", "aspect", term), std::out_of_range);
}

} // namespace
