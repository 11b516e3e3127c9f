// Writing objects back as option strings, and the descriptions of their keys: every registered
// class, from default objects and from the example node list; each described range checked
// against what the setter really does.

#include "RoundTrip.h"
#include "TestSupport.h"

#include <Core/Utils/Options.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioCompressor.h>
#include <Proc/Settings/SettingsAudioEcho.h>
#include <Proc/Settings/SettingsAudioRadio.h>
#include <Proc/Settings/SettingsEffectGlitchMpeg.h>
#include <Proc/Settings/SettingsEffectNeonLamp.h>
#include <Proc/Settings/SettingsTransitionWithEffects.h>
#include <Proc/Settings/ValueText.h>

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace Korvel::Proc;
using Korvel::Test::RoundTripFailure;

namespace
{

std::vector<Registry::Entry> Writable()
{
    std::vector<Registry::Entry> entries;
    for (const Registry::Entry& entry : Registry::All())
    {
        if (entry.write != nullptr)
            entries.push_back(entry);
    }
    return entries;
}

// The value of `key` in an option string, as written.
std::optional<std::string> ValueOf(const std::string& options, const std::string& key)
{
    const auto found = Korvel::Core::Utils::GetOptionsMap(options, {key});
    if (found.empty())
        return std::nullopt;
    return found.begin()->second;
}

} // namespace

TEST(WriteBack, EveryClassWithAnOptionStringWritesAndDescribesIt)
{
    for (const Registry::Entry& entry : Registry::All())
    {
        if (entry.IdentifierOnly())
            continue;
        const bool reads = entry.options != nullptr;
        EXPECT_EQ(entry.write != nullptr, reads) << entry.Id();
        EXPECT_EQ(entry.describe != nullptr, reads) << entry.Id();
        if (!reads)
        {
            const auto object = Registry::Create(entry.Id());
            EXPECT_THROW(WriteOptions(*object), SettingsException) << entry.Id();
            EXPECT_THROW(DescribeOptions(entry.Id()), SettingsException) << entry.Id();
        }
    }
    EXPECT_THROW(DescribeOptions("NoSuchClass"), SettingsException);
}

TEST(WriteBack, DefaultObjectsWriteNothingShortAndReadBackTheirFullForm)
{
    for (const Registry::Entry& entry : Writable())
    {
        const auto object = Registry::Create(entry.Id());
        EXPECT_EQ(WriteOptions(*object, WriteForm::Short), "") << entry.Id();
        EXPECT_EQ(RoundTripFailure(*object), "") << entry.Id();
        // The description's defaults are the full form's values, key by key.
        const std::string full = WriteOptions(*object, WriteForm::Full);
        for (const KeyDescription& key : entry.describe())
        {
            if (key.key.empty() || !key.hasDefault)
                continue;
            EXPECT_EQ(ValueOf(full, key.key), key.defaultText) << entry.Id() << " " << key.key;
        }
    }
}

TEST(WriteBack, EveryGoodExampleNodeReadsBackInBothForms)
{
    std::ifstream file(std::string(KORVEL_SOURCE_DIR) + "/examples/nodes.tsv");
    ASSERT_TRUE(file);
    std::string line;
    int checked = 0;
    while (std::getline(file, line))
    {
        const auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        const std::string id = line.substr(0, tab);
        const Registry::Entry* entry = Registry::Find(id);
        if (entry == nullptr || entry->write == nullptr)
            continue;
        const auto object = Registry::Create(id);
        try
        {
            object->Deserialize(line.substr(tab + 1));
        }
        catch (const std::exception&)
        {
            continue; // a bad line on purpose
        }
        EXPECT_EQ(RoundTripFailure(*object), "") << line;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(WriteBack, ShortFormHoldsOnlyWhatDiffersInTableOrder)
{
    SettingsAudioCompressor compressor;
    compressor.Deserialize("link=1:ratio=4:levelIn=2");
    EXPECT_EQ(WriteOptions(compressor), "levelIn=2:ratio=4:link=1");
    EXPECT_EQ(WriteOptions(compressor, WriteForm::Full),
              "levelIn=2:threshold=0.125:ratio=4:attack=20:release=250:makeup=1:knee=2.82843:"
              "intensity=1:detection=0:link=1");
    // A value set back to its default leaves the short form.
    compressor.SetRatio(2);
    EXPECT_EQ(WriteOptions(compressor), "levelIn=2:link=1");
}

TEST(WriteBack, NumbersAreShortestAndIgnoreTheProcessLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    const bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    if (!comma && std::getenv("KORVEL_REQUIRE_COMMA_LOCALE") != nullptr)
        FAIL() << "the de_DE.UTF-8 locale is missing";
    SettingsAudioCompressor compressor;
    compressor.Deserialize("attack=0.1:release=1e-2:threshold=0.3");
    const std::string written = WriteOptions(compressor);
    std::setlocale(LC_ALL, saved.c_str());
    // 0.3 is read in single precision and widened; written as the float it was read as.
    EXPECT_EQ(written, "threshold=0.3:attack=0.1:release=0.01");

    struct Case
    {
        double value;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0.1, "0.1"},
                                           {1e300, "1e+300"},
                                           {-0.0, "-0"},
                                           {std::numeric_limits<double>::infinity(), "inf"},
                                           {2.2250738585072014e-308, "2.2250738585072014e-308"},
                                           // Subnormal: decimal text only rounds to them.
                                           {4.9406564584124654e-324, "0x1p-1074"},
                                           {-1e-310, "-0x1.2688b70e62bp-1030"},
                                           {2.2250738585072009e-308, "0x1.ffffffffffffep-1023"}})
    {
        std::string out;
        AppendValue(out, c.value);
        EXPECT_EQ(out, c.text);
        EXPECT_EQ(ParseValue<double>(out), c.value);
    }
    struct FloatCase
    {
        float value;
        const char* text;
    };
    for (const FloatCase& c : std::vector<FloatCase>{{1e-45f, "0x1p-149"},
                                                     {-1e-40f, "-0x1.16c2p-133"},
                                                     {1.17549435e-38f, "1.1754944e-38"},
                                                     {0.1f, "0.1"}})
    {
        std::string out;
        AppendValue(out, c.value);
        EXPECT_EQ(out, c.text);
        EXPECT_EQ(ParseValue<float>(out), c.value);
        std::string list;
        AppendValue(list, std::vector<float>{c.value, -c.value});
        EXPECT_EQ(ParseValue<std::vector<float>>(list), (std::vector<float>{c.value, -c.value}));
    }
}

// A subnormal value, read from hexadecimal text or given to a setter, is written as text that
// reads back to it, in the shortest and in the fixed notation.
TEST(WriteBack, SubnormalValuesReadBack)
{
    SettingsAudioRadio radio;
    radio.Deserialize("noise_level=0x1p-1074");
    EXPECT_EQ(radio.GetNoiseLevel(), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(WriteOptions(radio), "noise_level=0x1p-1074");
    EXPECT_EQ(RoundTripFailure(radio), "");

    SettingsAudioEcho echo;
    echo.SetGainInOut(1e-310, 1);
    EXPECT_EQ(RoundTripFailure(echo), "");

    SettingsEffectNeonLamp lamp;
    lamp.SetIntensity(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(RoundTripFailure(lamp), "");
    lamp.SetIntensity(2.2250738585072009e-308); // the largest subnormal
    EXPECT_EQ(RoundTripFailure(lamp), "");
}

TEST(WriteBack, TextsAreQuotedOnlyWhereTheReaderNeedsIt)
{
    struct Case
    {
        std::string text;
        std::string written;
    };
    const std::vector<Case> cases{
        {"plain", "plain"},
        {"", ""},
        {"C:\\clips\\intro.mov", "\"C:\\clips\\intro.mov\""},
        {" padded ", "\" padded \""},
        {"\tx", "\"\tx\""},
        {"x\r", "\"x\r\""},
        {"say \"hi\"", "'say \"hi\"'"},
        {"it's", "\"it's\""},
        {"a=b", "a=b"},
        {"\"quoted\"", "'\"quoted\"'"},
        {":\"'y'\":", "':\"'y'\":'"}, // both kinds of quotes and a ':'
        {"'a'\"b", "''a'\"b'"},       // read without quotes: it begins and ends differently
    };
    for (const Case& c : cases)
    {
        std::string out;
        AppendText(out, c.text);
        EXPECT_EQ(out, c.written) << c.text;
        // The reader takes the value back whole and, without its quotes, exactly.
        const auto read = Korvel::Core::Utils::GetOptionsMap("k=" + out + ":next=1", {"k", "next"});
        ASSERT_EQ(read.size(), 2u) << c.text;
        EXPECT_EQ(Korvel::Core::Utils::RemoveQuotes(read.at("k")), c.text);
    }
    std::string out;
    EXPECT_THROW(AppendText(out, "a'b\":c"), SettingsException);
}

TEST(WriteBack, NestedStringsAreWrittenInsideQuotesInTheSameForm)
{
    SettingsTransitionWithEffects composite;
    composite.Deserialize(
        "transition=\"TransitionWhipe=max_blur=0.5:horizontal_direction=-1\":power_scale=1.5:"
        "effect3=\"EffectGlitchSecurityCam=randDist=2\":effect7=\"EffectGlitchMpeg=\"");
    EXPECT_EQ(WriteOptions(composite),
              "power_scale=1.5:transition=\"TransitionWhipe=horizontal_direction=-1:max_blur=0.5\":"
              "effect0=\"EffectGlitchSecurityCam=randDist=2\":effect1=\"EffectGlitchMpeg=\"");
    const std::string full = WriteOptions(composite, WriteForm::Full);
    EXPECT_NE(full.find("transition=\"TransitionWhipe=horizontal_direction=-1:vertical_direction="),
              std::string::npos)
        << full;
    EXPECT_EQ(RoundTripFailure(composite), "");
    // Effects added beyond the ten keys cannot be written: an error, not a silent loss.
    for (int i = 0; i < 9; ++i)
        composite.AddEffect(std::make_shared<SettingsEffectGlitchMpeg>());
    EXPECT_THROW(WriteOptions(composite), SettingsException);
}

// Every described range against the setter: values inside are accepted; values just outside are
// rejected, clamped to the nearest end, ignored or replaced, as described. Ends included or not.
TEST(WriteBack, DescribedRangesAreWhatTheSettersDo)
{
    struct Probe
    {
        double value;
        bool inside;
        double nearest;
    };
    int probed = 0;
    for (const Registry::Entry& entry : Writable())
    {
        const auto defaults = Registry::Create(entry.Id());
        const std::string base = WriteOptions(*defaults, WriteForm::Full);
        const std::vector<KeyDescription> keys = entry.describe();
        for (const KeyDescription& key : keys)
        {
            const bool isFloat = key.kind == ValueKind::Float;
            // Enumerations by code are integers; by name they have no numeric range.
            const bool code = key.kind == ValueKind::Enumeration && !key.byName;
            const bool integer =
                key.kind == ValueKind::Integer || key.kind == ValueKind::Unsigned || code;
            const bool numeric = isFloat || key.kind == ValueKind::Double || integer;
            if (!numeric || key.key.empty())
                continue;
            const auto text = [&](double v)
            {
                std::string out;
                if (integer)
                    AppendValue(out, static_cast<long long>(v));
                else if (isFloat)
                    AppendValue(out, static_cast<float>(v));
                else
                    AppendValue(out, v);
                return out;
            };
            // The neighbour of `v` towards `to`, in the key's own precision; next to zero the
            // smallest normal number, since the reader rejects subnormal ones as out of range.
            const auto next = [&](double v, double to)
            {
                if (integer)
                    return v + (to > v ? 1.0 : -1.0);
                const double tiny = isFloat ? std::numeric_limits<float>::min()
                                            : std::numeric_limits<double>::min();
                if (v == 0)
                    return to > v ? tiny : -tiny;
                if (isFloat)
                    return static_cast<double>(
                        std::nextafter(static_cast<float>(v), static_cast<float>(to)));
                return std::nextafter(v, to);
            };
            // Ends at infinity or at the limits of the key's integer type have no outside.
            const auto edge = [&](double v)
            {
                if (std::isinf(v))
                    return true;
                if (!integer)
                    return std::abs(v) >= std::numeric_limits<float>::max();
                return v <= -2147483648.0 || v >= 2147483647.0 ||
                       (key.kind == ValueKind::Unsigned && v <= 0);
            };
            // A key of a group takes effect only with the rest of its group: keys of the group
            // that a default object does not write are given a value inside their ranges.
            std::string partners;
            for (const KeyDescription& other : keys)
            {
                if (key.group == 0 || other.group != key.group || other.key == key.key ||
                    ValueOf(base, other.key))
                    continue;
                double value = 0;
                if (!other.ranges.empty() && other.ranges[0].lowIncluded &&
                    std::isfinite(other.ranges[0].low))
                    value = other.ranges[0].low;
                partners += ":" + other.key + "=" + std::to_string(value);
            }
            for (const KeyRange& range : key.ranges)
            {
                std::vector<Probe> probes;
                const double inf = std::numeric_limits<double>::infinity();
                if (!edge(range.low) || range.low == 0)
                {
                    const double in = range.lowIncluded ? range.low : next(range.low, inf);
                    probes.push_back({in, true, 0});
                    if (!edge(range.low))
                    {
                        const double out = range.lowIncluded ? next(range.low, -inf) : range.low;
                        probes.push_back({out, false, range.low});
                    }
                }
                if (!std::isinf(range.high))
                {
                    const double in = range.highIncluded ? range.high : next(range.high, -inf);
                    if (!edge(range.high))
                        probes.push_back({in, true, 0});
                    if (!edge(range.high))
                    {
                        const double out = range.highIncluded ? next(range.high, inf) : range.high;
                        probes.push_back({out, false, range.high});
                    }
                }
                for (const Probe& probe : probes)
                {
                    const std::string options = base + (base.empty() ? "" : ":") + key.key + "=" +
                                                text(probe.value) + partners;
                    const auto object = Registry::Create(entry.Id());
                    const std::string where = entry.Id() + " " + options;
                    ++probed;
                    if (probe.inside)
                    {
                        EXPECT_NO_THROW(object->Deserialize(options)) << where;
                        continue;
                    }
                    if (range.ignores)
                    {
                        // Outside, the value is dropped: the key keeps the default's value.
                        EXPECT_NO_THROW(object->Deserialize(options)) << where;
                        EXPECT_EQ(ValueOf(WriteOptions(*object, WriteForm::Full), key.key),
                                  ValueOf(base, key.key))
                            << where;
                        continue;
                    }
                    if (!range.clamps && !range.replacement)
                    {
                        EXPECT_ANY_THROW(object->Deserialize(options)) << where;
                        continue;
                    }
                    EXPECT_NO_THROW(object->Deserialize(options)) << where;
                    EXPECT_EQ(ValueOf(WriteOptions(*object, WriteForm::Full), key.key),
                              text(range.replacement.value_or(probe.nearest)))
                        << where;
                }
            }
        }
    }
    EXPECT_GT(probed, 0);
}
