// Reading and applying one key of an object by name.

#include "TestSupport.h"

#include <Core/Utils/Options.h>
#include <Proc/Settings/KeyAccess.h>
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioCompressor.h>
#include <Proc/Settings/SettingsEffectColorSelect.h>
#include <Proc/Settings/SettingsResizer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

using namespace Korvel::Proc;

namespace
{
std::string Full(const Settings& object)
{
    return WriteOptions(object, WriteForm::Full);
}
} // namespace

// Applying every key's own value changes nothing, in every class, from its default object and
// from every example node that reads.
TEST(KeyAccess, ApplyingAKeysOwnValueChangesNothing)
{
    std::vector<std::pair<std::string, std::string>> states;
    for (const Registry::Entry& entry : Registry::All())
    {
        if (entry.write != nullptr && entry.create != nullptr)
            states.push_back({entry.Id(), ""});
    }
    std::ifstream nodes(std::string(KORVEL_SOURCE_DIR) + "/examples/nodes.tsv");
    for (std::string line; std::getline(nodes, line);)
    {
        const auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        const Registry::Entry* entry = Registry::Find(line.substr(0, tab));
        if (entry != nullptr && entry->write != nullptr && entry->create != nullptr)
            states.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    int applied = 0;
    for (const auto& [id, options] : states)
    {
        const auto object = Registry::Create(id);
        std::string before;
        try
        {
            object->Deserialize(options);
            before = Full(*object);
        }
        catch (const std::exception&)
        {
            continue; // a bad example line
        }
        const auto texts =
            Korvel::Core::Utils::GetOptionsMap(before, Registry::Find(id)->options()->Keys());
        for (const KeyDescription& key : Registry::Find(id)->describe())
        {
            KeyValue value;
            try
            {
                value = ReadKey(*object, key.key);
            }
            catch (const std::exception& e)
            {
                ADD_FAILURE() << id << " " << options << ": reading " << key.key << ": "
                              << e.what();
                continue;
            }
            if (!value.present)
                continue;
            // A text reads back without its quotes: apply it as written.
            const std::string written = key.key.empty() ? value.text : texts.at(key.key);
            try
            {
                ApplyKey(*object, key.key, written);
            }
            catch (const std::exception& e)
            {
                // A class may refuse a key a second time (a model is settled once): the object
                // is then left as it was.
                if (Full(*object) == before)
                    continue;
                ADD_FAILURE() << id << " " << options << ": " << key.key << "=" << written << ": "
                              << (dynamic_cast<const boost::exception*>(&e)
                                      ? Korvel::Test::DescriptionOf(
                                            dynamic_cast<const boost::exception&>(e))
                                      : std::string(e.what()));
                continue;
            }
            ++applied;
            std::string after;
            try
            {
                after = Full(*object);
            }
            catch (const std::exception& e)
            {
                after = std::string("an object that cannot be written: ") + e.what();
            }
            if (after != before)
            {
                // The object is another now: the next keys would not be checked against it.
                ADD_FAILURE() << id << " " << options << ": " << key.key << "=" << written
                              << " gives " << after;
                break;
            }
        }
    }
    EXPECT_GT(applied, 0);
}

TEST(KeyAccess, ReadsEachKindAsItsValue)
{
    SettingsAudioCompressor compressor;
    compressor.Deserialize("ratio=4:detection=1");
    const KeyValue ratio = ReadKey(compressor, "ratio");
    EXPECT_EQ(ratio.kind, ValueKind::Float);
    EXPECT_TRUE(ratio.present);
    EXPECT_EQ(ratio.number, 4.0);
    EXPECT_EQ(ratio.text, "4");
    const KeyValue detection = ReadKey(compressor, "detection");
    EXPECT_EQ(detection.kind, ValueKind::Enumeration);
    EXPECT_EQ(detection.integer, 1);

    SettingsResizer resizer;
    resizer.Deserialize("640x360:impl=\"a:b\"");
    const KeyValue size = ReadKey(resizer, "");
    EXPECT_EQ(size.kind, ValueKind::FrameSize);
    EXPECT_EQ(size.width, 640u);
    EXPECT_EQ(size.height, 360u);
    EXPECT_EQ(ReadKey(resizer, "impl").text, "a:b"); // a text without its quotes
    // A key the object's state does not write.
    EXPECT_FALSE(ReadKey(resizer, "scale").present);

    EXPECT_THROW(ReadKey(compressor, "no_such_key"), SettingsException);
}

// The key's row does what it does in any option string: reject, clamp or accept.
TEST(KeyAccess, AppliesThroughTheKeysRow)
{
    SettingsAudioCompressor compressor;
    compressor.Deserialize("knee=4");
    try
    {
        ApplyKey(compressor, "ratio", "30");
        ADD_FAILURE() << "a ratio of 30 was taken";
    }
    catch (const EffectException& e)
    {
        EXPECT_EQ(Korvel::Test::DescriptionOf(e), "Invalid ratio!");
    }
    EXPECT_EQ(compressor.GetRatio(), SettingsAudioCompressor().GetRatio());
    EXPECT_THROW(ApplyKey(compressor, "ratio", "abc"), std::invalid_argument);
    ApplyKey(compressor, "levelIn", "0");
    EXPECT_EQ(compressor.GetLevelIn(), 0.015625f); // clamped by the setter
    ApplyKeyNumber(compressor, "ratio", 8);
    EXPECT_EQ(compressor.GetRatio(), 8.0f);
    EXPECT_EQ(compressor.GetKnee(), 4.0f); // the other keys keep their values

    // Integer kinds take the nearest integer; what is not one is refused before the row.
    ApplyKeyNumber(compressor, "detection", 0.6);
    EXPECT_EQ(ReadKey(compressor, "detection").integer, 1);
    EXPECT_THROW(ApplyKeyNumber(compressor, "detection", 2.4), EffectException);
    EXPECT_THROW(ApplyKeyNumber(compressor, "detection", std::nan("")), SettingsException);
    EXPECT_THROW(ApplyKeyNumber(compressor, "detection", 1e300), std::out_of_range);

    // A value is one value: a ':' cannot smuggle in another key.
    EXPECT_THROW(ApplyKey(compressor, "ratio", "4:knee=8"), SettingsException);
    EXPECT_EQ(compressor.GetKnee(), 4.0f);
    EXPECT_THROW(ApplyKey(compressor, "no_such_key", "1"), SettingsException);
}

// A key of a group is applied with its partners' current values; the leading frame size is
// applied whole and the keys the class resets on every read keep theirs.
TEST(KeyAccess, GroupsAndTheLeadingSizeKeepTheRest)
{
    SettingsEffectColorSelect select;
    select.Deserialize("r=10:g=20:b=30:angle=5");
    ApplyKey(select, "g", "99");
    EXPECT_EQ(ReadKey(select, "r").integer, 10);
    EXPECT_EQ(ReadKey(select, "g").integer, 99);
    EXPECT_EQ(ReadKey(select, "b").integer, 30);
    EXPECT_EQ(ReadKey(select, "angle").integer, 5);

    SettingsResizer scaled;
    scaled.Deserialize("800x600:size_mode=2");
    ApplyKey(scaled, "impl", "other"); // a string without "size_mode" would reset it
    EXPECT_EQ(ReadKey(scaled, "size_mode").integer, 2);

    SettingsResizer resizer;
    resizer.Deserialize("800x600:custom_mode=3:resize_method=bicubic");
    const std::string before = Full(resizer);
    ApplyKey(resizer, "", "1280x720");
    EXPECT_EQ(ReadKey(resizer, "").width, 1280u);
    EXPECT_EQ(ReadKey(resizer, "custom_mode").integer, 3);
    EXPECT_EQ(ReadKey(resizer, "resize_method").text, "bicubic");
    ApplyKey(resizer, "custom_mode", "1");
    EXPECT_EQ(ReadKey(resizer, "").height, 720u);
    EXPECT_THROW(ApplyKey(resizer, "", "1280x720:custom_mode=0"), SettingsException);
    EXPECT_NE(Full(resizer), before);
}
