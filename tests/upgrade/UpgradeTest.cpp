// The upgrade of stored nodes, over classes that exist in this binary only (the unit tests hold
// every registered class to the library's headers and reference, which these are not part of).
//
// TestGain (TestGain.h) is at version 3, one key rename per step. TestGap is at version 3 with a
// step from version 2 only.

#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Settings.h>
#include <Proc/Settings/StoredNode.h>
#include <Proc/Settings/Throw.h>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include "Cli.h"
#include "TestGain.h"

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Korvel::Proc
{

class SettingsTestGap : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTestGap(*this); }
    void Deserialize(const std::string& options) override
    {
        KORVEL_OPTIONS_SCOPE;
        Options().Deserialize(*this, options);
    }
    static const OptionTable<SettingsTestGap>& Options()
    {
        using S = SettingsTestGap;
        // Built on the first call and shared by every object after that; the member pointer in it
        // lets one table fill whichever object Deserialize passes.
        static const OptionTable<S> table{
            {"size", Store(&S::m_size).About("Size", "How large it is.")},
        };
        return table;
    }
    int GetSize() const { return m_size; }

private:
    int m_size = 0;
};

const std::string SettingsTestGap::CLASS_ID = "TestGap";
// The 2 below is the version a step starts from: it turns a version 2 text into version 3, so
// "length=3" becomes "size=3".
KORVEL_REGISTER_SETTINGS_VERSION(SettingsTestGap, 3)
KORVEL_REGISTER_UPGRADE(SettingsTestGap, 2,
                        [](StoredTexts texts)
                        { return RenameKey(std::move(texts), "length", "size"); })

} // namespace Korvel::Proc

namespace
{

using namespace Korvel::Proc;

// Goes through the library's own writer, so the tests need no quoting by hand. The version is
// written as given, which is how they get texts older or newer than the class.
std::string Text(int version, const std::string& options,
                 const std::optional<std::string>& animation = std::nullopt,
                 const std::string& id = "TestGain")
{
    return WriteStoredParts({id, version, {options, animation}});
}

// The reference points into `stored`, which must outlive it. A node of another class throws
// std::bad_cast here instead of giving a null pointer.
const SettingsTestGain& Gain(const StoredNode& stored)
{
    return dynamic_cast<const SettingsTestGain&>(*stored.node);
}

// The placeholder makes an exception without a description fail the comparison with readable text,
// not crash it.
std::string DescriptionOf(const SettingsException& e)
{
    const std::string* description = boost::get_error_info<Korvel::ErrorDescription>(e);
    return description ? *description : "<none>";
}

TEST(Upgrade, OlderVersionsRunEveryStepInOrder)
{
    struct Case
    {
        int version;
        std::string options;
        float amount;
        int mode;
    };
    // With version 1, "level" becomes "gain" in step 1 and "amount" in step 2; version 2 takes the
    // second step only, and version 3 none. An expected amount of 1 or mode of 0 is the member's
    // default: nothing was applied. In the last case the old "amount=4" is dropped before "gain=3"
    // takes its name, hence 3.
    const std::vector<Case> cases{
        {1, "level=0.5:mode=2", 0.5f, 2},
        {2, "gain=0.5:mode=2", 0.5f, 2},
        {3, "amount=0.5:mode=2", 0.5f, 2},
        // A key of a later version meant nothing to the class that wrote the text.
        {1, "level=0.5:gain=9:amount=8", 0.5f, 0},
        {1, "gain=0.7", 1.f, 0},
        {2, "level=0.5", 1.f, 0},
        {2, "amount=4:gain=3", 3.f, 0},
    };
    for (const Case& test : cases)
    {
        const StoredNode stored = ReadStoredNode(Text(test.version, test.options));
        EXPECT_EQ(Gain(stored).GetAmount(), test.amount) << test.version << " " << test.options;
        EXPECT_EQ(Gain(stored).GetMode(), test.mode) << test.version << " " << test.options;
        // The version the text was written with is kept, though the node itself is already
        // upgraded.
        EXPECT_EQ(stored.storedVersion, test.version);
        EXPECT_FALSE(stored.animation);
    }
    // Stored anew, the node is of the class's own version.
    const StoredNode old = ReadStoredNode(Text(1, "level=0.5"));
    // The mode appears although the old text left it out: storing writes every key, defaults
    // included.
    EXPECT_EQ(StoreNode(*old.node), "node=TestGain:version=3:options=\"amount=0.5:mode=0\"");
}

TEST(Upgrade, AnimationTrackMovesWithItsKey)
{
    const StoredNode stored =
        ReadStoredNode(Text(1, "level=0.5:mode=2", "level=\"0=0.2;100=0.8\":mode=\"0|=1\""));
    // Must stop the test on failure, as the lines below dereference the animation.
    ASSERT_TRUE(stored.animation);
    EXPECT_EQ(stored.animation->Write(), "amount=\"0=0.2;100=0.8\":mode=\"0|=1\"");
    EXPECT_EQ(stored.animation->Options(), "amount=0.5:mode=2");
    EXPECT_EQ(Gain(stored).GetAmount(), 0.5f);
    // Halfway between the keyframes: 0.2 + (0.8 - 0.2) * 50 / 100 = 0.5. The static amount is 0.5
    // too; the 0.8 expected at time 100 tells the track from it.
    EXPECT_FLOAT_EQ(stored.animation->NumberAt(0, 50), 0.5);
    const auto at = stored.animation->Evaluate(100);
    EXPECT_FLOAT_EQ(dynamic_cast<const SettingsTestGain&>(*at).GetAmount(), 0.8f);
    // The track's 1 replaces the static mode=2.
    EXPECT_EQ(dynamic_cast<const SettingsTestGain&>(*at).GetMode(), 1);
    // The options keep the static values, not those of any time. The animation text holds double
    // quotes itself, so it stands in single quotes.
    EXPECT_EQ(StoreNode(*stored.animation), "node=TestGain:version=3:options=\"amount=0.5:mode=2\":"
                                            "animation='amount=\"0=0.2;100=0.8\":mode=\"0|=1\"'");
}

TEST(Upgrade, RefusalsNameTheClassAndTheVersions)
{
    struct Case
    {
        std::string text;
        std::string description;
    };
    // Version 4 is above the 3 TestGain is registered with. TestGap fails at its first missing
    // step, 1 to 2, although the step from 2 exists.
    const std::vector<Case> cases{
        {Text(4, "amount=1"), "Can't read stored node TestGain: it was written with version 4, "
                              "and this library knows versions up to 3"},
        {Text(1, "length=3", std::nullopt, "TestGap"),
         "Can't read stored node TestGap: no upgrade step from version 1 to 2"},
    };
    for (const Case& test : cases)
    {
        try
        {
            ReadStoredNode(test.text);
            // Reached only when nothing was thrown; without it a text that wrongly reads would
            // pass.
            ADD_FAILURE() << test.text << " reads";
        }
        catch (const SettingsException& e)
        {
            EXPECT_EQ(DescriptionOf(e), test.description);
        }
    }
    // From the version that has its step, the gap does not matter.
    const StoredNode gap = ReadStoredNode(Text(2, "length=3", std::nullopt, "TestGap"));
    EXPECT_EQ(dynamic_cast<const SettingsTestGap&>(*gap.node).GetSize(), 3);
    // Looked up by the version a step starts from: TestGap has one from 2 but none from 1, and
    // nothing leads on from TestGain's current version 3.
    EXPECT_EQ(Registry::FindUpgrade("TestGap", 1), nullptr);
    EXPECT_NE(Registry::FindUpgrade("TestGap", 2), nullptr);
    EXPECT_EQ(Registry::FindUpgrade("TestGain", 3), nullptr);

    // What the upgraded option string holds is refused as the class refuses it.
    EXPECT_THROW(ReadStoredNode(Text(1, "level=11")), EffectException);
}

TEST(Upgrade, ToolGivesTheVersionAndRestoresOldTexts)
{
    EXPECT_EQ(DescribeNode("TestGain").schemaVersion, 3);
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // On failure the tool's error stream is shown, since the status alone does not give the
    // reason.
    ASSERT_EQ(
        Korvel::Tools::RunCli({"restore", Text(1, "level=2", "level=\"0=1;10=3\"")}, in, out, err),
        0)
        << err.str();
    // Identifier, full options and animation, separated by tabs; both "level" keys come out as
    // "amount".
    EXPECT_EQ(out.str(), "TestGain\tamount=2:mode=0\tamount=\"0=1;10=3\"\n");
    std::ostringstream described;
    ASSERT_EQ(Korvel::Tools::RunCli({"describe", "TestGain", "--json"}, in, described, err), 0);
    EXPECT_NE(described.str().find("\"schemaVersion\": 3,"), std::string::npos);
    std::ostringstream text;
    ASSERT_EQ(Korvel::Tools::RunCli({"describe", "TestGain"}, in, text, err), 0);
    // Searching backwards from position 0 can match only at the start, so 0 means the text begins
    // with this heading and anything else gives npos.
    EXPECT_EQ(text.str().rfind("# Test gain (audio tone and character, SettingsTestGain, schema "
                               "version 3): ",
                               0),
              0u)
        << text.str();
}

} // namespace
