// The command line's write and describe commands, and the committed node reference.

#include "Reference.h"
#include "Cli.h"

#include <glog/logging.h>
#include <gtest/gtest.h>

#include "LoggedWarnings.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The two streams are kept apart so that a test can tell which one a message went to.
struct Outcome
{
    int status;
    std::string out;
    std::string err;
};

// Runs the command line inside the test process. The arguments start at the command name, without
// a program name, and the input stream is empty, so a command that reads it meets the end at once.
Outcome Command(const std::vector<std::string>& args)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = Korvel::Tools::RunCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

using Korvel::Test::Warnings;

} // namespace

// Reading may have effects (a shader file is read and a missing one logged): write reads once.
TEST(WriteCommand, ReadsTheOptionsOnce)
{
    const std::string missing =
        (std::filesystem::temp_directory_path() / "korvel-no-such-shader.glsl").string();
    Warnings warnings;
    const Outcome r = Command({"write", "EffectTemplateZQX", "s=inline:sf='" + missing + "'"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "s=inline\n");
    EXPECT_EQ(warnings.Texts(), std::vector<std::string>{"Can't load shader from " + missing});
}

// A failure goes to the error stream, as check prints it; the standard output then stays empty.
TEST(WriteCommand, PrintsWhatTheNodeGetsOrTheFailureAsCheckDoes)
{
    struct Case
    {
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    const std::vector<Case> cases{
        // The last of duplicate keys, a clamped value, defaults left out.
        {{"write", "SettingsAudioCompressor", "ratio=4:ratio=5:levelIn=0.001:knee=2.82843"},
         0,
         "levelIn=0.015625:ratio=5\n"},
        {{"write", "SettingsAudioCompressor", ""}, 0, "\n"},
        {{"write", "TransitionWhipe", "max_blur=0.5", "--full"},
         0,
         "horizontal_direction=1:vertical_direction=0:max_blur=0.5:motion_boost_power=3:"
         "blur_boost_power=3\n"},
        {{"write", "SettingsAudioCompressor", "ratio=30"},
         1,
         "EffectException: Invalid ratio! (at void "
         "Korvel::Proc::SettingsAudioCompressor::SetRatio(float), "
         "Proc/Settings/SettingsAudioCompressor.cpp:"},
        {{"write", "NoSuchNode", "a=1"}, 1, "unknown identifier 'NoSuchNode'\n"},
        // Subnormal values are written in a form the reader takes back.
        // (with the intensity, which a string without it would reset in the equalizer)
        {{"write", "SettingsAudioRadio", "noise_level=0x1p-1074"},
         0,
         "noise_level=0x1p-1074:intensity=1\n"},
    };
    for (const Case& c : cases)
    {
        const Outcome r = Command(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[2];
        const std::string& printed = c.status == 0 ? r.out : r.err;
        EXPECT_EQ(printed.substr(0, c.out.size()), c.out) << c.args[2];
        EXPECT_EQ((c.status == 0 ? r.err : r.out), "") << c.args[2];
    }
}

TEST(DescribeCommand, PrintsEachKeyWithKindDefaultAndRanges)
{
    const Outcome r = Command({"describe", "SettingsAudioCompressor"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("levelIn\tfloat\tdefault 1\t[0, 64] rejects, [0.015625, inf] clamps\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("detection\tenumeration of codes 0|1\tdefault 0\t[0, 1] rejects\n"),
              std::string::npos);
    const Outcome resizer = Command({"describe", "$$RESIZE$$"});
    // The node's line first, then each key's.
    EXPECT_EQ(resizer.out.substr(0, 2), "# ");
    EXPECT_NE(resizer.out.find("\n(leading)\tframe size\tdefault 800x600"), std::string::npos);
    // An infinite scale is taken: the range includes it.
    EXPECT_NE(resizer.out.find("scale\tdouble\tdefault (not written)\t(0, inf] rejects\n"),
              std::string::npos);
    EXPECT_NE(resizer.out.find("custom_mode\tenumeration of codes 0|1|2|3|4|5\tdefault 2, 0 when "
                               "absent\t[0, 5] rejects\n"),
              std::string::npos)
        << resizer.out;
    // Each line as the class behaves: integer ends exactly, in the bits the key is read in; a
    // 32-bit conversion cuts a wider range; flags on only for 1; fallbacks when absent;
    // values that become another; a distinguished value.
    const std::vector<std::pair<std::string, std::string>> lines{
        {"SettingsAudioRadio",
         "crackle_precision\tunsigned, 64 bits\tdefault 1000\t[1, 4294967295] rejects\n"},
        {"SpeechDenoiser", "duration\tinteger, 32 bits\tdefault 10\t[1, 2147483647] ignores\n"},
        {"EffectPopArt", "invert\tboolean\tdefault 0\t[1, 1] replaces by 0\n"},
        {"$$EffectMask$$",
         "method\tunsigned, 64 bits\tdefault (not written), 2 when absent\t[0, 2] clamps\n"},
        {"$$EffectMask$$", "w\tdouble\tdefault (not written), 1 when absent\n"},
        {"EffectTemplateZQX", "v\tinteger, 32 bits\tdefault 0\t[0, 0] replaces by 0\n"},
        {"EffectTemplateZQX", "intensity\tfloat\tdefault -1\t[0, 1] clamps; -1 means unset\n"},
        {"$$EffectColorSelect$$",
         "r\tinteger, 32 bits, low 8 kept as unsigned\tdefault 0\tgroup 1\n"},
        {"$$COLOR_BALANCE$$", "hue\tinteger, 32 bits\tdefault 0\t[-180, 180] wraps by 360\n"},
        {"SettingsAudioChorus", "gain_in\tdouble\tdefault 1, 1 when absent\t(0, inf] rejects\n"},
    };
    for (const auto& [id, line] : lines)
    {
        const std::string out = Command({"describe", id}).out;
        EXPECT_NE(out.find(line), std::string::npos) << id << "\n" << out;
    }
    const std::string parser = Command({"describe", "Parser"}).out;
    EXPECT_EQ(parser.substr(parser.find('\n') + 1), "identifier-only\n");
    EXPECT_EQ(Command({"describe", "NoSuchNode"}).status, 1);
}

TEST(DescribeCommand, RangesShowOpenAndClosedEndsInTheKeysPrecision)
{
    using Korvel::Proc::KeyRange;
    using Korvel::Proc::RangeText;
    using Korvel::Proc::ValueKind;
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(RangeText(KeyRange{0.01f, 2000, true, true, false}, ValueKind::Float),
              "[0.01, 2000] rejects");
    EXPECT_EQ(RangeText(KeyRange{0, 1, false, true, false}, ValueKind::Double), "(0, 1] rejects");
    // An infinite end is included where the class takes the infinity.
    EXPECT_EQ(RangeText(KeyRange{0, inf, false, true, false}, ValueKind::Double),
              "(0, inf] rejects");
    EXPECT_EQ(RangeText(KeyRange{-inf, inf, false, false, true}, ValueKind::Float),
              "(-inf, inf) clamps");
    // Integer ends exactly, however large.
    KeyRange wide{10, 4294967295.0, true, true, true};
    wide.lowUnsigned = 10;
    wide.highUnsigned = 4294967295u;
    EXPECT_EQ(RangeText(wide, ValueKind::Unsigned), "[10, 4294967295] clamps");
    wide.highUnsigned = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(RangeText(wide, ValueKind::Unsigned), "[10, 18446744073709551615] clamps");
    KeyRange huge{1, 9.2e18, true, true, false, true};
    huge.lowInteger = std::numeric_limits<std::int64_t>::min();
    huge.highInteger = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(RangeText(huge, ValueKind::Integer),
              "[-9223372036854775808, 9223372036854775807] ignores");
    KeyRange angle{0, 359, true, true, false, false, std::nullopt, 360};
    angle.lowInteger = 0;
    angle.highInteger = 359;
    EXPECT_EQ(RangeText(angle, ValueKind::Integer), "[0, 359] wraps by 360");
}

// docs/nodes.md is what `describe --all --markdown` prints; regenerate it with
//   build/tests/korvel-settings describe --all --markdown > docs/nodes.md
TEST(NodeReference, CommittedReferenceIsCurrent)
{
    std::ifstream file(std::string(KORVEL_SOURCE_DIR) + "/docs/nodes.md");
    ASSERT_TRUE(file) << "docs/nodes.md is missing";
    std::stringstream committed;
    committed << file.rdbuf();
    const Outcome r = Command({"describe", "--all", "--markdown"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(committed.str() == r.out)
        << "docs/nodes.md is stale: run korvel-settings describe --all --markdown > docs/nodes.md";
    // Browsed by family, each node with its label and meaning, each key with its label, unit,
    // values, group and meaning.
    EXPECT_NE(
        r.out.find(
            "\n## Contents\n\n- **audio dynamics**: [Compressor](#node-settingsaudiocompressor)"),
        std::string::npos);
    EXPECT_NE(r.out.find("\n### <a id=\"node-settingsaudiocompressor\"></a>Compressor: "
                         "`SettingsAudioCompressor`\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("| `levelIn` | Input level | float | factor | `1` | [0, 64] rejects, "
                         "[0.015625, inf] clamps |   |   | interpolated | Gain applied to the signal "
                         "before it is compressed. |"),
              std::string::npos);
    EXPECT_NE(r.out.find("| `detection` | Level detection | enumeration of codes 0\\|1 |   | `0` | "
                         "[0, 1] rejects | 0 rms, 1 peak; other codes rejected |"),
              std::string::npos);
    EXPECT_NE(
        r.out.find("| `r` | Selected red | integer, 32 bits, low 8 kept as unsigned |   | `0` "
                   "|   |   | 1 |"),
        std::string::npos);
    EXPECT_NE(r.out.find("Class `SettingsParser`, schema version 1."), std::string::npos);
    EXPECT_NE(r.out.find("Identifier only: its settings live elsewhere in the pipeline."),
              std::string::npos);
}
