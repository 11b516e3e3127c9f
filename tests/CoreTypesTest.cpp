// Quad filling, model references and the format postfix parser.

#include <Conf/FormatFile.h>
#include <Proc/Settings/Matrix3x3.h>
#include <Proc/Settings/NeuralNetworkModelInfo.h>
#include <Proc/Settings/SettingsParser.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

using namespace Korvel::Proc;

TEST(FillQuad, IdentityGivesTheNormalisedFrame)
{
    Matrix3x3 m;
    // The stale 42 must be gone afterwards: fillQuad replaces the contents and does not append.
    // Each corner takes four floats, the 0-to-1 pair first and then the position.
    std::vector<float> out = {42.f};
    fillQuad(out, m, 16.0 / 9.0);
    EXPECT_EQ(out, (std::vector<float>{0, 0, -1, -1, 1, 0, 1, -1, 1, 1, 1, 1, 0, 1, -1, 1}));
}

TEST(FillQuad, ConvertsTheTranslationInPlace)
{
    Matrix3x3 m;
    m.m0 = m.m4 = 0.5;
    m.m6 = 0.25;
    std::vector<float> out;
    fillQuad(out, m, 2.0);
    // The stored translation is scaled by 2 * aspect: 0.25 * 2 * 2 = 1.
    EXPECT_EQ(m.m6, 1.0);
    ASSERT_EQ(out.size(), 16u);
    // X = 0.5 * -2 + 1.0 = 0, Y = 0.5 * -1 = -0.5, then X / aspect.
    EXPECT_EQ((std::vector<float>(out.begin(), out.begin() + 4)),
              (std::vector<float>{0, 0, 0, -0.5f}));
    EXPECT_FLOAT_EQ(out[6], 1.0f); // (0.5 * 2 + 1) / 2

    // The scaling stays in the matrix, so a second call applies it again: 0.1, then 0.2, then 0.4.
    // Set m6 anew before reusing a matrix.
    Matrix3x3 twice;
    twice.m6 = 0.1;
    fillQuad(out, twice, 1.0);
    fillQuad(out, twice, 1.0);
    EXPECT_DOUBLE_EQ(twice.m6, 0.4);
}

TEST(FillQuad, ZeroWGivesNonFiniteCorners)
{
    Matrix3x3 m;
    // With the rest of the matrix left as identity, w equals m8, so each corner is divided by
    // zero.
    m.m8 = 0;
    std::vector<float> out;
    fillQuad(out, m, 1.0);
    EXPECT_FALSE(std::isfinite(out[2]));
}

TEST(NeuralNetworkModelInfo, EmptinessEqualityAndNames)
{
    NeuralNetworkModelInfo a;
    a.executorType = NeuralNetworkModelInfo::GPU;
    // An executor type alone does not make the info non-empty, though it does count in the
    // comparison below.
    EXPECT_TRUE(a.IsEmpty());
    NeuralNetworkModelInfo b = a;
    b.executorType = NeuralNetworkModelInfo::CPU;
    EXPECT_FALSE(a == b);
    b = a;
    // The explicit length keeps the leading NUL; without it the string would end at once and be
    // empty.
    b.binaryData = std::string("\0x", 2);
    EXPECT_FALSE(b.IsEmpty());
    EXPECT_FALSE(a == b);
    EXPECT_EQ(NeuralNetworkModelInfo::ExecutorTypeToString(NeuralNetworkModelInfo::AUTO), "AUTO");
    EXPECT_EQ(NeuralNetworkModelInfo::ExecutorTypeToString(
                  static_cast<NeuralNetworkModelInfo::ExecutorType>(3)),
              "");
}

TEST(SettingsParser, StripsParametersAndKeepsTheEncoding)
{
    using Korvel::Conf::IFormatFile;
    // The texts in the table spell these separators out, so a changed constant stops the test
    // here.
    ASSERT_EQ(IFormatFile::POSTFIX_ADDITIONAL_PARAMS, "?");
    ASSERT_EQ(IFormatFile::POSTFIX_VALUE_SEPARATOR, "=");
    struct Case
    {
        const char* name;
        const char* returned;
        const char* encoding; // after starting from "unset"
    };
    // Both "&" and ";" separate parameters, and the last encoding wins. A part without "=", with
    // an empty key or with an empty value changes nothing. The value starts after the first "=",
    // so it may contain another.
    for (const Case& c : {
             Case{"srt", "srt", "unset"}, Case{"srt?", "srt", "unset"},
             Case{"srt?encoding=UTF-8", "srt", "UTF-8"},
             Case{"srt?encoding=UTF-8&encoding=CP1251", "srt", "CP1251"},
             Case{"ass?flag&=x&encoding=&other=1", "ass", "unset"},
             Case{"ass?&&;encoding=KOI8-R;;", "ass", "KOI8-R"}, Case{"a?encoding=x=y", "a", "x=y"},
             Case{"a?b?encoding=z", "a", "unset"}, // the key is "b?encoding"
         })
    {
        SCOPED_TRACE(c.name);
        SettingsParser parser;
        // Seeding a known encoding distinguishes a call that leaves it alone from one that clears
        // it.
        parser.ParseAdditionalParameters("x?encoding=unset");
        EXPECT_EQ(parser.ParseAdditionalParameters(c.name), c.returned);
        EXPECT_EQ(parser.GetSubtitleEncoding(), c.encoding);
    }
}

} // namespace
