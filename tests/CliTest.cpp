// The korvel-settings command line, driven through its entry point.

#include "Cli.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <system_error>

namespace
{

struct Result
{
    int status;
    std::string out;
    std::string err;
};

Result Cli(const std::vector<std::string>& args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = Korvel::Tools::RunCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

// The lines of a list, the last one without its line end.
std::vector<std::string> Lines(const std::string& text)
{
    std::istringstream lines(text);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);)
        got.push_back(line);
    return got;
}

// An input that gives `text`, `repeat` times over, then `tail`, then fails the way the
// standard file buffers do on a read error: underflow throws std::ios_base::failure carrying
// the system's error code. Without `fails` it ends after `tail`. Its buffer is small, so lines
// cross refills.
class ScriptedInput : public std::streambuf
{
public:
    ScriptedInput(std::string text, std::size_t repeat, std::string tail, bool fails)
        : m_text(std::move(text)), m_repeat(repeat), m_tail(std::move(tail)), m_fails(fails)
    {
    }

protected:
    int_type underflow() override
    {
        if (gptr() != egptr())
            return traits_type::to_int_type(*gptr());
        std::size_t size = 0;
        while (size < sizeof m_buffer)
        {
            const std::string& source = m_repeat > 0 ? m_text : m_tail;
            if (m_repeat == 0 && m_at == source.size())
                break;
            const std::size_t n = std::min(sizeof m_buffer - size, source.size() - m_at);
            source.copy(m_buffer + size, n, m_at);
            size += n;
            m_at += n;
            if (m_repeat > 0 && m_at == source.size())
            {
                --m_repeat;
                m_at = 0;
            }
        }
        if (size == 0)
        {
            if (m_fails)
                throw std::ios_base::failure("read failed",
                                             std::error_code(EIO, std::generic_category()));
            return traits_type::eof();
        }
        setg(m_buffer, m_buffer, m_buffer + size);
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string m_text;
    std::size_t m_repeat;
    std::string m_tail;
    bool m_fails;
    std::size_t m_at = 0;
    char m_buffer[1000];
};

Result CliReading(const std::vector<std::string>& args, std::streambuf& input)
{
    std::istream in(&input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = Korvel::Tools::RunCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

// An output that takes `capacity` characters and fails every write after them, as a full disk
// or a closed pipe does.
class FullOutput : public std::streambuf
{
public:
    explicit FullOutput(std::size_t capacity) : m_capacity(capacity) {}
    std::string written;

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        if (written.size() == m_capacity)
            return traits_type::eof();
        written += traits_type::to_char_type(c);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        const auto taken =
            std::min<std::size_t>(static_cast<std::size_t>(n), m_capacity - written.size());
        written.append(s, taken);
        return static_cast<std::streamsize>(taken);
    }

private:
    std::size_t m_capacity;
};

Result CliWriting(const std::vector<std::string>& args, std::streambuf& output,
                  const std::string& input = "")
{
    std::istringstream in(input);
    std::ostream out(&output);
    std::ostringstream err;
    const int status = Korvel::Tools::RunCli(args, in, out, err);
    return {status, "", err.str()};
}

TEST(Cli, ListsIdentifiersMarkingIdentifierOnlyClasses)
{
    const Result r = Cli({"list"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("SettingsAudioCompressor\tSettingsAudioCompressor\n"), std::string::npos);
    EXPECT_NE(r.out.find("Parser\tSettingsParser\tidentifier-only\n"), std::string::npos);
}

TEST(Cli, PrintsKeysInTheClassOrder)
{
    const Result r = Cli({"keys", "SettingsAudioCompressor"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "levelIn\nthreshold\nratio\nattack\nrelease\nmakeup\nknee\nintensity\n"
                     "detection\nlink\n");
    EXPECT_EQ(Cli({"keys", "Nope"}).status, 1);
}

TEST(Cli, ChecksOneNode)
{
    const Result ok = Cli({"check", "SettingsAudioCompressor", "ratio=4"});
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out, "ok\n");

    const Result bad = Cli({"check", "SettingsAudioCompressor", "ratio=30:knee=4"});
    EXPECT_EQ(bad.status, 1);
    // The key that failed, its value and what it takes, then the exception.
    EXPECT_EQ(bad.out, "ratio = '30': outside [1, 20] (EffectException: Invalid ratio!)\n");

    const Result conversion = Cli({"check", "SettingsAudioCompressor", "detection=peak"});
    EXPECT_EQ(conversion.status, 1);
    EXPECT_EQ(conversion.out, "detection = 'peak': not a number (std::invalid_argument: stoi)\n");
    // A failure that no key explains keeps the exception's location.
    const Result unclosed = Cli({"check", "SettingsAudioCompressor", "ratio=\"4"});
    EXPECT_EQ(unclosed.out.rfind("SettingsException: Can't parse option string: the quote \" at "
                                 "position 6 is never closed (at ",
                                 0),
              0u)
        << unclosed.out;

    EXPECT_EQ(Cli({"check", "Parser", "x=1"}).status, 1);
    EXPECT_EQ(Cli({"check", "Nope", "x=1"}).out, "unknown identifier 'Nope'\n");
}

TEST(Cli, ChecksANodeListAndGoesOnPastBadLines)
{
    const std::string input = "# comment\n"
                              "SettingsAudioCompressor\tratio=4\n"
                              "\n"
                              "no tab here\n"
                              "Nope\tspeed=2\n"
                              "SettingsAudioCompressor\tknee=9\r\n"
                              "SettingsAudioCompressor\t\n";
    const Result r = Cli({"check", "--file", "-"}, input);
    EXPECT_EQ(r.status, 1);
    std::istringstream lines(r.out);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);)
        got.push_back(line);
    ASSERT_EQ(got.size(), 6u) << r.out;
    EXPECT_EQ(got[0], "2\tSettingsAudioCompressor\tok");
    EXPECT_EQ(got[1], "4\t?\tcannot read the line: no tab between identifier and options");
    EXPECT_EQ(got[2], "5\tNope\tunknown identifier 'Nope'");
    EXPECT_EQ(got[3], "6\tSettingsAudioCompressor\tknee = '9': outside [1, 8] (EffectException: "
                      "Invalid knee!)");
    EXPECT_EQ(got[4], "7\tSettingsAudioCompressor\tok");
    EXPECT_EQ(got[5], "5 checked, 2 ok, 3 failed");

    EXPECT_EQ(Cli({"check", "--file", "-"}, "SettingsAudioCompressor\tratio=2\n").status, 0);
}

// A lone CR ends a line as LF and CR LF do; a file written with CR line ends is not one line.
TEST(Cli, LoneCrIsALineEnd)
{
    const std::string input = "SettingsAudioCompressor\tratio=4\r"
                              "Nope\tspeed=2\r"
                              "SettingsAudioCompressor\tknee=9\r\n"
                              "\r\n"
                              "# comment\r"
                              "\r"
                              "SettingsAudioCompressor\tratio=2";
    const Result r = Cli({"check", "--file", "-"}, input);
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> got = Lines(r.out);
    ASSERT_EQ(got.size(), 5u) << r.out;
    EXPECT_EQ(got[0], "1\tSettingsAudioCompressor\tok");
    EXPECT_EQ(got[1], "2\tNope\tunknown identifier 'Nope'");
    EXPECT_EQ(got[2].rfind("3\tSettingsAudioCompressor\tknee = '9': outside [1, 8]", 0), 0u);
    EXPECT_EQ(got[3], "7\tSettingsAudioCompressor\tok");
    EXPECT_EQ(got[4], "4 checked, 2 ok, 2 failed");

    // A CR LF split across two reads of the input is still one line end.
    ScriptedInput split(std::string(999, '#') + "\r", 1, "\nSettingsAudioCompressor\tratio=2\n",
                        false);
    const Result across = CliReading({"check", "--file", "-"}, split);
    EXPECT_EQ(across.out, "2\tSettingsAudioCompressor\tok\n1 checked, 1 ok, 0 failed\n");
}

// A line of up to 1 MiB (1048576 bytes, line end not counted) is read; a longer one is reported
// as unreadable with its number, without being held, and the run goes on.
TEST(Cli, OverlongLineIsReportedAndTheRunGoesOn)
{
    constexpr std::size_t kMax = 1048576;
    const std::string node = "SettingsAudioCompressor\tratio=4:levelIn=2:";
    const std::string longest = node + std::string(kMax - node.size(), 'x');
    const std::string input = longest + "\n" + longest + "y\r\nNope\tspeed=2\n" + longest + "yy";
    const Result r = Cli({"check", "--file", "-"}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "1\tSettingsAudioCompressor\tok\n"
                     "2\t?\tcannot read the line: longer than 1048576 bytes\n"
                     "3\tNope\tunknown identifier 'Nope'\n"
                     "4\t?\tcannot read the line: longer than 1048576 bytes\n"
                     "4 checked, 1 ok, 3 failed\n");

    // 64 MiB without a line end, then a node.
    ScriptedInput endless(std::string(1 << 16, '\0'), 1024, "\nSettingsAudioCompressor\tratio=2\n",
                          false);
    const Result after = CliReading({"check", "--file", "-"}, endless);
    EXPECT_EQ(after.status, 1);
    EXPECT_EQ(after.out, "1\t?\tcannot read the line: longer than 1048576 bytes\n"
                         "2\tSettingsAudioCompressor\tok\n"
                         "2 checked, 1 ok, 1 failed\n");
}

// A read error is not the end of the input: it is reported, after the lines read before it,
// and the status is 2.
TEST(Cli, ReadErrorIsReported)
{
    ScriptedInput failing("SettingsAudioCompressor\tratio=4\n", 3, "SettingsAudioCompressor\tra",
                          true);
    const Result r = CliReading({"check", "--file", "-"}, failing);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "1\tSettingsAudioCompressor\tok\n"
                     "2\tSettingsAudioCompressor\tok\n"
                     "3\tSettingsAudioCompressor\tok\n"
                     "3 checked, 3 ok, 0 failed\n");
    EXPECT_EQ(r.err, "korvel-settings: cannot read the standard input after line 3: "
                     "Input/output error\n");

    ScriptedInput failsAtOnce("", 0, "", true);
    const Result none = CliReading({"check", "--file", "-"}, failsAtOnce);
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err, "korvel-settings: cannot read the standard input after line 0: "
                        "Input/output error\n");

    // A directory opens as a file but cannot be read.
    const std::string directory = std::string(KORVEL_SOURCE_DIR) + "/examples";
    const Result dir = Cli({"check", "--file", directory});
    EXPECT_EQ(dir.status, 2);
    EXPECT_EQ(dir.out, "0 checked, 0 ok, 0 failed\n");
    EXPECT_EQ(dir.err,
              "korvel-settings: cannot read '" + directory + "' after line 0: Is a directory\n");
}

// Output that cannot be written fails the run with status 2 and a message on the error stream,
// whatever the command.
TEST(Cli, WriteErrorIsReported)
{
    std::string input;
    for (int i = 0; i < 10000; ++i)
        input += "SettingsAudioCompressor\tratio=4\n";
    const std::vector<std::vector<std::string>> commands = {
        {"list"},
        {"keys", "SettingsAudioCompressor"},
        {"check", "SettingsAudioCompressor", "ratio=4"},
        {"check", "--file", "-"}};
    for (const std::vector<std::string>& args : commands)
    {
        SCOPED_TRACE(args[0] + " " + args.back());
        for (const std::size_t capacity : {0, 2})
        {
            SCOPED_TRACE(capacity);
            FullOutput full(capacity);
            const Result r = CliWriting(args, full, input);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.err, "korvel-settings: cannot write the output\n");
        }
        FullOutput roomy(1 << 20);
        EXPECT_NE(CliWriting(args, roomy, input).status, 2);
    }
    // The output of a long list is lost midway.
    FullOutput midway(100000);
    const Result r = CliWriting({"check", "--file", "-"}, midway, input);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "korvel-settings: cannot write the output\n");
    EXPECT_EQ(midway.written.size(), 100000u);

    // A full device, as with `list > /dev/full`.
    std::ofstream full("/dev/full");
    if (!full)
        GTEST_SKIP() << "no /dev/full";
    std::istringstream in;
    std::ostringstream err;
    EXPECT_EQ(Korvel::Tools::RunCli({"list"}, in, full, err), 2);
    EXPECT_EQ(err.str(), "korvel-settings: cannot write the output: No space left on device\n");
}

// Control bytes of the input are echoed escaped, so a node list cannot send escape sequences
// to the terminal of whoever checks it, nor split the output's columns.
TEST(Cli, EchoedTextIsEscaped)
{
    const Result list =
        Cli({"check", "--file", "-"},
            "Evil\x1b]0;pwned\x07\tspeed=2\n"
            "TransitionWithEffects\ttransition=Bad\x1b[2J\tx\x7f:effect0=\xc2\x9b\n"
            "Zo\xc3\xab\xe2\x82\xac\xf0\x9f\x8e\xac\x9b\xc0\xaf\xed\xa0\x80\tx=1\n");
    EXPECT_EQ(list.status, 1);
    const std::vector<std::string> got = Lines(list.out);
    ASSERT_EQ(got.size(), 4u) << list.out;
    EXPECT_EQ(got[0], "1\tEvil\\x1b]0;pwned\\x07\tunknown identifier 'Evil\\x1b]0;pwned\\x07'");
    EXPECT_EQ(got[1],
              "2\tTransitionWithEffects\ttransition = 'Bad\\x1b[2J\\x09x\\x7f': not an inner "
              "node it reads (SettingsException: Invalid transition for deserializing: "
              "'Bad\\x1b[2J\\x09x\\x7f')");
    // Well-formed UTF-8 is kept; a lone C1 byte, an overlong form and a surrogate are not.
    EXPECT_EQ(got[2],
              "3\tZo\xc3\xab\xe2\x82\xac\xf0\x9f\x8e\xac\\x9b\\xc0\\xaf\\xed\\xa0\\x80\t"
              "unknown identifier 'Zo\xc3\xab\xe2\x82\xac\xf0\x9f\x8e\xac\\x9b\\xc0\\xaf\\xed"
              "\\xa0\\x80'");

    EXPECT_EQ(Cli({"check", "Evil\x1b[2J\xc2\x9b", "x=1"}).out,
              "unknown identifier 'Evil\\x1b[2J\\xc2\\x9b'\n");
    EXPECT_EQ(Cli({"keys", "Evil\r\n"}).err,
              "korvel-settings: unknown identifier 'Evil\\x0d\\x0a'\n");
    EXPECT_EQ(Cli({"check", "--file", "/nonexistent/\x1b[2J"}).err,
              "korvel-settings: cannot open '/nonexistent/\\x1b[2J'\n");

    // write echoes as check does, on the error stream: the identifier and the failure's message.
    EXPECT_EQ(Cli({"write", "Evil\x1b[2J\xc2\x9b", "x=1"}).err,
              "unknown identifier 'Evil\\x1b[2J\\xc2\\x9b'\n");
    const Result write =
        Cli({"write", "TransitionWithEffects", "transition=Bad\x1b[2J\tx\x7f:effect0=\xc2\x9b"});
    EXPECT_EQ(write.status, 1);
    EXPECT_EQ(write.out, "");
    EXPECT_EQ(write.err.rfind("SettingsException: Invalid transition for deserializing: "
                              "'Bad\\x1b[2J\\x09x\\x7f'",
                              0),
              0u)
        << write.err;
    EXPECT_EQ(write.err.find_first_of("\x1b\t\x7f"), std::string::npos) << write.err;
}

TEST(Cli, ExampleNodeListHasGoodAndBadLines)
{
    const Result r =
        Cli({"check", "--file", std::string(KORVEL_SOURCE_DIR) + "/examples/nodes.tsv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("\tok\n"), std::string::npos);
    EXPECT_NE(r.out.find("Exception: "), std::string::npos);
    EXPECT_NE(r.out.find(" failed\n"), std::string::npos);
}

TEST(Cli, UsageErrors)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"frobnicate"}, {"check"}, {"keys"}})
    {
        const Result r = Cli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
    }
    EXPECT_EQ(Cli({"check", "--file", "/nonexistent/nodes.tsv"}).status, 2);
}

} // namespace
