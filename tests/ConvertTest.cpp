// The locale-independent conversions must behave exactly as the standard ones do in the "C"
// locale, and keep doing so when the process runs in a locale with a decimal comma.

#include <Core/Utils/Convert.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{

using namespace Korvel::Core::Utils;

// The outcome of one conversion: a value and the consumed length, or the exception's kind.
template <class T> struct Outcome
{
    // Stays empty until Convert has finished, so an outcome that was never filled in matches none
    // of the three kinds.
    std::string kind; // "value", "invalid", "range"
    T value{};
    // Has a meaning only next to "value". The standard functions do not write the consumed length
    // when they throw, so the comparison leaves it out for the other two kinds.
    std::size_t index = 0;

    // The order of the tests matters: different kinds differ at once, and two failures of the same
    // kind are equal whatever value and index hold.
    bool operator==(const Outcome& o) const
    {
        if (kind != o.kind)
            return false;
        if (kind != "value")
            return true;
        if (index != o.index)
            return false;
        // With == the check would be too weak in one place and too strict in another: 0.0 equals
        // -0.0, so a lost sign would go unnoticed, and NaN differs from itself, so two matching
        // NaN results would fail.
        if constexpr (std::is_floating_point_v<T>)
            return std::memcmp(&value, &o.value, sizeof value) ==
                   0; // every bit: zero's sign, NaN's
        else
            return value == o.value;
    }
};

// Runs one conversion and turns its result or its exception into a value, so that two functions
// can be compared even when both throw. Only the two exception types of the standard conversions
// are caught; another type leaves this function and fails the test.
template <class T, class F> Outcome<T> Convert(F convert)
{
    Outcome<T> outcome;
    try
    {
        // The kind is set after the call, because a conversion that throws must not look like a
        // value. The pointer lets the conversion report how many characters it consumed.
        outcome.value = convert(&outcome.index);
        outcome.kind = "value";
    }
    catch (const std::invalid_argument&)
    {
        outcome.kind = "invalid";
    }
    catch (const std::out_of_range&)
    {
        outcome.kind = "range";
    }
    return outcome;
}

// The test framework uses this to print both sides of a failed comparison. Without it an Outcome
// would appear as raw bytes.
template <class T> std::ostream& operator<<(std::ostream& out, const Outcome<T>& o)
{
    out << o.kind << " ";
    if constexpr (std::is_floating_point_v<T>)
    {
        // Every bit shows: the shortest decimal that reads back, and the hexadecimal form.
        const auto flags = out.flags();
        // max_digits10 is 9 for float and 17 for double, enough digits to tell any two different
        // values apart. Flags and precision are saved and put back because the stream belongs to
        // the caller, and hexfloat would otherwise stay on for what is printed next.
        const auto precision = out.precision(std::numeric_limits<T>::max_digits10);
        out << o.value << " (" << std::hexfloat << o.value << ")";
        out.flags(flags);
        out.precision(precision);
    }
    else
        out << o.value;
    return out << " idx " << o.index;
}

// Texts built from the pieces numbers are made of, with the odd ones mixed in.
std::vector<std::string> GeneratedTexts(std::size_t count)
{
    // Many of the integers come in pairs around a limit, such as 2147483647 and 2147483648, so
    // that both the last accepted value and the first rejected one occur. Single signs, exponents
    // and prefixes are listed too, since joined pieces give texts that break off in the middle of
    // a number.
    static const std::vector<std::string> pieces = {"0",
                                                    "1",
                                                    "7",
                                                    "9",
                                                    "12",
                                                    "255",
                                                    "65535",
                                                    "2147483647",
                                                    "2147483648",
                                                    "4294967295",
                                                    "4294967296",
                                                    "9223372036854775807",
                                                    "9223372036854775808",
                                                    "18446744073709551615",
                                                    "18446744073709551616",
                                                    "99999999999999999999999",
                                                    ".",
                                                    ".5",
                                                    "5.",
                                                    "0.1",
                                                    "3.14159",
                                                    "e",
                                                    "E",
                                                    "e5",
                                                    "e-5",
                                                    "e+40",
                                                    "e-40",
                                                    "e310",
                                                    "e-310",
                                                    "e-330",
                                                    "x",
                                                    "0x",
                                                    "0x1A",
                                                    "0X1p3",
                                                    "p-2",
                                                    "inf",
                                                    "INF",
                                                    "infinity",
                                                    "nan",
                                                    "NaN",
                                                    "nan(123)",
                                                    "-",
                                                    "+",
                                                    " ",
                                                    "\t",
                                                    "\n",
                                                    "abc",
                                                    "z",
                                                    ",",
                                                    ",5",
                                                    ":",
                                                    "=",
                                                    "'",
                                                    "\"",
                                                    "0000",
                                                    "1e",
                                                    "1.5e3",
                                                    "340282346638528859811704183484516925440",
                                                    "1e38",
                                                    "1e39",
                                                    "1e-38",
                                                    "1e-45",
                                                    "1e-46",
                                                    "1.7976931348623157e308",
                                                    "2e308",
                                                    "4.9e-324",
                                                    "2e-324"};
    // A fixed seed makes a run repeatable with the same standard library. The engine's sequence is
    // defined by the standard, but the way the distributions use it is not, so another library may
    // produce other texts.
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 4);
    // Each piece is tested alone first, then the empty text, and only then the random mixtures.
    // These are there whatever `count` says, so a small count gives back more texts than were
    // asked for.
    std::vector<std::string> texts(pieces);
    texts.push_back("");
    while (texts.size() < count)
    {
        std::string text;
        // The length is drawn once, in the loop's initialisation, and gives one to four pieces.
        // "-", "0x1A" and "p-2", for example, join to "-0x1Ap-2", a negative hexadecimal number
        // with an exponent.
        for (int i = length(random); i > 0; --i)
            text += pieces[pick(random)];
        texts.push_back(text);
    }
    return texts;
}

class ConvertEquivalence : public ::testing::Test
{
protected:
    // The locale belongs to the whole process and the standard functions read it, so it is set
    // before the reference values are taken and set again for whatever test runs next.
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    // In the "C" locale the standard functions are the reference: the same kind of outcome, the
    // same consumed length and the same value, bit for bit. The integer conversions are compared
    // in each of `bases`.
    static void ExpectSameAsStandard(const std::vector<std::string>& texts,
                                     const std::vector<int>& bases = {10})
    {
        for (const std::string& text : texts)
        {
            SCOPED_TRACE("text \"" + text + "\"");
            for (const int base : bases)
            {
                SCOPED_TRACE("base " + std::to_string(base));
                // Both calls get the same text and base, and each fills its own Outcome. If only
                // one of them throws, the kinds differ and the failure shows which side did.
                EXPECT_EQ(Convert<int>([&](std::size_t* i) { return StoI(text, i, base); }),
                          Convert<int>([&](std::size_t* i) { return std::stoi(text, i, base); }));
                // unsigned long has 32 bits on some platforms and 64 on others. Comparing with the
                // standard function, and not with written numbers, lets the expected range follow
                // the platform.
                EXPECT_EQ(
                    Convert<unsigned long>([&](std::size_t* i) { return StoUL(text, i, base); }),
                    Convert<unsigned long>([&](std::size_t* i)
                                           { return std::stoul(text, i, base); }));
                EXPECT_EQ(
                    Convert<long long>([&](std::size_t* i) { return StoLL(text, i, base); }),
                    Convert<long long>([&](std::size_t* i) { return std::stoll(text, i, base); }));
                EXPECT_EQ(Convert<unsigned long long>([&](std::size_t* i)
                                                      { return StoULL(text, i, base); }),
                          Convert<unsigned long long>([&](std::size_t* i)
                                                      { return std::stoull(text, i, base); }));
            }
            // Float is checked apart from double because its limits are its own: 1e39 is out of
            // range for StoF and an ordinary value for StoD. Neither function has a base, so both
            // stay outside the loop over the bases.
            EXPECT_EQ(Convert<float>([&](std::size_t* i) { return StoF(text, i); }),
                      Convert<float>([&](std::size_t* i) { return std::stof(text, i); }));
            EXPECT_EQ(Convert<double>([&](std::size_t* i) { return StoD(text, i); }),
                      Convert<double>([&](std::size_t* i) { return std::stod(text, i); }));
        }
    }
};

TEST_F(ConvertEquivalence, MatchesStandardFunctionsInTheCLocale)
{
    ExpectSameAsStandard(GeneratedTexts(20000));
}

// Texts at the edges of the fast paths: signs, white space, every type's limits, digits past
// what a double holds, hexadecimal and special values, a text with a NUL inside.
TEST_F(ConvertEquivalence, EdgeTextsInEveryBase)
{
    // The text with a NUL has five characters, and the standard functions stop at the NUL: 12,
    // with two characters consumed. Its literal is written in two parts because "\034" in one
    // piece would be read as a single octal escape.
    const std::vector<std::string> texts = {"0",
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
                                            "-nan",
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
    // The same text means different things in these bases. "12abc" gives 12 in base 10, 76476 in
    // base 16, 10 in base 8 and 1 in base 2, each with its own consumed length. Base 0 takes the
    // base from the prefix, so "0x1A" is 26 there but 0 in base 10, and in base 36 even "inf" is
    // an integer.
    ExpectSameAsStandard(texts, {10, 0, 16, 8, 2, 36});
}

TEST_F(ConvertEquivalence, RandomDecimalsRoundExactlyAsTheStandardDoes)
{
    // The fast path for plain decimals must round as strtod does, digit for digit.
    std::mt19937_64 random(99);
    std::vector<std::string> texts;
    for (int i = 0; i < 20000; ++i)
    {
        std::string text = (random() % 3 == 0) ? "-" : "";
        text += std::to_string(random() % 100000000);
        text += ".";
        // Up to 8 digits before the point and 0 to 21 after it make at most 29, more than a 64-bit
        // integer can hold. That covers both short numbers and those whose digits cannot all be
        // gathered in one integer. With no digits after it, the text ends in the point.
        for (int digits = static_cast<int>(random() % 22); digits > 0; --digits)
            text += static_cast<char>('0' + random() % 10);
        texts.push_back(text);
    }
    // Short ones, which take the exact quotient: around the largest exact mantissas of float and
    // double and the longest exact powers of ten, and random ones of up to 20 digits.
    for (const char* text : {"16777216",
                             "16777217",
                             "16777215",
                             "1677721.6",
                             "1677721.7",
                             "0.0000000001",
                             "0.00000000001",
                             "1.6777217",
                             "9007199254740992",
                             "9007199254740993",
                             "900719925474099.3",
                             "0.0000000000000000000001",
                             "0.00000000000000000000001",
                             "-0",
                             "-0.0",
                             "0.",
                             ".5",
                             "+.5",
                             "-16777217",
                             "3.4028235e38",
                             "00000000000000000001.5"})
        texts.emplace_back(text);
    for (int i = 0; i < 20000; ++i)
    {
        std::string text = (random() % 3 == 0) ? "-" : "";
        // Between 0 and 7 digits here and 0 to 12 after the point keep the digits few enough for a
        // 64-bit integer.
        const int whole = static_cast<int>(random() % 8);
        for (int digit = 0; digit < whole; ++digit)
            text += static_cast<char>('0' + random() % 10);
        text += ".";
        for (int digits = static_cast<int>(random() % 13); digits > 0; --digits)
            text += static_cast<char>('0' + random() % 10);
        // With no digit on either side, the text would be "." or "-.", which is not a number. The
        // added digit turns it into ".7" or "-.7", so the loop yields only decimals that can be
        // read.
        if (whole == 0 && text.back() == '.')
            text += '7';
        texts.push_back(text);
    }
    // Exact mantissas behind more zeros than a power of ten stays exact for: 10^11 is not exact
    // in float, 10^23 not in double.
    for (int i = 0; i < 3000; ++i)
    {
        // Below 2^24 every whole number is exact in float, and below 2^53 in double. With an exact
        // mantissa, any difference in the result comes from how the power of ten is handled.
        const std::string single = std::to_string(random() % (1u << 24));
        const std::string twice = std::to_string(random() % (1ull << 53));
        // The lengths lie on both sides of the two limits: 10^10 is the last exact power of ten in
        // float and 10^22 the last in double. At 11 and 23 a single division would round twice and
        // could miss the nearest value.
        for (const std::size_t fraction : {10u, 11u, 12u, 22u, 23u, 24u})
        {
            for (const std::string& digits : {single, twice})
            {
                // Pads the digits to exactly `fraction` places: "123" with 10 places becomes
                // 0.0000000123, that is 123 / 10^10. Longer digit strings must be left out,
                // because the unsigned subtraction would wrap around and ask for an enormous
                // string of zeros.
                if (digits.size() <= fraction)
                    texts.push_back("0." + std::string(fraction - digits.size(), '0') + digits);
            }
        }
    }
    ExpectSameAsStandard(texts);
}

TEST(ConvertLocale, CommaDecimalLocaleDoesNotChangeResults)
{
    const std::vector<std::string> texts = GeneratedTexts(3000);
    std::vector<Outcome<double>> doubles;
    std::vector<Outcome<float>> floats;
    // Here the reference is the output of StoD and StoF themselves in the "C" locale. The standard
    // functions cannot serve as one, since their own results change with the locale under test.
    std::setlocale(LC_ALL, "C");
    for (const std::string& text : texts)
    {
        doubles.push_back(Convert<double>([&](std::size_t* i) { return StoD(text, i); }));
        floats.push_back(Convert<float>([&](std::size_t* i) { return StoF(text, i); }));
    }

    // The same locale has different names on different systems, so several are tried. One that
    // uses a decimal comma is enough.
    const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : commaLocales)
    {
        // A null result leaves the current locale as it was. A successful call has already
        // switched the process, so the loop must stop there and needs no second call.
        if (std::setlocale(LC_ALL, name) != nullptr)
        {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr)
    {
        // Only the presence of the variable counts, not its value. It turns the skip into a
        // failure, for machines where this test has to run. Both ways out leave the function while
        // the locale is still "C", because no attempt to change it succeeded.
        if (std::getenv("KORVEL_REQUIRE_COMMA_LOCALE") != nullptr)
            FAIL() << "no locale with a decimal comma is installed";
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // The premise: here the standard conversion reads only the integer part.
    ASSERT_EQ(std::stod("0.5"), 0.0) << chosen;

    EXPECT_EQ(StoD("0.5"), 0.5);
    EXPECT_EQ(StoF("1.25e1"), 12.5f);
    // Reading stops at the comma, as it does in the "C" locale, and the 0 before it is the result.
    EXPECT_EQ(StoD("0,5"), 0.0); // the comma is not a decimal separator here either
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        SCOPED_TRACE("text \"" + texts[i] + "\"");
        // Both lists received one entry per text in the same loop, so index i refers to the same
        // text in each. The comparison covers the value's bits, the consumed length and the kind
        // of failure.
        EXPECT_EQ(Convert<double>([&](std::size_t* x) { return StoD(texts[i], x); }), doubles[i]);
        EXPECT_EQ(Convert<float>([&](std::size_t* x) { return StoF(texts[i], x); }), floats[i]);
    }
    // This test has no fixture to restore the locale, so it does so itself; later tests in the
    // same process would otherwise read and print numbers with a comma.
    std::setlocale(LC_ALL, "C");
}

TEST(Convert, NarrowingAndErrorsFollowTheStandardRules)
{
    EXPECT_EQ(StoI("12abc"), 12);
    // The value is not rounded: an integer conversion stops at the first character that is no
    // digit, so "7.9" is read as "7" and the rest is ignored, just like the letters in "12abc".
    EXPECT_EQ(StoI("7.9"), 7);
    EXPECT_EQ(StoI("  -3"), -3);
    EXPECT_EQ(StoUL("-1"), std::numeric_limits<unsigned long>::max()); // strtoul negates
    // One above the largest 32-bit int. The text is a valid number that does not fit, so it is
    // out_of_range, whereas "yes" and "" hold no number at all and give invalid_argument.
    EXPECT_THROW(StoI("2147483648"), std::out_of_range);
    EXPECT_THROW(StoI("yes"), std::invalid_argument);
    EXPECT_THROW(StoI(""), std::invalid_argument);
    EXPECT_THROW(StoF("1e39"), std::out_of_range);
    // Too small is a range error as well: 1e-400 lies far below the smallest double, about
    // 4.9e-324, and is not quietly turned into zero.
    EXPECT_THROW(StoD("1e-400"), std::out_of_range);
    // A value that is not terminated where the text ends is read only up to its end.
    const std::string text = "12345";
    // The view covers "12", but "345" follows directly in memory. A conversion that passed the
    // view's pointer to a function expecting a terminated string would return 12345.
    EXPECT_EQ(StoI(std::string_view(text).substr(0, 2)), 12);
    // A hundred digits before the point are far more than an integer type holds, so this checks
    // that a long text is neither cut short nor allowed to overflow on the way.
    EXPECT_EQ(StoD(std::string(100, '1').append(".5")), std::stod(std::string(100, '1') + ".5"));
}

} // namespace
