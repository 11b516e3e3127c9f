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
#include <Proc/Settings/SettingsResizer.h>
#include <Proc/Settings/SettingsTransitionWithEffects.h>
#include <Proc/Settings/ValueText.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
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

    // A leading piece that differs is written although every key has its default, with the
    // keys the class resets on every read; a default one with nothing else writes nothing.
    SettingsResizer resizer;
    EXPECT_EQ(WriteOptions(resizer), "");
    resizer.Deserialize("800x600");
    EXPECT_EQ(WriteOptions(resizer), "800x600:custom_mode=0");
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
    EXPECT_EQ(WriteOptions(radio), "noise_level=0x1p-1074:intensity=1");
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

namespace
{

// What a key's description says a value text becomes: thrown out by the conversion, rejected
// by a range, ignored (the key keeps its value), or the text written back.
struct Outcome
{
    enum
    {
        Unreadable, // std::out_of_range from the conversion
        Rejected,   // the class's own exception
        Ignored,
        Written,
    } what;
    std::string text; // Written: the value written back
};

using Wide = __int128;

std::string WideText(Wide v)
{
    if (v == 0)
        return "0";
    const bool negative = v < 0;
    unsigned __int128 magnitude =
        negative ? static_cast<unsigned __int128>(-(v + 1)) + 1 : static_cast<unsigned __int128>(v);
    std::string digits;
    for (; magnitude != 0; magnitude /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    return (negative ? "-" : "") + digits;
}

bool IsIntegerKey(const KeyDescription& key)
{
    return key.kind == ValueKind::Integer || key.kind == ValueKind::Unsigned ||
           key.kind == ValueKind::Boolean || (key.kind == ValueKind::Enumeration && !key.byName);
}

// A range's ends exactly; an integer kind's description must carry them.
std::pair<Wide, Wide> IntegerEnds(const KeyRange& range)
{
    const auto end = [](const auto& integer, const auto& unsignedEnd) -> Wide
    {
        if (integer)
            return *integer;
        if (unsignedEnd)
            return *unsignedEnd;
        ADD_FAILURE() << "an integer range without exact ends";
        return 0;
    };
    return {end(range.lowInteger, range.lowUnsigned), end(range.highInteger, range.highUnsigned)};
}

// The description of an integer key applied to the number `v`: the conversion's bits, the kept
// bits, then each range in turn.
// A value the class keeps as it is, with a meaning of its own.
bool Distinguished(const KeyDescription& key, const std::string& text)
{
    for (const auto& meaning : key.meanings)
    {
        if (meaning.first == text)
            return true;
    }
    return false;
}

Outcome IntegerOutcome(const KeyDescription& key, Wide v)
{
    if (Distinguished(key, WideText(v)))
        return {Outcome::Written, WideText(v)};
    const bool isUnsigned = key.kind == ValueKind::Unsigned;
    const Wide span = Wide(1) << key.readBits;
    const Wide readMost = isUnsigned ? span - 1 : span / 2 - 1;
    const Wide readLeast = isUnsigned ? -(span - 1) : -(span / 2);
    if (v < readLeast || v > readMost)
        return {Outcome::Unreadable, ""};
    // Kept in its bits and signedness, the ranges apply; written back as read.
    const auto inBits = [](Wide value, int bits, bool asUnsigned)
    {
        const Wide whole = Wide(1) << bits;
        value = ((value % whole) + whole) % whole;
        return !asUnsigned && value >= whole / 2 ? value - whole : value;
    };
    v = inBits(v, key.keptBits, key.keptUnsigned);
    for (const KeyRange& range : key.ranges)
    {
        const auto [low, high] = IntegerEnds(range);
        const bool aboveLow = range.lowIncluded ? v >= low : v > low;
        const bool belowHigh = range.highIncluded ? v <= high : v < high;
        if (aboveLow && belowHigh)
            continue;
        if (range.ignores)
            return {Outcome::Ignored, ""};
        if (range.replacement)
            v = static_cast<Wide>(*range.replacement);
        else if (range.period)
        {
            const Wide period = static_cast<Wide>(*range.period);
            v = low + (((v - low) % period) + period) % period;
        }
        else if (range.clamps)
            v = aboveLow ? high : low;
        else
            return {Outcome::Rejected, ""};
    }
    v = inBits(v, key.readBits, isUnsigned);
    if (key.kind == ValueKind::Boolean)
        return {Outcome::Written, v != 0 ? "1" : "0"};
    return {Outcome::Written, WideText(v)};
}

// The same for a float or double key and the value `v` (written in the key's precision).
Outcome RealOutcome(const KeyDescription& key, double v)
{
    const bool isFloat = key.kind == ValueKind::Float;
    std::string given;
    if (isFloat)
        AppendValue(given, static_cast<float>(v));
    else
        AppendValue(given, v);
    if (!std::isnan(v) && Distinguished(key, given))
        return {Outcome::Written, given};
    const double most =
        isFloat ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
    if (std::isnan(v) || (std::isfinite(v) && std::abs(v) > most))
        return {Outcome::Unreadable, ""};
    for (const KeyRange& range : key.ranges)
    {
        const bool aboveLow = range.lowIncluded ? v >= range.low : v > range.low;
        const bool belowHigh = range.highIncluded ? v <= range.high : v < range.high;
        if (aboveLow && belowHigh)
            continue;
        if (range.ignores)
            return {Outcome::Ignored, ""};
        if (range.replacement)
            v = *range.replacement;
        else if (range.period)
            v = range.low +
                std::fmod(std::fmod(v - range.low, *range.period) + *range.period, *range.period);
        else if (range.clamps)
            v = aboveLow ? range.high : range.low;
        else
            return {Outcome::Rejected, ""};
    }
    std::string out;
    if (isFloat)
        AppendValue(out, static_cast<float>(v));
    else
        AppendValue(out, v);
    return {Outcome::Written, out};
}

// The values fed to an integer key: each range end and its neighbours, the limits of the bits
// the key is read and kept in and their neighbours, and a few small numbers.
std::vector<Wide> IntegerProbes(const KeyDescription& key)
{
    std::vector<Wide> probes{-2, -1, 0, 1, 2};
    const auto around = [&probes](Wide v)
    {
        for (Wide d = -1; d <= 1; ++d)
            probes.push_back(v + d);
    };
    for (const KeyRange& range : key.ranges)
    {
        const auto [low, high] = IntegerEnds(range);
        around(low);
        around(high);
        if (range.replacement)
            around(static_cast<Wide>(*range.replacement));
    }
    for (const auto& meaning : key.meanings)
        probes.push_back(std::stoll(meaning.first));
    for (const int bits : {key.readBits, key.keptBits})
    {
        const Wide span = Wide(1) << bits;
        around(span - 1);
        around(-(span - 1));
        around(span / 2 - 1);
        around(-(span / 2));
    }
    std::sort(probes.begin(), probes.end());
    probes.erase(std::unique(probes.begin(), probes.end()), probes.end());
    return probes;
}

// The values fed to a float or double key: each finite end and its neighbours in the key's
// precision, the infinities, and the largest finite values and beyond.
std::vector<std::pair<std::string, double>> RealProbes(const KeyDescription& key)
{
    const bool isFloat = key.kind == ValueKind::Float;
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<std::pair<std::string, double>> probes{{"inf", inf}, {"-inf", -inf}};
    const auto add = [&](double v)
    {
        std::string text;
        if (isFloat)
            AppendValue(text, static_cast<float>(v));
        else
            AppendValue(text, v);
        probes.push_back({text, v});
    };
    // Next to zero the smallest normal number: the reader rejects subnormal ones.
    const double tiny =
        isFloat ? std::numeric_limits<float>::min() : std::numeric_limits<double>::min();
    const auto next = [&](double v, double to)
    {
        if (v == 0)
            return to > 0 ? tiny : -tiny;
        if (isFloat)
            return static_cast<double>(
                std::nextafter(static_cast<float>(v), static_cast<float>(to)));
        return std::nextafter(v, to);
    };
    for (const KeyRange& range : key.ranges)
    {
        for (const double end : {range.low, range.high})
        {
            if (!std::isfinite(end))
                continue;
            add(end);
            add(next(end, inf));
            add(next(end, -inf));
        }
    }
    for (const auto& meaning : key.meanings)
        add(std::stod(meaning.first));
    const double most =
        isFloat ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
    add(most);
    add(-most);
    // Beyond them the conversion throws, where it does not read an infinity: marked by NaN.
    const double beyond = std::numeric_limits<double>::quiet_NaN();
    probes.push_back({isFloat ? "1e39" : "1e309", beyond});
    probes.push_back({isFloat ? "-1e39" : "-1e309", beyond});
    return probes;
}

} // namespace

// Every described key against the class: each value fed does what the description says, the
// conversion's bits and the ranges' ends, actions and included ends included, infinities too.
TEST(WriteBack, DescriptionsAreWhatTheClassesDo)
{
    int probed = 0;
    for (const Registry::Entry& entry : Writable())
    {
        const auto defaults = Registry::Create(entry.Id());
        const std::string base = WriteOptions(*defaults, WriteForm::Full);
        const std::vector<KeyDescription> keys = entry.describe();
        for (const KeyDescription& key : keys)
        {
            const bool integer = IsIntegerKey(key);
            const bool real = key.kind == ValueKind::Float || key.kind == ValueKind::Double;
            if (!integer)
            {
                EXPECT_EQ(key.readBits + key.keptBits, 0) << entry.Id() << " " << key.key;
            }
            if ((!integer && !real) || key.key.empty())
                continue;
            if (integer)
            {
                EXPECT_TRUE(key.readBits == 32 || key.readBits == 64)
                    << entry.Id() << " " << key.key;
                EXPECT_TRUE(key.keptBits >= 8 && key.keptBits <= key.readBits)
                    << entry.Id() << " " << key.key;
            }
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
            std::vector<std::pair<std::string, Outcome>> cases;
            if (integer)
            {
                for (const Wide v : IntegerProbes(key))
                    cases.push_back({WideText(v), IntegerOutcome(key, v)});
            }
            else
            {
                for (const auto& [text, v] : RealProbes(key))
                {
                    // A key read from digits only takes no exponent and no infinity.
                    if (key.plainNumber && text.find_first_of("eEn") != std::string::npos)
                        continue;
                    cases.push_back({text, RealOutcome(key, v)});
                }
            }
            for (const auto& [value, expected] : cases)
            {
                const std::string options =
                    base + (base.empty() ? "" : ":") + key.key + "=" + value + partners;
                const auto object = Registry::Create(entry.Id());
                const std::string where = entry.Id() + " " + options;
                ++probed;
                switch (expected.what)
                {
                case Outcome::Unreadable:
                    EXPECT_THROW(object->Deserialize(options), std::out_of_range) << where;
                    continue;
                case Outcome::Rejected:
                    EXPECT_ANY_THROW(object->Deserialize(options)) << where;
                    continue;
                case Outcome::Ignored:
                case Outcome::Written:
                    break;
                }
                try
                {
                    // A rule with other keys may reject what the ranges let through.
                    if (!key.rule.empty())
                    {
                        try
                        {
                            object->Deserialize(options);
                        }
                        catch (const SettingsException&)
                        {
                            continue;
                        }
                    }
                    else
                        object->Deserialize(options);
                    const std::optional<std::string> written =
                        ValueOf(WriteOptions(*object, WriteForm::Full), key.key);
                    // A key that is not written back in the state read (another key carries
                    // its value, or the class writes it elsewhere) is only read.
                    if (!written && expected.what == Outcome::Written)
                        continue;
                    const std::optional<std::string> wanted = expected.what == Outcome::Ignored
                                                                  ? ValueOf(base, key.key)
                                                                  : std::optional(expected.text);
                    EXPECT_EQ(written, wanted) << where;
                }
                catch (const std::exception& e)
                {
                    ADD_FAILURE() << where << ": " << e.what();
                }
            }
        }
    }
    EXPECT_GT(probed, 0);
}

// A key described with a value "when absent" takes it from a non-empty option string that
// leaves it out, whatever the object held before; the other keys are given their defaults.
TEST(WriteBack, KeysLeftOutTakeTheValueTheDescriptionGivesWhenAbsent)
{
    int checked = 0;
    for (const Registry::Entry& entry : Writable())
    {
        const std::vector<KeyDescription> keys = entry.describe();
        // A class that reads a leading piece first gets its default.
        const std::string leading =
            !keys.empty() && keys[0].key.empty() ? keys[0].defaultText + ":" : "";
        for (const KeyDescription& key : keys)
        {
            if (!key.absentText)
                continue;
            // Every other key, as a default object writes it (a class may take some keys only
            // together).
            std::string others;
            for (const KeyDescription& other : keys)
            {
                if (other.key == key.key || other.key.empty() ||
                    (!other.hasDefault && !other.absentText))
                    continue;
                others += (others.empty() ? "" : ":") + other.key + "=" +
                          (other.hasDefault ? other.defaultText : *other.absentText);
            }
            if (others.empty())
                continue;
            const auto object = Registry::Create(entry.Id());
            // A value other than the fallback first, where one reads.
            for (const std::string& before : {std::string("1"), std::string("0")})
            {
                if (before == *key.absentText)
                    continue;
                try
                {
                    object->Deserialize(leading + others + ":" + key.key + "=" + before);
                }
                catch (const std::exception&)
                {
                }
                break;
            }
            object->Deserialize(leading + others);
            EXPECT_EQ(ValueOf(WriteOptions(*object, WriteForm::Full), key.key), *key.absentText)
                << entry.Id() << " " << leading + others;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}
