// Stored nodes: the text a host keeps, read back to the same node for every class; the parts of
// the text, whatever they hold; the texts that are refused, and why; the rename of a key that
// upgrade steps use. The upgrade steps themselves run in tests/upgrade, over classes registered
// there only.

#include <Proc/Settings/Animation.h>
#include <Proc/Settings/KeyDescription.h>
#include <Proc/Settings/SettingsAudioCompressor.h>
#include <Proc/Settings/StoredNode.h>

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::ThrowsWith;

// False also means that the text has no line end and so fits on one line, which is what the stored
// form promises.
bool HasControlCharacter(const std::string& text)
{
    for (const char c : text)
    {
        // The cast is needed where char is signed: a byte such as 0xC3 from UTF-8 text is negative
        // there and would count as below 0x20. 0x7F, the delete character, lies outside that range
        // and is tested on its own.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    }
    return false;
}

// What a node is, as far as an option string can tell.
std::string FullForm(const Settings& node)
{
    // The full form also writes the keys that stand at their defaults. Two nodes of one class with
    // the same string therefore agree in every key that the class writes, and not only in those
    // that were changed.
    return WriteOptions(node, WriteForm::Full);
}

// Empty when `node` is stored and read back as itself, otherwise what went wrong.
std::string StoredRoundTripFailure(const Settings& node)
{
    // The outcome is returned as text, so that callers can compare it with "" and add the class or
    // the input line to the failure. The checks go from the coarse to the fine, and the first one
    // that fails is reported.
    const std::string text = StoreNode(node);
    if (HasControlCharacter(text))
        return "the text is not one line: " + text;
    StoredNode read;
    try
    {
        // Reading can throw the library's own exceptions and those of the number conversions, so
        // the handler takes std::exception and turns each into a message.
        read = ReadStoredNode(text);
    }
    catch (const std::exception& e)
    {
        return "'" + text + "' does not read back: " + e.what();
    }
    if (read.node->GetClassId() != node.GetClassId())
        return "'" + text + "' reads as " + read.node->GetClassId();
    if (read.animation)
        return "'" + text + "' reads with an animation";
    // The result of Find is used without a null check, so the node has to be of a registered
    // class. The text must carry the version that the registry holds for the class now.
    if (read.storedVersion != Registry::Find(node.GetClassId())->schemaVersion)
        return "'" + text + "' reads as version " + std::to_string(read.storedVersion);
    if (FullForm(*read.node) != FullForm(node))
        return "'" + text + "' reads as '" + FullForm(*read.node) + "'";
    // Storing the node that was read must give the same text again. Otherwise a host that loads
    // and saves would see its data change without an edit.
    if (StoreNode(*read.node) != text)
        return "'" + text + "' is stored anew as '" + StoreNode(*read.node) + "'";
    return std::string();
}

TEST(StoredNode, TextCarriesIdentifierVersionFullOptionsAndAnimation)
{
    SettingsAudioCompressor compressor;
    // Only the ratio is given, yet the stored text holds all ten keys, the others with their
    // defaults. A stored node thus states each value itself and does not lean on the defaults in
    // force when it is read.
    compressor.Deserialize("ratio=4");
    EXPECT_EQ(StoreNode(compressor),
              "node=SettingsAudioCompressor:version=1:options=\"levelIn=1:threshold=0.125:ratio=4:"
              "attack=20:release=250:makeup=1:knee=2.82843:intensity=1:detection=0:link=0\"");

    // The animation's options are stored in their full form, its text in the quote it lacks.
    const Animation animation =
        Animation::Read(SettingsAudioCompressor::CLASS_ID, "ratio=4", "knee=\"0=1;100~=2\"");
    // The kind of quote depends on the content. The option string has none inside and gets double
    // quotes; the track contains double quotes and is put in single ones.
    EXPECT_EQ(StoreNode(animation),
              "node=SettingsAudioCompressor:version=1:options=\"levelIn=1:threshold=0.125:ratio=4:"
              "attack=20:release=250:makeup=1:knee=2.82843:intensity=1:detection=0:link=0\":"
              "animation='knee=\"0=1;100~=2\"'");

    // An identifier with characters of the format is quoted; the resizer's leading size is kept.
    const auto resizer = Registry::Create("$$RESIZE$$");
    resizer->Deserialize("640x480:custom_mode=3");
    const std::string text = StoreNode(*resizer);
    // rfind with start 0 can match only at the very beginning, so this is a test of the prefix;
    // the keys after the size are left open.
    EXPECT_EQ(text.rfind("node=$$RESIZE$$:version=1:options=\"640x480:", 0), 0u) << text;
}

TEST(StoredNode, PartsComeBackExactlyOnOneLine)
{
    // Texts made of what has a meaning in the format: both quotes, alone and mixed, colons, equals
    // signs, percent signs, control characters, outer spaces and bytes above 0x7F. The one with a
    // zero byte is given its length, since a plain literal would end there.
    const std::vector<std::string> texts{
        "",
        "a",
        "levelIn=2:ratio=4",
        "transition=\"TransitionWhipe=max_blur_scale=0.5:motion_boost_power=2\"",
        "a='x:\"y':b=2",
        "\"",
        "'",
        "'\"'\"\"''",
        "text=\"it's\":other='say \"hi\"'",
        "ratio=\"0=2;100~=4\":knee=\"0|=1;50=2\"",
        "line\nend\r\nand\ttab\x7f",
        std::string("nul\0byte", 8),
        "%41%",
        "  spaced  ",
        "caf\xc3\xa9",
        "::a=1::",
        "=",
    };
    // At this level the identifier is just text. The third one names no class and holds a colon,
    // both quotes, a percent sign and a line end, so it has to be protected in the same way as the
    // options.
    for (const std::string& id : {std::string("SettingsAudioCompressor"), std::string("$$RESIZE$$"),
                                  std::string("odd:\"id' %\n")})
    {
        for (const std::string& options : texts)
        {
            for (const bool animated : {false, true})
            {
                // 7 is above the compressor's version of 1 and still reads back: the parts are
                // split without asking the registry. The comparison with the known version belongs
                // to ReadStoredNode.
                StoredParts parts{id, 7, {options, std::nullopt}};
                // The address difference is the index of the current text, which works only
                // because the loop variable is a reference into the vector. The animation takes
                // the text three places on, wrapping at the end: of the 17 texts, index 16 is
                // paired with 2. As the two differ, mixing them up would show.
                if (animated)
                    parts.texts.animation = texts[(&options - texts.data() + 3) % texts.size()];
                const std::string text = WriteStoredParts(parts);
                EXPECT_FALSE(HasControlCharacter(text)) << text;
                StoredParts read;
                // Declared outside and filled in the lambda, so the checks below can use it. They
                // make no sense after a failed read, hence the assertion.
                ASSERT_TRUE(Korvel::Test::DoesNotThrow([&] { read = ReadStoredParts(text); }))
                    << text;
                EXPECT_EQ(read.id, id) << text;
                EXPECT_EQ(read.version, 7) << text;
                // An absent animation and an empty one are different results. The text at index 14
                // is paired with the empty one, so both cases occur.
                EXPECT_EQ(read.texts, parts.texts) << text;
                EXPECT_EQ(WriteStoredParts(read), text);
            }
        }
    }
    // The options hold both kinds of quote, so no single pair can enclose them. The writer joins
    // three runs: a='x: in double quotes, then "y in single ones, then the last ' in double ones
    // again. The line end becomes %0A.
    EXPECT_EQ(WriteStoredParts({"X", 1, {"a='x:\"y'", "\n"}}),
              "node=X:version=1:options=\"a='x:\"'\"y'\"'\":animation=%0A");
    // Spaces stay as they are; any byte may be given as '%' and two digits of either case, and
    // bare characters, quoted runs and bytes follow one another in a value.
    EXPECT_EQ(WriteStoredParts({" X", 12, {"a b", ""}}),
              "node=\" X\":version=12:options=\"a b\":animation=\"\"");
    // The options join four escaped bytes, a bare a, a quoted colon and a bare b. Without its
    // quotes the colon would end the value.
    const StoredParts read = ReadStoredParts("node=%58:version=10:options=%0a%0D%7f%41a\":\"b:"
                                             "animation=%Ff%00'\"'x");
    EXPECT_EQ(read.id, "X");
    EXPECT_EQ(read.version, 10);
    // The literal is split because A and a are hexadecimal digits and would otherwise be taken
    // into the \x7f escape.
    EXPECT_EQ(read.texts.options, "\n\r\x7f"
                                  "Aa:b");
    // The length of 4 is given because the second byte is zero: 0xFF, 0x00, a double quote and x.
    EXPECT_EQ(read.texts.animation, std::optional<std::string>(std::string("\xff\0\"x", 4)));
    // The writer keeps the same lower limit as the reader, so a version that could not be read
    // back is refused while the node is still at hand.
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [] {
            WriteStoredParts({"X", 0, {}});
        },
        "Can't write stored node X: the version 0 is below 1"));
}

// Each class is tested with the node it creates by default, then with the example lines. The two
// counters keep the test from passing when the loops have skipped nearly everything.
TEST(StoredNode, EveryCreatableClassRoundTripsItsDefaultAndExampleNodes)
{
    int classes = 0;
    for (const Registry::Entry& entry : Registry::All())
    {
        // Such entries stand for identifiers without a class to create, so they are left out
        // before create is called.
        if (entry.IdentifierOnly())
            continue;
        const auto node = entry.create();
        // A class without a writer must fail loudly when stored; it is not counted below.
        if (entry.write == nullptr)
        {
            // No option string to keep: the node cannot be stored, and says so.
            EXPECT_TRUE(ThrowsWith<SettingsException>(
                [&] { StoreNode(*node); }, "No option string can be written for " + entry.Id()));
            continue;
        }
        // Compared with the empty string so that a failure prints the reason returned by the
        // helper.
        EXPECT_EQ(StoredRoundTripFailure(*node), "") << entry.Id();
        ++classes;
    }
    // A lower limit and not the exact number, so adding classes needs no change here, while an
    // empty or mostly skipped registry still fails.
    EXPECT_GT(classes, 120);

    // The path starts from a macro, so the test reads the source tree at run time. Without the
    // assertion after it, a missing file would merely give zero lines.
    std::ifstream file(std::string(KORVEL_SOURCE_DIR) + "/examples/nodes.tsv");
    ASSERT_TRUE(file);
    std::string line;
    int examples = 0;
    while (std::getline(file, line))
    {
        // A line holds an identifier, a tab and an option string. Lines without a tab must be
        // skipped: npos + 1 wraps to 0, and the whole line would be taken as options further down.
        const auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        const Registry::Entry* entry = Registry::Find(line.substr(0, tab));
        // Unknown identifiers and classes without a writer are passed over; the loop above has
        // already covered the refusal to store.
        if (entry == nullptr || entry->write == nullptr)
            continue;
        const auto node = entry->create();
        try
        {
            // Only this call is inside the try block. A bad example is skipped, but an exception
            // from the round trip itself is not swallowed.
            node->Deserialize(line.substr(tab + 1));
        }
        catch (const std::exception&)
        {
            continue; // a bad line on purpose
        }
        EXPECT_EQ(StoredRoundTripFailure(*node), "") << line;
        ++examples;
    }
    // Bad lines are skipped without a word, so this limit is what reveals that good ones have
    // begun to throw.
    EXPECT_GT(examples, 100);
}

// A track over the first key of the class that an animation interpolates: from its default to
// the default again, through a held and a linear span.
std::string TrackOfFirstInterpolatedKey(const Registry::Entry& entry)
{
    // For a key k with the default 2 the result is k="0|=2;500=2;1000=2". The default is needed
    // because it supplies the values, and a key with an empty name could not head a track.
    for (const KeyDescription& key : entry.describe())
    {
        if (key.animatable == Animatable::Interpolated && key.hasDefault && !key.key.empty())
            return key.key + "=\"0|=" + key.defaultText + ";500=" + key.defaultText +
                   ";1000=" + key.defaultText + "\"";
    }
    // Empty when no key qualifies; the caller then skips the class.
    return std::string();
}

TEST(StoredNode, EveryAnimatableClassRoundTripsWithAnAnimation)
{
    int classes = 0;
    for (const Registry::Entry& entry : Registry::All())
    {
        // The helper calls describe and storing needs write, so both are checked before either is
        // used.
        if (entry.IdentifierOnly() || entry.describe == nullptr || entry.write == nullptr)
            continue;
        const std::string track = TrackOfFirstInterpolatedKey(entry);
        if (track.empty())
            continue;
        // Read with empty options, so the node beneath the track has the defaults of the class.
        const Animation animation = Animation::Read(entry.Id(), "", track);
        const std::string text = StoreNode(animation);
        EXPECT_FALSE(HasControlCharacter(text)) << text;
        StoredNode read;
        // The checks that follow use the node and the animation, so a failed read ends the whole
        // test here.
        ASSERT_TRUE(Korvel::Test::DoesNotThrow([&] { read = ReadStoredNode(text); })) << text;
        ASSERT_TRUE(read.animation) << text;
        EXPECT_EQ(read.animation->Id(), entry.Id());
        EXPECT_EQ(read.animation->Tracks(), animation.Tracks()) << text;
        EXPECT_EQ(read.animation->Write(), animation.Write()) << text;
        // The options were empty when the animation was read and come back in full, because
        // storing writes out the defaults. They are therefore compared with a fresh node.
        EXPECT_EQ(read.animation->Options(), FullForm(*entry.create())) << text;
        EXPECT_EQ(FullForm(*read.node), FullForm(*entry.create())) << text;
        // 700 lies between the keys at 500 and 1000, so a value has to be interpolated. As all
        // keys hold the default, this shows that evaluation works after reading, but not that the
        // values move; the example below covers that.
        EXPECT_EQ(FullForm(*read.animation->Evaluate(700)), FullForm(*animation.Evaluate(700)))
            << text;
        EXPECT_EQ(StoreNode(*read.animation), text);
        ++classes;
    }
    EXPECT_GT(classes, 100);

    // Keys that move away from the options, in a text holding quotes of both kinds.
    const Animation moving = Animation::Read(SettingsAudioCompressor::CLASS_ID, "ratio=4:knee=3",
                                             "ratio=\"0=2;100[back]=8\":detection='0|=0;50|=1'");
    // One track is quoted with double and the other with single quotes, so the writer has to
    // change quotes within the animation text and the reader has to join the pieces again.
    const StoredNode read = ReadStoredNode(StoreNode(moving));
    ASSERT_TRUE(read.animation);
    EXPECT_EQ(read.animation->Write(), moving.Write());
    // The times lie before the first key, on it, within a span, on the detection key at 50, and
    // just before, on and after the ratio key at 100.
    for (const std::int64_t t : {-1, 0, 30, 50, 99, 100, 101})
        EXPECT_EQ(FullForm(*read.animation->Evaluate(t)), FullForm(*moving.Evaluate(t))) << t;
    // The node next to the animation carries the options: knee has no track and stays 3. The
    // static_cast relies on the class named in the text.
    EXPECT_EQ(static_cast<const SettingsAudioCompressor&>(*read.node).GetKnee(), 3.0f);
}

// What reading `text` throws: its type and description ("" for the standard exceptions).
struct Refusal
{
    // The complete text handed to ReadStoredNode, also used to label a failing row.
    std::string text;
    // The name as the handlers of the test spell it. When nothing is thrown, "nothing" is reported
    // in its place.
    std::string type;
    // Empty means that the description is not compared. This also serves rows with the library's
    // own exceptions where only the type matters.
    std::string description;
};

// The prefix is 47 characters long, so the value starts at position 47. In ratio=4%4 the percent
// sign is the eighth character and is reported at 54.
std::string WithOptions(const std::string& options)
{
    return "node=SettingsAudioCompressor:version=1:options=" + options;
}

TEST(StoredNode, RefusesWhatDoesNotReadAndReadsNothing)
{
    const std::string c = "Can't read stored node: ";
    // Positions count from 0 over the whole text. The version is checked in two stages: 2147483648
    // does not fit an int and is "too large", while 2147483647 is read and then refused because it
    // is above the version of the class. Leading zeros, signs and spaces are refused, so a version
    // has only one spelling.
    const std::vector<Refusal> refusals{
        // Parts missing, out of order or left over.
        {"", "SettingsException", c + "the identifier is missing"},
        {"SettingsAudioCompressor", "SettingsException", c + "expected 'node=' at position 0"},
        {" node=SettingsAudioCompressor:version=1:options=\"\"", "SettingsException",
         c + "expected 'node=' at position 0"},
        {"node=SettingsAudioCompressor", "SettingsException", c + "the version is missing"},
        {"node=SettingsAudioCompressor:", "SettingsException",
         c + "expected 'version=' at position 29"},
        {"node=SettingsAudioCompressor:options=\"\":version=1", "SettingsException",
         c + "expected 'version=' at position 29"},
        {"node=SettingsAudioCompressor:version=1", "SettingsException",
         c + "the option string is missing"},
        {"node=SettingsAudioCompressor:version=1:animation=\"\"", "SettingsException",
         c + "expected 'options=' at position 39"},
        {WithOptions("\"\":animations=\"\""), "SettingsException",
         c + "expected 'animation=' or the end at position 50"},
        {WithOptions("\"\":"), "SettingsException",
         c + "expected 'animation=' or the end at position 50"},
        {WithOptions("\"\":animation=\"\":x=1"), "SettingsException",
         c + "the text goes on after the animation, at position 62"},
        // Quotes, escapes and line ends.
        {WithOptions("\"ratio=4"), "SettingsException",
         c + "the quote \" at position 47 is never closed"},
        {WithOptions("ratio=4%4"), "SettingsException",
         c + "the '%' at position 54 is not followed by two hexadecimal digits"},
        {WithOptions("ratio=4%"), "SettingsException",
         c + "the '%' at position 54 is not followed by two hexadecimal digits"},
        {WithOptions("ratio=4%g0"), "SettingsException",
         c + "the '%' at position 54 is not followed by two hexadecimal digits"},
        {WithOptions("\"ratio=4\"\n"), "SettingsException",
         c + "a control character at position 56 (a stored node is one line; it writes them as "
             "%XX)"},
        {WithOptions("\"ratio=\t4\""), "SettingsException",
         c + "a control character at position 54 (a stored node is one line; it writes them as "
             "%XX)"},
        // Versions.
        {"node=SettingsAudioCompressor:version=0:options=\"\"", "SettingsException",
         c + "the version '0' is not a positive integer"},
        {"node=SettingsAudioCompressor:version=-1:options=\"\"", "SettingsException",
         c + "the version '-1' is not a positive integer"},
        {"node=SettingsAudioCompressor:version=+1:options=\"\"", "SettingsException",
         c + "the version '+1' is not a positive integer"},
        {"node=SettingsAudioCompressor:version=01:options=\"\"", "SettingsException",
         c + "the version '01' is not a positive integer"},
        {"node=SettingsAudioCompressor:version=1.0:options=\"\"", "SettingsException",
         c + "the version '1.0' is not a positive integer"},
        {"node=SettingsAudioCompressor:version= 1:options=\"\"", "SettingsException",
         c + "the version ' 1' is not a positive integer"},
        {"node=SettingsAudioCompressor:version=:options=\"\"", "SettingsException",
         c + "the version '' is not a positive integer"},
        {"node=SettingsAudioCompressor:version=2147483648:options=\"\"", "SettingsException",
         c + "the version 2147483648 is too large"},
        {"node=SettingsAudioCompressor:version=99999999999999999999:options=\"\"",
         "SettingsException", c + "the version 99999999999999999999 is too large"},
        {"node=SettingsAudioCompressor:version=2147483647:options=\"\"", "SettingsException",
         "Can't read stored node SettingsAudioCompressor: it was written with version "
         "2147483647, and this library knows versions up to 1"},
        {"node=SettingsAudioCompressor:version=2:options=\"\"", "SettingsException",
         "Can't read stored node SettingsAudioCompressor: it was written with version 2, and "
         "this library knows versions up to 1"},
        // Classes.
        {"node=NoSuchNode:version=1:options=\"\"", "SettingsException",
         c + "unknown class identifier 'NoSuchNode'"},
        {"node=:version=1:options=\"\"", "SettingsException", c + "unknown class identifier ''"},
        {"node=Parser:version=1:options=\"\"", "SettingsException",
         c + "'Parser' is identifier-only, the library cannot create it"},
        // What the class and the animation refuse, as they throw it.
        {WithOptions("\"ratio=30\""), "EffectException", "Invalid ratio!"},
        {WithOptions("\"ratio=abc\""), "std::invalid_argument", ""},
        {WithOptions("\"ratio=4\":animation='gain=\"0=1\"'"), "SettingsException", ""},
        {WithOptions("\"ratio=4\":animation='ratio=\"0=30\"'"), "EffectException", ""},
    };
    for (const Refusal& refusal : refusals)
    {
        SCOPED_TRACE(refusal.text);
        // Kept if the call returns, so a text that is accepted by mistake fails with a readable
        // type.
        std::string type = "nothing";
        std::string description;
        try
        {
            ReadStoredNode(refusal.text);
        }
        catch (const EffectException& e)
        {
            type = "EffectException";
            description = Korvel::Test::DescriptionOf(e);
        }
        catch (const SettingsException& e)
        {
            type = "SettingsException";
            description = Korvel::Test::DescriptionOf(e);
        }
        catch (const std::invalid_argument&)
        {
            // An exception of a type not listed here leaves the test, which ends the remaining
            // rows too.
            type = "std::invalid_argument";
        }
        EXPECT_EQ(type, refusal.type);
        if (!refusal.description.empty())
        {
            EXPECT_EQ(description, refusal.description);
        }
    }
    // The refusals are located where a host calls.
    try
    {
        // The exception carries the name of a function, and it must be the one the host called,
        // not a helper inside. Only the name is searched for, so the rest of the signature may
        // change.
        ReadStoredNode("node=NoSuchNode:version=1:options=\"\"");
        FAIL() << "no refusal";
    }
    catch (const SettingsException& e)
    {
        EXPECT_NE(Korvel::Test::FunctionOf(e).find("ReadStoredNode"), std::string::npos)
            << Korvel::Test::FunctionOf(e);
    }
}

// The expected texts show the rule: the string is cut at colons outside quotes, and in each piece
// the name before the '=' is compared without the spaces around it. Only the name is replaced;
// spaces, order and values stay as they were.
TEST(StoredNode, RenameKeyRenamesPairsAndTracksOnly)
{
    struct Case
    {
        std::string options;
        std::string renamed;
    };
    // A pair that already has the new name is dropped, before or after the old one and even
    // without it: gain=9:level=2 gives gain=2, and gain=9 alone gives nothing. Several pairs with
    // the old name are all renamed and keep their order. Pieces before an unclosed quote are still
    // handled, the rest is copied.
    const std::vector<Case> cases{
        {"", ""},
        {"level=2", "gain=2"},
        {"ratio=4:level=2:knee=3", "ratio=4:gain=2:knee=3"},
        {" level = 2", " gain = 2"},
        {"level =2:\tlevel\t=3", "gain =2:\tgain\t=3"},
        {"level=1:level=2", "gain=1:gain=2"},
        // The class that wrote the text did not read the new name.
        {"gain=9:level=2", "gain=2"},
        {"level=2:gain=9", "gain=2"},
        {"gain=9", ""},
        // Keys alike, values, nested strings and pieces without '=' stay.
        {"levels=1:xlevel=2:mode=level", "levels=1:xlevel=2:mode=level"},
        {"inner=\"level=2:gain=3\":level='a:b'", "inner=\"level=2:gain=3\":gain='a:b'"},
        {"640x480:level=2", "640x480:gain=2"},
        {"level::level", "level::level"},
        {"::level=1::", "::gain=1::"},
        // Tracks, as an animation writes them.
        {"level=\"0=0.2;100~=0.8\":ratio=\"0|=2\"", "gain=\"0=0.2;100~=0.8\":ratio=\"0|=2\""},
        // An unclosed quote ends the walk; the class reports it when it reads the text.
        {"level=1:x=\"open:level=2", "gain=1:x=\"open:level=2"},
        {"gain=1:x=\"open", "x=\"open"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(RenameKey(test.options, "level", "gain"), test.renamed) << test.options;
    // With both names the same, the rule that drops pairs under the new name would take away
    // level=1. The text has to come back untouched.
    EXPECT_EQ(RenameKey("level=1:gain=2", "level", "level"), "level=1:gain=2");

    // The overload for stored texts renames in the options and in the animation, so a track stays
    // with its key.
    const StoredTexts texts =
        RenameKey(StoredTexts{"level=2:ratio=4", "level=\"0=1;10=2\""}, "level", "gain");
    EXPECT_EQ(texts.options, "gain=2:ratio=4");
    EXPECT_EQ(texts.animation, std::optional<std::string>("gain=\"0=1;10=2\""));
    // An absent animation must stay absent and not turn into an empty text, since the stored form
    // tells the two apart.
    EXPECT_EQ(RenameKey(StoredTexts{"level=2", std::nullopt}, "level", "gain").animation,
              std::nullopt);
}

// A text is brought up one version at a time. A class at version 3 needs steps from 1 and from 2,
// and must have none from 3; at version 1 the inner loop does not run. Identifier-only entries are
// not skipped, so they need a version as well.
TEST(StoredNode, EveryClassHasAStepFromEachVersionBeforeItsOwn)
{
    for (const Registry::Entry& entry : Registry::All())
    {
        EXPECT_GE(entry.schemaVersion, 1) << entry.Id();
        for (int from = 1; from < entry.schemaVersion; ++from)
            EXPECT_NE(Registry::FindUpgrade(entry.Id(), from), nullptr) << entry.Id() << from;
        EXPECT_EQ(Registry::FindUpgrade(entry.Id(), entry.schemaVersion), nullptr) << entry.Id();
        // The description shown to users must give the same number as the registry entry.
        EXPECT_EQ(DescribeNode(entry.Id()).schemaVersion, entry.schemaVersion);
    }
}

struct ToolRun
{
    // 0 for success, 1 when the request was understood and failed, 2 for wrong arguments.
    int status;
    std::string out;
    std::string err;
};

// Runs the tool inside the test process with string streams in place of the console. The input is
// empty, so a command that tried to read from it would find the end at once.
ToolRun Tool(const std::vector<std::string>& args)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = Korvel::Tools::RunCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(StoredNode, ToolStoresAndRestoresNodes)
{
    const std::string full = "levelIn=1:threshold=0.125:ratio=4:attack=20:release=250:makeup=1:"
                             "knee=2.82843:intensity=1:detection=0:link=0";
    ToolRun r = Tool({"store", "SettingsAudioCompressor", "ratio=4"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "node=SettingsAudioCompressor:version=1:options=\"" + full + "\"\n");
    EXPECT_EQ(r.err, "");
    // Cuts off the line end that the tool prints. It is not part of the stored node, and reading
    // would refuse it as a control character.
    const std::string stored = r.out.substr(0, r.out.size() - 1);
    r = Tool({"restore", stored});
    EXPECT_EQ(r.status, 0) << r.err;
    // The output is split by tabs: the identifier, then the full options. An animation follows as
    // a third column, without the outer quotes of the stored form.
    EXPECT_EQ(r.out, "SettingsAudioCompressor\t" + full + "\n");

    r = Tool({"store", "SettingsAudioCompressor", "ratio=4", "knee=\"0=1;10=2\""});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "node=SettingsAudioCompressor:version=1:options=\"" + full +
                         "\":animation='knee=\"0=1;10=2\"'\n");
    r = Tool({"restore", r.out.substr(0, r.out.size() - 1)});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "SettingsAudioCompressor\t" + full + "\tknee=\"0=1;10=2\"\n");

    // Failures on the error stream, with status 1; wrong arguments are a usage error.
    const std::vector<std::pair<std::vector<std::string>, std::string>> failures{
        {{"store", "NoSuchNode", "x=1"}, "unknown identifier 'NoSuchNode'"},
        {{"store", "NoSuchNode", "x=1", "x=\"0=1\""}, "unknown identifier 'NoSuchNode'"},
        {{"store", "Parser", ""}, "'Parser' is identifier-only"},
        {{"store", "SettingsAudioCompressor", "ratio=30"}, "EffectException: Invalid ratio!"},
        {{"store", "SettingsAudioCompressor", "", "ratio=\"0=30\""}, "EffectException"},
        {{"restore", "node=SettingsAudioCompressor:version=2:options=\"\""},
         "SettingsException: Can't read stored node SettingsAudioCompressor: it was written "
         "with version 2, and this library knows versions up to 1"},
        {{"restore", WithOptions("\"ratio=30\"")}, "EffectException: Invalid ratio!"},
    };
    // Each row has at least two arguments, so args[1] can serve as the label.
    for (const auto& [args, message] : failures)
    {
        r = Tool(args);
        EXPECT_EQ(r.status, 1) << args[1];
        // Nothing may be printed to the output before a failure, so a script that reads it never
        // gets part of a result.
        EXPECT_EQ(r.out, "") << args[1];
        // Only a part of the message is searched for, so the tool may put its own words around it.
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    }
    // restore needs the stored text. store takes an identifier, options and, if wanted, an
    // animation, so one argument is too few and four are too many.
    EXPECT_EQ(Tool({"restore"}).status, 2);
    EXPECT_EQ(Tool({"store", "SettingsAudioCompressor"}).status, 2);
    EXPECT_EQ(Tool({"store", "SettingsAudioCompressor", "a", "b", "c"}).status, 2);
}

TEST(StoredNode, DescriptionsGiveTheVersion)
{
    // rfind from 0 again tests the start of the output only, so the description after the colon
    // can be reworded.
    EXPECT_EQ(Tool({"describe", "SettingsAudioCompressor"})
                  .out.rfind("# Compressor (audio dynamics, SettingsAudioCompressor, schema "
                             "version 1): ",
                             0),
              0u);
    // The fragments include line breaks and indentation, so they pin the order and the layout of
    // the fields too. The fields are indented by two spaces for a single node and by four in the
    // list, where identifier-only entries also carry a version.
    EXPECT_NE(Tool({"describe", "SettingsAudioCompressor", "--json"})
                  .out.find("\"hasOptions\": true,\n  \"schemaVersion\": 1,\n"),
              std::string::npos);
    EXPECT_NE(
        Tool({"list", "--json"}).out.find("\"identifierOnly\": true,\n    \"schemaVersion\": 1"),
        std::string::npos);
}

} // namespace
