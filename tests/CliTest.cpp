// The korvel-settings command line, driven through its entry point.

#include "Cli.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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
    EXPECT_EQ(bad.out.rfind("EffectException: Invalid ratio! (at void "
                            "Korvel::Proc::SettingsAudioCompressor::SetRatio(float), "
                            "Proc/Settings/SettingsAudioCompressor.cpp:",
                            0),
              0u)
        << bad.out;

    const Result conversion = Cli({"check", "SettingsAudioCompressor", "detection=peak"});
    EXPECT_EQ(conversion.status, 1);
    EXPECT_EQ(conversion.out, "std::invalid_argument: stoi\n");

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
    EXPECT_EQ(got[3].rfind("6\tSettingsAudioCompressor\tEffectException: Invalid knee!", 0), 0u);
    EXPECT_EQ(got[4], "7\tSettingsAudioCompressor\tok");
    EXPECT_EQ(got[5], "5 checked, 2 ok, 3 failed");

    EXPECT_EQ(Cli({"check", "--file", "-"}, "SettingsAudioCompressor\tratio=2\n").status, 0);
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
