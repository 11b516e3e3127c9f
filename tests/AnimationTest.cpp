// Nodes whose parameters move over time: each interpolation against values worked out by hand,
// the range promise on random animations of every animatable key, the refusals, and the text
// form's round trip.

#include "TestSupport.h"

#include <Proc/Settings/Animation.h>
#include <Proc/Settings/KeyAccess.h>
#include <Proc/Settings/NodeDescription.h>
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioCompressor.h>
#include <Proc/Settings/ValueText.h>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

using namespace Korvel::Proc;

namespace
{
double RatioAt(const Animation& animation, std::int64_t t)
{
    const auto node = animation.Evaluate(t);
    return static_cast<const SettingsAudioCompressor&>(*node).GetRatio();
}
} // namespace

// The ratio from 2 at time 0 to 4 at time 100, with each interpolation.
TEST(Animation, EachInterpolationGivesTheValuesWorkedOutByHand)
{
    struct Case
    {
        const char* marker;
        double at25;
        double at50;
    };
    const Case cases[] = {
        {"|", 2, 2},                        // held until the next keyframe
        {"", 2.5, 3},                       // linear
        {"~", 2.5, 3},                      // smooth: with two keyframes, the line
        {"[in]", 2 + 2 * 0.0625, 2.5},      // u^2
        {"[out]", 2 + 2 * 0.4375, 3.5},     // 1 - (1 - u)^2
        {"[in-out]", 2 + 2 * 0.125, 3},     // 2u^2, then mirrored
        {"[cubic]", 2 + 2 * 0.0625, 3},     // 4u^3, then mirrored
        {"[back]", 2 + 2 * 0.81741, 4.175}, // past the end early, then back
        {"[elastic]", 2 + 2 * 0.91161, 4.03125},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.marker);
        const Animation animation =
            Animation::Read("SettingsAudioCompressor", "knee=4",
                            std::string("ratio=\"0") + c.marker + "=2;100=4\"");
        EXPECT_NEAR(RatioAt(animation, 25), c.at25, 1e-3);
        EXPECT_NEAR(RatioAt(animation, 50), c.at50, 1e-3);
        // Before the first keyframe and after the last the value holds.
        EXPECT_EQ(RatioAt(animation, -1000), 2.0f);
        EXPECT_EQ(RatioAt(animation, 100), 4.0f);
        EXPECT_EQ(RatioAt(animation, 1000000), 4.0f);
        // The option string's other keys stay.
        EXPECT_EQ(static_cast<const SettingsAudioCompressor&>(*animation.Evaluate(50)).GetKnee(),
                  4.0f);
    }
}

// The smooth curve never leaves the values of the two keyframes around it, where a plain cubic
// spline would overshoot a flat stretch.
TEST(Animation, TheSmoothCurveNeverOvershootsItsKeyframes)
{
    // Its slopes, worked out by hand for spans of 10 and 20: 10 and 5 at the ends, and the
    // weighted harmonic mean of the two secants in between, 90 / (50 / 10 + 40 / 5).
    const Animation curve =
        Animation::Read("SettingsAudioCompressor", "", "attack=\"0~=100;10~=200;30~=300\"");
    const auto attackAt = [&curve](std::int64_t t)
    { return static_cast<const SettingsAudioCompressor&>(*curve.Evaluate(t)).GetAttack(); };
    const double middle = 90.0 / 13;
    EXPECT_NEAR(attackAt(5), 50 + 12.5 + 100 - 1.25 * middle, 1e-3);
    EXPECT_NEAR(attackAt(20), 100 + 2.5 * middle + 150 - 12.5, 1e-3);
    // Gentle slopes too (their product below 1): 900 / (500 / 0.02 + 400 / 0.01) in between.
    const Animation gentle =
        Animation::Read("SettingsAudioCompressor", "", "ratio=\"0~=2;100~=4;300~=6\"");
    EXPECT_NEAR(RatioAt(gentle, 50), 1 + 0.25 + 2 - 12.5 * (900.0 / 65000), 1e-5);
    const Animation animation =
        Animation::Read("SettingsAudioCompressor", "", "ratio=\"0~=1;10~=10;20~=10.5;30~=2\"");
    const double keys[] = {1, 10, 10.5, 2};
    double previous = 1;
    for (std::int64_t t = 0; t <= 30; ++t)
    {
        const double value = RatioAt(animation, t);
        const std::size_t span = std::min<std::size_t>(static_cast<std::size_t>(t / 10), 2);
        EXPECT_GE(value, std::min(keys[span], keys[span + 1]) - 1e-6) << t;
        EXPECT_LE(value, std::max(keys[span], keys[span + 1]) + 1e-6) << t;
        if (t <= 20)
        {
            EXPECT_GE(value, previous - 1e-6) << t; // rising data, rising curve
        }
        previous = value;
    }
}

// Eases that overshoot are held inside the key's range; integer keys are rounded to the nearest
// integer; an open end and a second range are kept too.
TEST(Animation, ValuesStayInsideTheKeysRange)
{
    // Back above the ratio's top, elastic below its bottom.
    const Animation up =
        Animation::Read("SettingsAudioCompressor", "", "ratio=\"0[back]=2;100=20\"");
    EXPECT_EQ(RatioAt(up, 70), 20.0f);
    const Animation down =
        Animation::Read("SettingsAudioCompressor", "", "ratio=\"0[elastic]=20;100=1\"");
    for (std::int64_t t = 0; t <= 100; ++t)
        EXPECT_GE(RatioAt(down, t), 1.0f) << t;

    // An integer key: 0 to 1 over ten units, rounded to the nearest integer.
    const Animation saturation =
        Animation::Read("$$COLOR_BALANCE$$", "", "saturation=\"0=0;10=1\"");
    EXPECT_EQ(ReadKey(*saturation.Evaluate(4), "saturation").integer, 0);
    EXPECT_EQ(ReadKey(*saturation.Evaluate(5), "saturation").integer, 1);

    // The resizer's scale, rejected at 0 and below: an elastic ease past 0 stops short of it.
    const Animation scale =
        Animation::Read("$$RESIZE$$", "800x600:scale=1", "scale=\"0[elastic]=2;100=0.001\"");
    for (std::int64_t t = 0; t <= 100; t += 5)
        EXPECT_GT(ReadKey(*scale.Evaluate(t), "scale").number, 0.0) << t;

    // The level in is rejected outside [0, 64] and raised to 1/64 below it: a back ease below 0
    // gives 0, which the setter raises.
    const Animation level =
        Animation::Read("SettingsAudioCompressor", "", "levelIn=\"0[back]=0.5;100=0.02\"");
    bool raised = false;
    for (std::int64_t t = 0; t <= 100; ++t)
    {
        const auto node = level.Evaluate(t);
        const float value = static_cast<const SettingsAudioCompressor&>(*node).GetLevelIn();
        EXPECT_GE(value, 0.015625f) << t;
        raised = raised || value == 0.015625f;
    }
    EXPECT_TRUE(raised);
}

// Enumerations, booleans and texts hold from one keyframe to the next.
TEST(Animation, HeldKeysChangeAtTheirKeyframes)
{
    const Animation animation = Animation::Read("SettingsAudioCompressor", "",
                                                "detection=\"0|=0;50|=1\":ratio=\"0=2;100=4\"");
    EXPECT_EQ(ReadKey(*animation.Evaluate(49), "detection").integer, 0);
    // Before the first keyframe, its value.
    const Animation first =
        Animation::Read("SettingsAudioCompressor", "", "detection=\"0|=1;50|=0\"");
    EXPECT_EQ(ReadKey(*first.Evaluate(-10), "detection").integer, 1);
    EXPECT_EQ(ReadKey(*animation.Evaluate(50), "detection").integer, 1);
    const Animation impl = Animation::Read("$$RESIZE$$", "800x600", "impl=\"0|=fast;10|=good\"");
    EXPECT_EQ(ReadKey(*impl.Evaluate(12), "impl").text, "good");
}

TEST(Animation, RefusesWhatItCannotDo)
{
    struct Case
    {
        const char* id;
        const char* text;
        const char* description;
    };
    const Case cases[] = {
        {"SettingsAudioCompressor", "slope=\"0=1\"",
         "Unknown key 'slope' of SettingsAudioCompressor in the animation"},
        {"TransitionWithEffects", "transition=\"0|=TransitionZoom\"",
         "The key 'transition' of TransitionWithEffects cannot be animated: its kind is nested"},
        {"SettingsAudioCompressor", "detection=\"0=0;10=1\"",
         "The key 'detection' of SettingsAudioCompressor (kind enumeration) can only hold, "
         "written with |="},
        {"SettingsAudioCompressor", "ratio=\"10=2;5=3\"",
         "The keyframes of 'ratio' are not in time order: 5 after 10"},
        {"SettingsAudioCompressor", "ratio=\"10=2;10=3\"",
         "The keyframes of 'ratio' are not in time order: 10 twice"},
        {"SettingsAudioCompressor", "ratio=\"0{x}=2\"",
         "Unknown interpolation '{x}' in '0{x}=2' of 'ratio': use =, |=, ~=, [in]=, [out]=, "
         "[in-out]=, [cubic]=, [back]= or [elastic]="},
        {"SettingsAudioCompressor", "ratio=\"a=2\"",
         "The keyframe 'a=2' of 'ratio' has no time (an integer) before its '='"},
        {"SettingsAudioCompressor", "ratio=\"\"", "The key 'ratio' has no keyframe"},
        {"SettingsAudioCompressor", "ratio=\"0=2\":ratio=\"5=3\"",
         "The key 'ratio' is animated twice"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(Korvel::Test::ThrowsWith<SettingsException>(
            [&] { Animation::Read(c.id, "", c.text); }, c.description));
    }
    // Texts the written form could not carry.
    EXPECT_TRUE(Korvel::Test::ThrowsWith<SettingsException>(
        [] { Animation::Read("$$RESIZE$$", "800x600", "impl=0|=a\"b\";5|=c'd'"); },
        "The keyframes of 'impl' hold both kinds of quotes: no quoting can carry the track"));
    // A keyframe the node refuses: its own exception and message, with the key and the time.
    EXPECT_TRUE(Korvel::Test::ThrowsWith<EffectException>(
        [] { Animation::Read("SettingsAudioCompressor", "", "ratio=\"0=2;50=30\""); },
        "Invalid ratio! (key 'ratio', keyframe at 50)"));
    try
    {
        Animation::Read("SettingsAudioCompressor", "", "ratio=\"0=abc\"");
        ADD_FAILURE() << "read";
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "stof (key 'ratio', keyframe at 0)");
    }
    // A failed read leaves the animation that was there.
    Animation kept = Animation::Read("SettingsAudioCompressor", "", "ratio=\"0=2;100=4\"");
    const Animation before = kept;
    EXPECT_ANY_THROW(kept = Animation::Read("SettingsAudioCompressor", "", "ratio=\"0=99\""));
    EXPECT_EQ(kept, before);
}

// The text form reads back to an equal animation and is a fixpoint after one round.
TEST(Animation, TextFormReadsBackToAnEqualAnimation)
{
    const std::string text = " ratio = \"0=2; 50|=3 ;100~=4;150[in]=5;200[out]=6;250[in-out]=7;"
                             "300[cubic]=8;350[back]=9;400[elastic]=10;\":knee='0=2'";
    const Animation animation = Animation::Read("SettingsAudioCompressor", "levelIn=2", text);
    const std::string written = animation.Write();
    EXPECT_EQ(written, "ratio=\"0=2;50|=3;100~=4;150[in]=5;200[out]=6;250[in-out]=7;300[cubic]=8;"
                       "350[back]=9;400[elastic]=10\":knee=\"0=2\"");
    const Animation again = Animation::Read("SettingsAudioCompressor", "levelIn=2", written);
    EXPECT_EQ(again, animation);
    EXPECT_EQ(again.Write(), written);
    // A text value with a ':' is quoted with the other quote where it holds one.
    const Animation impl = Animation::Read("$$RESIZE$$", "800x600", "impl='0|=\"a:b\"'");
    EXPECT_EQ(impl.Write(), "impl='0|=\"a:b\"'");
    EXPECT_EQ(ReadKey(*impl.Evaluate(0), "impl").text, "a:b");
}

// Every animatable key of every class, animated at random inside its range with random
// interpolations: the node is always one its setters accept, and the key's value is inside
// each of its ranges; where no range moved it, it is the value the animation gives.
TEST(Animation, RandomAnimationsOfEveryKeyStayInsideTheirRanges)
{
    std::mt19937_64 random(7);
    const char* markers[] = {"",         "|",       "~",      "[in]",     "[out]",
                             "[in-out]", "[cubic]", "[back]", "[elastic]"};
    int evaluated = 0;
    for (const NodeDescription& node : DescribeNodes())
    {
        if (node.identifierOnly || !node.hasOptions)
            continue;
        const auto defaults = Registry::Create(node.id);
        const std::string leading =
            !node.keys.empty() && node.keys[0].key.empty() ? node.keys[0].defaultText : "";
        for (const KeyDescription& key : node.keys)
        {
            if (key.animatable != Animatable::Interpolated)
                continue;
            const bool isFloat = key.kind == ValueKind::Float;
            // Where the values are drawn from: the key's rejecting ranges, or around 0.
            double low = -100;
            double high = 100;
            for (const KeyRange& range : key.ranges)
            {
                if (range.clamps || range.period)
                    continue;
                low = std::max(low, std::isfinite(range.low) ? range.low : -1e6);
                high = std::min(high, std::isfinite(range.high) ? range.high : 1e6);
            }
            if (key.kind == ValueKind::Unsigned)
                low = std::max(low, 0.0);
            if (!(low < high))
                continue;
            for (int round = 0; round < 3; ++round)
            {
                std::string track;
                std::int64_t time = 0;
                const int count = 2 + static_cast<int>(random() % 4);
                for (int k = 0; k < count; ++k)
                {
                    double value = std::uniform_real_distribution<double>(low, high)(random);
                    if (IsIntegerKind(key.kind))
                        value = std::round(value);
                    std::string text;
                    if (IsIntegerKind(key.kind))
                        text = std::to_string(static_cast<long long>(value));
                    else if (isFloat)
                        AppendValue(text, static_cast<float>(value));
                    else
                        AppendValue(text, value);
                    track += (k == 0 ? "" : ";") + std::to_string(time) +
                             markers[random() % std::size(markers)] + "=" + text;
                    time += 1 + static_cast<std::int64_t>(random() % 1000);
                }
                const std::string where = node.id + " " + key.key + "=\"" + track + "\"";
                std::optional<Animation> animation;
                try
                {
                    animation = Animation::Read(node.id, leading, key.key + "=\"" + track + "\"");
                }
                catch (const std::exception&)
                {
                    continue; // a keyframe a rule with other keys refuses, or an open end drawn
                }
                const auto object = Registry::Create(node.id);
                object->Deserialize(leading);
                Animation::Cursor cursor;
                for (std::int64_t t = -10; t <= time + 10; t += 1 + time / 50)
                {
                    ++evaluated;
                    try
                    {
                        animation->EvaluateInto(t, *object, cursor);
                        const KeyValue value = ReadKey(*object, key.key);
                        if (!value.present)
                            continue;
                        const double v = key.kind == ValueKind::Unsigned
                                             ? static_cast<double>(value.unsignedValue)
                                         : IsIntegerKind(key.kind)
                                             ? static_cast<double>(value.integer)
                                             : value.number;
                        bool moved = false;
                        for (const KeyRange& range : key.ranges)
                        {
                            // A clamp stops at the end itself; a float compares as one.
                            const bool closed = range.clamps;
                            const auto kept = [isFloat](double x)
                            { return isFloat ? static_cast<double>(static_cast<float>(x)) : x; };
                            const double low = kept(range.low);
                            const double high = kept(range.high);
                            const double at = kept(v);
                            const bool inside =
                                (range.lowIncluded || closed ? at >= low : at > low) &&
                                (range.highIncluded || closed ? at <= high : at < high);
                            EXPECT_TRUE(inside || range.replacement || range.ignores ||
                                        !key.meanings.empty())
                                << where << " at " << t << ": " << value.text;
                            moved = moved || range.clamps || range.period || range.replacement;
                        }
                        const double expected = animation->NumberAt(0, t);
                        if (!moved && key.rule.empty())
                        {
                            if (isFloat)
                                EXPECT_EQ(static_cast<float>(v), static_cast<float>(expected))
                                    << where << " at " << t;
                            else
                                EXPECT_EQ(v, expected) << where << " at " << t;
                        }
                    }
                    catch (const std::exception& e)
                    {
                        ADD_FAILURE() << where << " at " << t << ": " << e.what();
                        break;
                    }
                }
            }
        }
    }
    EXPECT_GT(evaluated, 1000);
}

// A cursor kept from one time to the next gives what a lookup from scratch gives, forwards,
// backwards and at jumps.
TEST(Animation, ACursorGivesWhatALookupGives)
{
    const Animation animation =
        Animation::Read("SettingsAudioCompressor", "",
                        "ratio=\"0=2;10~=5;20|=3;30[in]=9;40|=4\":knee=\"5|=2;25=8;35|=3\"");
    SettingsAudioCompressor withCursor;
    SettingsAudioCompressor without;
    Animation::Cursor cursor;
    // Steps of half a unit, jumps of one and two keyframes landing on keyframe times, then at
    // random.
    std::vector<std::int64_t> times;
    for (int i = 0; i < 100; ++i)
        times.push_back(i / 2 - 5);
    for (const std::int64_t t : {0, 20, 40, 0, 10, 30, 5, 25, 35, 45, 0, 30, 40})
        times.push_back(t);
    std::mt19937 random(3);
    for (int i = 0; i < 400; ++i)
        times.push_back(static_cast<std::int64_t>(random() % 60) - 10);
    for (const std::int64_t t : times)
    {
        animation.EvaluateInto(t, withCursor, cursor);
        animation.EvaluateInto(t, without);
        EXPECT_EQ(WriteOptions(withCursor, WriteForm::Full), WriteOptions(without, WriteForm::Full))
            << t;
    }
    SettingsAudioCompressor other;
    EXPECT_THROW(Animation::Read("SettingsAudioGate", "", "ratio=\"0=2\"").EvaluateInto(0, other),
                 SettingsException);
}

// The descriptions say which keys an animation can move, and how: what Read accepts.
TEST(Animation, DescriptionsSayHowEachKeyIsAnimated)
{
    const auto how = [](const std::string& id, const std::string& key)
    {
        for (const KeyDescription& described : DescribeNode(id).keys)
        {
            if (described.key == key)
                return described.animatable;
        }
        return Animatable::No;
    };
    EXPECT_EQ(how("SettingsAudioCompressor", "ratio"), Animatable::Interpolated);
    EXPECT_EQ(how("SettingsAudioCompressor", "detection"), Animatable::Held);
    EXPECT_EQ(how("$$RESIZE$$", ""), Animatable::No);
    EXPECT_EQ(how("TransitionWithEffects", "transition"), Animatable::No);
    // Every key Read takes is described as animatable, and no other.
    for (const NodeDescription& node : DescribeNodes())
    {
        if (node.identifierOnly || !node.hasOptions)
            continue;
        for (const KeyDescription& key : node.keys)
        {
            if (key.key.empty())
                continue;
            const std::string text =
                key.key + "=\"0|=" + (key.hasDefault ? key.defaultText : "0") + "\"";
            bool read = true;
            try
            {
                Animation::Read(node.id, node.keys[0].key.empty() ? node.keys[0].defaultText : "",
                                text);
            }
            catch (const SettingsException& e)
            {
                read =
                    Korvel::Test::DescriptionOf(e).find("cannot be animated") == std::string::npos;
            }
            catch (const std::exception&)
            {
            }
            EXPECT_EQ(read, key.animatable != Animatable::No) << node.id << " " << key.key;
        }
    }
}
