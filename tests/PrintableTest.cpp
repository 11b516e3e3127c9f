// Echoed text made safe for a terminal: what is kept and what is escaped, at every edge of the
// UTF-8 ranges.

#include <Core/Utils/Printable.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace
{

using Korvel::Core::Utils::Printable;

TEST(Printable, KeepsWellFormedPrintableUtf8AndEscapesEveryOtherByte)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"empty", "", ""},
        {"ASCII ends", " ~", " ~"},
        {"C0 control, DEL", std::string("\x1f\x7f\0", 3), "\\x1f\\x7f\\x00"},
        {"line ends and tabs", "a\r\n\tb", "a\\x0d\\x0a\\x09b"},
        {"hex in lower case", "\xff\xab", "\\xff\\xab"},
        // Two bytes: U+00A0 .. U+07FF; U+0080 .. U+009F are the C1 controls.
        {"first after the C1 controls", "\xc2\xa0", "\xc2\xa0"},
        {"last C1 control", "\xc2\x9f", "\\xc2\\x9f"},
        {"lowest continuation after another lead", "\xc3\x80", "\xc3\x80"},
        {"U+07FF", "\xdf\xbf", "\xdf\xbf"},
        {"overlong lead", "\xc1\xbf", "\\xc1\\xbf"},
        {"continuation too high", "\xc3\xc0", "\\xc3\\xc0"},
        // Three bytes: U+0800 .. U+FFFF without the surrogates.
        {"U+0800", "\xe0\xa0\x80", "\xe0\xa0\x80"},
        {"overlong three bytes", "\xe0\x9f\xbf", "\\xe0\\x9f\\xbf"},
        {"last before the surrogates", "\xed\x9f\xbf", "\xed\x9f\xbf"},
        {"first surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"U+FFFF", "\xef\xbf\xbf", "\xef\xbf\xbf"},
        {"third byte not a continuation", "\xe1\x80\x7f", "\\xe1\\x80\\x7f"},
        // Four bytes: U+10000 .. U+10FFFF, also at the very start of the text.
        {"U+10000", "\xf0\x90\x80\x80", "\xf0\x90\x80\x80"},
        {"overlong four bytes", "\xf0\x8f\xbf\xbf", "\\xf0\\x8f\\xbf\\xbf"},
        {"lowest continuation after F1", "\xf1\x80\x80\x80", "\xf1\x80\x80\x80"},
        {"U+10FFFF", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"no lead beyond F4", "\xf5\x80\x80\x80", "\\xf5\\x80\\x80\\x80"},
        {"fourth byte not a continuation", "\xf0\x90\x80\xc0", "\\xf0\\x90\\x80\\xc0"},
        {"cut off at the end", "a\xe2\x82", "a\\xe2\\x82"},
        {"escape sequence", "Evil\x1b]0;pwned\x07", "Evil\\x1b]0;pwned\\x07"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Printable(c.text), c.shown);
        EXPECT_EQ(Printable(c.shown), c.shown); // printable already: nothing changes
    }
    // A view that ends inside a sequence: the bytes beyond it are not looked at.
    const std::string whole = "x\xc3\xa9";
    EXPECT_EQ(Printable(std::string_view(whole).substr(0, 2)), "x\\xc3");
}

} // namespace
