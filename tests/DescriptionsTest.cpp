// What the registry tells a host to build a parameter panel from: every node's family, label and
// meaning, every key's label, meaning and unit, every enumeration's values with what happens to
// the others, every nested key's identifiers. Complete, and true of the classes.

#include <Core/Utils/Options.h>
#include <Proc/Settings/NodeDescription.h>
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace Korvel::Proc;

namespace
{

// Checks the descriptions of the registered nodes in two ways: that their texts are complete, and
// that real objects behave as described. TextGaps and KeyGaps gather whatever is lacking into one
// string, so a node fails once with its full list. The other two tests build option strings from
// the descriptions, feed them to fresh objects from the registry and look at what is thrown or
// written back through ValueOf. They walk DescribeNodes, so a newly registered node is covered
// without a change here, and each counts its probes so that it cannot pass by testing nothing.
std::optional<std::string> ValueOf(const std::string& options, const std::string& key)
{
    const auto found = Korvel::Core::Utils::GetOptionsMap(options, {key});
    // No value is kept apart from an empty value, so a key that was not written does not compare
    // equal to one written empty.
    if (found.empty())
        return std::nullopt;
    return found.begin()->second;
}

// Counts runs of letters and digits, so punctuation separates words: "Ratio, 1:20" has three.
// TextGaps uses it to tell a sentence from a mere label.
std::size_t Words(const std::string& text)
{
    std::size_t words = 0;
    bool inWord = false;
    for (const char c : text)
    {
        // The cast matters: isalnum is undefined for a negative char, which bytes outside ASCII
        // may be.
        const bool letter = std::isalnum(static_cast<unsigned char>(c)) != 0;
        // Adds one at the first character of a run and nothing for the rest of it.
        words += letter && !inWord;
        inWord = letter;
    }
    return words;
}

// The kinds on which KeyGaps accepts a unit. Frame sizes and float lists count too, as they are
// made of numbers.
bool IsNumberKind(ValueKind kind)
{
    return kind == ValueKind::Integer || kind == ValueKind::Unsigned || kind == ValueKind::Float ||
           kind == ValueKind::Double || kind == ValueKind::FrameSize ||
           kind == ValueKind::FloatList;
}

// What a label or a meaning lacks, or empty.
std::string TextGaps(const std::string& what, const std::string& label, const std::string& meaning)
{
    std::string gaps;
    // The empty case is taken first, so that the capital is looked for in a label that has a first
    // character.
    if (label.empty())
        gaps += " " + what + ": no label;";
    else if (!std::isupper(static_cast<unsigned char>(label[0])))
        gaps += " " + what + ": label '" + label + "' does not start with a capital;";
    if (meaning.empty())
        gaps += " " + what + ": no meaning;";
    else if (meaning.back() != '.' || Words(meaning) < 4 || meaning == label + ".")
        gaps += " " + what + ": meaning '" + meaning + "' is not a sentence;";
    return gaps;
}

// Returns every gap of one key instead of stopping at the first. The result is empty for a
// complete key, and the caller joins the results of all of a node's keys.
std::string KeyGaps(const KeyDescription& key)
{
    // A key without a name is the value at the head of the option string; it gets a placeholder so
    // that the message still points at something.
    const std::string name = key.key.empty() ? "(leading)" : key.key;
    std::string gaps = TextGaps(name, key.label, key.meaning);
    if (key.label == key.key)
        gaps += " " + name + ": label is the key;";
    if (key.unit != Unit::None && !IsNumberKind(key.kind))
        gaps += " " + name + ": a unit on a " + ValueKindName(key.kind) + ";";
    if (key.kind == ValueKind::Enumeration)
    {
        if (key.choices.empty())
            gaps += " " + name + ": no values;";
        for (const EnumValue& choice : key.choices)
        {
            if (choice.name.empty())
                gaps += " " + name + ": code " + std::to_string(choice.code) + " has no name;";
        }
        // Tests whether the behaviour is stated at all, not which one it is;
        // UnlistedValuesDoWhatTheDescriptionSays tries it out.
        if (!key.unlisted)
            gaps += " " + name + ": says nothing of unlisted values;";
    }
    if (key.kind == ValueKind::Nested)
    {
        if (key.accepts.empty())
            gaps += " " + name + ": no identifiers it accepts;";
        for (const std::string& id : key.accepts)
        {
            // Looks the identifier up without creating anything, so a misspelt one is named here
            // instead of surfacing as an exception in the nested test.
            if (Registry::Find(id) == nullptr)
                gaps += " " + name + ": accepts unknown identifier " + id + ";";
        }
    }
    return gaps;
}

} // namespace

// One failure per node that lacks something, naming everything it lacks.
TEST(Descriptions, EveryNodeAndKeySaysWhatItIs)
{
    std::set<std::string> labels;
    for (const NodeDescription& node : DescribeNodes())
    {
        std::string gaps;
        if (node.family == NodeFamily::Unsorted)
            gaps += " no family;";
        gaps += TextGaps("node", node.label, node.meaning);
        for (const KeyDescription& key : node.keys)
            gaps += KeyGaps(key);
        EXPECT_EQ(gaps, "") << node.id;
    }
}

// A code outside an enumeration's list, or an unknown name, does what `unlisted` says where no
// range acts on it first (the ranges' own actions are checked with the ranges).
TEST(Descriptions, UnlistedValuesDoWhatTheDescriptionSays)
{
    int probed = 0;
    for (const NodeDescription& node : DescribeNodes())
    {
        if (node.identifierOnly || !node.hasOptions)
            continue;
        const auto defaults = Registry::Create(node.id);
        // The full form of an untouched object gives the default of each key, the reference for
        // values that are ignored.
        const std::string base = WriteOptions(*defaults, WriteForm::Full);
        for (const KeyDescription& key : node.keys)
        {
            // Leaves out what cannot be probed as a lone key=value: keys without a name, keys in a
            // group other than 0, and enumerations that list nothing or state no behaviour, which
            // the test above reports.
            if (key.kind != ValueKind::Enumeration || key.choices.empty() || !key.unlisted ||
                key.key.empty() || key.group != 0)
                continue;
            std::vector<std::string> probes;
            // Names have no neighbours to count through, so one unknown name and a quoted empty
            // one stand for the rest.
            if (key.byName)
                probes = {"NoSuchName", "\"\""};
            else
            {
                std::int64_t low = key.choices.front().code;
                std::int64_t high = low;
                for (const EnumValue& choice : key.choices)
                {
                    low = std::min(low, choice.code);
                    high = std::max(high, choice.code);
                }
                // Tries the holes in the list as well as two codes beyond each end. Codes 0, 1 and
                // 3 give the candidates -2 to 5, of which -2, -1, 2, 4 and 5 are not listed.
                for (std::int64_t code = low - 2; code <= high + 2; ++code)
                {
                    const bool listed =
                        std::any_of(key.choices.begin(), key.choices.end(),
                                    [code](const EnumValue& c) { return c.code == code; });
                    // Holds when the code lies inside all of the key's ranges, and also when there
                    // are none. In the example above, a range from 0 to 4 with both ends included
                    // leaves 2 and 4 to probe.
                    const bool ranged =
                        std::all_of(key.ranges.begin(), key.ranges.end(),
                                    [code](const KeyRange& r)
                                    {
                                        const double v = static_cast<double>(code);
                                        return (r.lowIncluded ? v >= r.low : v > r.low) &&
                                               (r.highIncluded ? v <= r.high : v < r.high);
                                    });
                    if (!listed && ranged)
                        probes.push_back(std::to_string(code));
                }
            }
            for (const std::string& probe : probes)
            {
                // The key alone (after a leading size): another key could override it.
                const std::string leading = !node.keys.empty() && node.keys[0].key.empty()
                                                ? node.keys[0].defaultText + ":"
                                                : "";
                const std::string options = leading + key.key + "=" + probe;
                const std::string where = node.id + " " + key.key + "=" + probe;
                // A new object for each probe, so that a value stored by one cannot be taken for
                // the effect of the next.
                const auto object = Registry::Create(node.id);
                ++probed;
                // Handled before the try block, because here the exception is the expected outcome
                // while below it is a failure. The Rejected case in the switch is therefore never
                // reached.
                if (*key.unlisted == Unlisted::Rejected)
                {
                    EXPECT_ANY_THROW(object->Deserialize(options)) << where;
                    continue;
                }
                try
                {
                    object->Deserialize(options);
                    const auto written = ValueOf(WriteOptions(*object, WriteForm::Full), key.key);
                    switch (*key.unlisted)
                    {
                    case Unlisted::Ignored:
                        // The value must still be the default, as if the key had not been given.
                        EXPECT_EQ(written, ValueOf(base, key.key)) << where;
                        break;
                    case Unlisted::Stored:
                        // Compares an optional with a string, so a key missing from the written
                        // options fails too.
                        EXPECT_EQ(written, probe) << where;
                        break;
                    case Unlisted::Clamped:
                    case Unlisted::Replaced:
                    {
                        // Any listed code will do, since the description does not say which one a
                        // clamped or replaced value becomes.
                        const bool listed =
                            written && std::any_of(key.choices.begin(), key.choices.end(),
                                                   [&](const EnumValue& c)
                                                   { return std::to_string(c.code) == *written; });
                        EXPECT_TRUE(listed) << where << " gives " << written.value_or("nothing");
                        break;
                    }
                    case Unlisted::Rejected:
                        break;
                    }
                }
                catch (const std::exception& e)
                {
                    // Recorded as a failure of this probe alone; the loop goes on with the
                    // remaining ones.
                    ADD_FAILURE() << where << ": " << e.what();
                }
            }
        }
    }
    // Without this, a change that made the filters above skip all keys would pass unnoticed.
    EXPECT_GT(probed, 0);
}

// Every identifier a nested key accepts reads as its inner object.
TEST(Descriptions, NestedKeysReadTheIdentifiersTheyAccept)
{
    int read = 0;
    for (const NodeDescription& node : DescribeNodes())
    {
        for (const KeyDescription& key : node.keys)
        {
            if (key.kind != ValueKind::Nested)
                continue;
            for (const std::string& id : key.accepts)
            {
                const auto object = Registry::Create(node.id);
                // The value is the identifier, an equals sign and no options of its own, in quotes
                // so that the inner equals sign belongs to the value. The inner object is thus
                // read with nothing set.
                const std::string options = key.key + "=\"" + id + "=\"";
                EXPECT_NO_THROW(object->Deserialize(options)) << node.id << " " << options;
                ++read;
            }
        }
    }
    EXPECT_GT(read, 0);
}
