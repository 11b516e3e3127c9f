// Checking an option string for a host: the key that failed, its value, what it takes, and the
// exception, over the families; the reading itself throws as it always does.

#include <Proc/Settings/OptionCheck.h>
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Korvel::Proc;

TEST(OptionCheck, NamesTheKeyThatFailedAndWhatItTakes)
{
    struct Case
    {
        const char* id;
        const char* options;
        std::optional<std::string> key; // nullopt: no key explains the failure
        const char* value;
        const char* reason;
        const char* type;
        const char* description;
    };
    const Case cases[] = {
        // A conversion error, a rejected range, a later key after good ones.
        {"SettingsAudioCompressor", "ratio=abc", "ratio", "abc", "not a number",
         "std::invalid_argument", "stof"},
        {"SettingsAudioCompressor", "knee=4:ratio=50", "ratio", "50", "outside [1, 20]",
         "EffectException", "Invalid ratio!"},
        {"SettingsAudioCompressor", "ratio=50:ratio=4:knee=9", "knee", "9", "outside [1, 8]",
         "EffectException", "Invalid knee!"},
        {"SettingsAudioCompressor", "threshold=1e99", "threshold", "1e99",
         "out of the range of a float", "std::out_of_range", "stof"},
        // An unknown code and an unknown name.
        {"SettingsAudioCompressor", "detection=7", "detection", "7", "not one of 0, 1",
         "EffectException", "Unknown value of detection type"},
        {"SettingsAudioGate", "detection=Peak", "detection", "Peak", "not one of rms, peak",
         "EffectException", "Unknown value of detection type"},
        // A bad nested string, and an inner node's own refusal.
        {"TransitionWithEffects", "transition=\"Bogus=1\"", "transition", "\"Bogus=1\"",
         "not an inner node it reads", "SettingsException",
         "Invalid transition for deserializing: 'Bogus'"},
        // The leading frame size, and a key after it.
        {"$$RESIZE$$", "80q600:custom_mode=1", "", "80q600", "not a frame size WxH it takes",
         "SettingsException",
         "Error: Can't parse sizes, no 'x' symbol, use following format: [a]x[b]"},
        {"$$RESIZE$$", "800x600:size_mode=9", "size_mode", "9", "not one of 0, 1, 2, 3, 4",
         "SettingsException", "Bad size mode"},
        // A member of a group, found among its partners.
        {"SettingsAudioEqualizer", "freq0=abc:gain0=1", "freq0", "abc", "not a number",
         "std::invalid_argument", "stoi"},
        {"$$EffectColorSelect$$", "r=1:g=q:b=3", "g", "q", "not a number", "std::invalid_argument",
         "stoi"},
        // What no key explains: an unreadable string, a node without an option string.
        {"SettingsAudioCompressor", "ratio=\"4", std::nullopt, "",
         "the option string cannot be read", "SettingsException",
         "Can't parse option string: the quote \" at position 6 is never closed"},
        {"EFFECT_BLUR", "x=1", std::nullopt, "", "rejected", "SettingsException",
         "Not implemented fill from string for settings CLASS_ID=EFFECT_BLUR"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.id) + " " + c.options);
        const OptionCheck check = CheckOptions(c.id, c.options);
        EXPECT_FALSE(check.ok);
        EXPECT_EQ(check.key, c.key);
        EXPECT_EQ(check.value, c.value);
        EXPECT_EQ(check.reason, c.reason);
        EXPECT_EQ(check.type, c.type);
        EXPECT_EQ(check.description, c.description);
        if (c.key)
        {
            ASSERT_TRUE(check.described.has_value());
            EXPECT_EQ(check.described->key, *c.key);
        }
        // Deserialize still throws exactly what it throws.
        const auto object = Registry::Create(c.id);
        try
        {
            object->Deserialize(c.options);
            ADD_FAILURE() << "read";
        }
        catch (const std::exception& e)
        {
            EXPECT_EQ(ExceptionTypeName(e), c.type);
            EXPECT_EQ(ExceptionDescription(e), c.description);
        }
    }
}

TEST(OptionCheck, SaysWhetherAGoodStringChangesAnything)
{
    const OptionCheck good = CheckOptions("$$FILTER_SPEED$$", "speed=2");
    EXPECT_TRUE(good.ok);
    EXPECT_FALSE(good.empty);
    EXPECT_FALSE(good.key.has_value());
    EXPECT_TRUE(CheckOptions("$$FILTER_SPEED$$", "speed=1").empty);
    // A node that takes any string.
    EXPECT_TRUE(CheckOptions("TransitionFlash", "any:thing").ok);
    EXPECT_THROW(CheckOptions("NoSuchNode", "x=1"), SettingsException);
    EXPECT_THROW(CheckOptions("Parser", "x=1"), SettingsException);
}
