// Write-back from states that setters make, not only from option strings: every state either is
// refused by WriteOptions with SettingsException (in both forms) or is written as a string that
// reads into an equal object. Two sources of states, both deterministic:
//  - every class with a writer, its keys given values at and around the ends of their described
//    ranges, subnormal numbers, infinities and not-a-number: the class's own setters store them;
//  - a table of families whose setters reach beyond their keys (fields without a key, values
//    wider than a key's conversion, functors, model data), each with random setter calls and
//    the known cases named beside them.

#include "SetterStates.h"
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAnalyzerVideoTrackObjectOnnxRT.h>
#include <Proc/Settings/SettingsAnalyzerVideoTrackObjectOpenCV.h>
#include <Proc/Settings/SettingsAudioCompressor.h>
#include <Proc/Settings/SettingsAudioSpeechDenoiser.h>
#include <Proc/Settings/SettingsEffectAlphaChannelModifier.h>
#include <Proc/Settings/SettingsEffectHumanMatting.h>
#include <Proc/Settings/SettingsEffectImageBlender.h>
#include <Proc/Settings/SettingsEffectMask.h>
#include <Proc/Settings/SettingsEffectPosterize.h>
#include <Proc/Settings/SettingsFilterFPSDoubler.h>
#include <Proc/Settings/SettingsResizer.h>
#include <Proc/Settings/SettingsTransitionGlitch.h>
#include <Proc/Settings/ValueText.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Korvel::Proc;
using Korvel::Test::Draw;
using Korvel::Test::Families;
using Korvel::Test::Family;
using Korvel::Test::Verdict;
using Korvel::Test::WriteBack;

namespace
{

// A value of the key's kind, in the text the class reads: ends of its ranges and their
// neighbours, the edges of the number types, names for keys read by name.
std::string KeyText(Draw& d, const KeyDescription& key)
{
    // Range ends are gathered as double for every kind; the numeric cases below convert them to
    // the key's own type. A key described without ranges leaves the list empty, and the draw then
    // has only its own values to pick from.
    std::vector<double> ends;
    for (const KeyRange& range : key.ranges)
    {
        ends.push_back(range.low);
        ends.push_back(range.high);
    }
    std::string out;
    switch (key.kind)
    {
    case ValueKind::Float:
    {
        // The key is read as float, so the ends are narrowed first: an end such as 0.1 becomes the
        // float nearest to it, and the edge is tested at the precision the class stores.
        std::vector<float> floats;
        for (const double end : ends)
            floats.push_back(static_cast<float>(end));
        AppendValue(out, d.Float(floats));
        return out;
    }
    case ValueKind::Double:
        AppendValue(out, d.Double(ends));
        return out;
    case ValueKind::Boolean:
        // Draws -1, 0, 1 or 2, so a flag also gets numbers other than 0 and 1. The cast comes
        // before the subtraction: with an unsigned draw, 0 - 1 would wrap to a huge number instead
        // of giving -1.
        AppendValue(out, static_cast<long long>(d.Below(4)) - 1);
        return out;
    case ValueKind::Enumeration:
        // One draw in five gives a name meant to be unknown, the others a listed one. The check
        // for an empty list keeps the index valid; a key without names, or one read by code, goes
        // on to the integer case.
        if (key.byName && !key.values.empty())
            return d.Below(5) == 0 ? "nope" : key.values[d.Below(key.values.size())];
        [[fallthrough]];
    case ValueKind::Integer:
    case ValueKind::Unsigned:
    {
        std::vector<long long> integers;
        for (const double end : ends)
        {
            // Converting a double that long long can't hold is undefined behaviour, so infinite
            // ends and those of 9e18 or more are dropped (the type ends near 9.22e18). The cast
            // cuts fractions: an end of 0.5 is offered as 0.
            if (std::isfinite(end) && std::abs(end) < 9e18)
                integers.push_back(static_cast<long long>(end));
        }
        AppendValue(out, d.Integer(integers));
        return out;
    }
    case ValueKind::FloatList:
    {
        // Zero to three elements, so the empty list is tried as well.
        std::vector<float> values(d.Below(4));
        for (float& value : values)
            value = d.Float();
        AppendValue(out, values);
        return out;
    }
    case ValueKind::Text:
        AppendText(out, d.Text());
        return out;
    default:
        // The caller has already filtered out nested keys; any other kind that lands here is given
        // as "key=" with nothing after the sign.
        return std::string(); // nested strings and the leading size are left to their tests
    }
}

} // namespace

// Every class with a writer: a few keys at a time, each given an edge value its setter or row
// stores; whatever reading accepts must be refused or read back.
TEST(SetterStates, EveryClassFromKeyValuesAtTheEdges)
{
    // One generator with a fixed seed serves all the classes, so runs repeat exactly. Adding a
    // class, a key or a draw shifts the values of everything after it, and a failure may then show
    // up under another class.
    Draw d(20270102);
    // Counts the objects that reading accepted, whatever WriteBack then says about them.
    int written = 0;
    for (const Registry::Entry& entry : Registry::All())
    {
        // Both functions are needed: without a writer there is nothing to check, and without a
        // description there are no keys to draw.
        if (entry.write == nullptr || entry.describe == nullptr)
            continue;
        std::vector<KeyDescription> keys;
        for (const KeyDescription& key : entry.describe())
        {
            // A key with an empty name can't be addressed as key=value, and KeyText has no text
            // for a nested string.
            if (!key.key.empty() && key.kind != ValueKind::Nested)
                keys.push_back(key);
        }
        // With no keys left, the index drawn below would have nothing to point at.
        if (keys.empty())
            continue;
        for (int round = 0; round < 6; ++round)
        {
            std::string options;
            // One to four keys; the count is drawn once, in the initialiser, and then runs down to
            // zero.
            for (std::size_t n = 1 + d.Below(4); n > 0; --n)
            {
                const KeyDescription& key = keys[d.Below(keys.size())];
                // The separator goes before every pair but the first, giving for example
                // "x=0.5:shape=1". Keys are drawn with repetition, so one string may set the same
                // key twice.
                options += (options.empty() ? "" : ":") + key.key + "=" + KeyText(d, key);
            }
            // A new object each round, so nothing set by an earlier string, or by one rejected
            // halfway, reaches the next check.
            const auto object = Registry::Create(entry.Id());
            try
            {
                // Only reading stands inside the try. An exception that escapes from WriteBack
                // further down is not mistaken for a rejected string and fails the test.
                object->Deserialize(options);
            }
            catch (const std::exception&)
            {
                continue; // rejected by reading: no state to write
            }
            ++written;
            const Verdict v = WriteBack(*object);
            // The class id and the option string are enough to repeat the failure on a single
            // object, without replaying the draws.
            EXPECT_EQ(v.failure, "") << entry.Id() << " " << options;
        }
    }
    // Guards against passing with nothing checked, as would happen if reading rejected nearly
    // every string. At six rounds a class, 33 classes give at most 198 objects, so at least 34
    // must take part.
    EXPECT_GT(written, 200);
}

// Setters reach states that no option string carries: writing them is refused rather than
// giving a string that reads as another object; the nearest states that can be written still
// read back.
TEST(SetterStates, KnownStatesNoOptionStringCarriesAreRefused)
{
    using Make = std::function<std::unique_ptr<Settings>()>;
    struct Case
    {
        const char* what;
        // A factory rather than an object: the braced list below copies its elements, which a
        // unique_ptr doesn't allow, and each object is then built only when its case runs.
        Make object;
        std::string refusal; // empty: writes and reads back
    };
    // The refusal texts used by several cases are kept here once. They are matched against the
    // exception's description, so rewording a message in the library means changing it here too.
    const std::string model = "Can't write a model held in memory: the option string names a "
                              "model file";
    const std::string begin =
        "Can't write a begin outside 32 bits: the option string holds a 32-bit begin";
    const std::string power =
        "Can't write a power_scale below zero or not a number: reading rejects it";
    const std::string posterize =
        "Can't write a posterize effect with a flag or a value set: the option string has no key "
        "for them";
    const std::string mask = "Can't write the mask of $$EffectMask$$: its frame functor gives "
                             "another mask than its option string would";
    // A mask whose constant functor comes from another mask's option string.
    const auto maskFrom = [](const std::string& source, const std::string& own)
    {
        // Captured by value, since the lambda runs long after maskFrom has returned. The mask's
        // own string is read before the functors are set, so that reading can't replace the ones
        // taken from the source.
        return Make(
            [source, own]
            {
                SettingsEffectMask from;
                from.Deserialize(source);
                auto to = std::make_unique<SettingsEffectMask>();
                to->Deserialize(own);
                to->SetFrameFunctors(from.GetFrameFunctors());
                return std::unique_ptr<Settings>(std::move(to));
            });
    };
    // The setter takes more than the key can hold. The cases sit on both sides of each 32-bit end:
    // 2147483647 is written, 2147483648 refused. Cut to 32 bits, 5000000000 would read back as
    // 705032704, a different begin, hence the refusal.
    const auto tracker = [](long long value)
    {
        return Make(
            [value]
            {
                auto t = std::make_unique<SettingsAnalyzerVideoTrackObjectOpenCV>();
                t->SetBegin(value);
                return std::unique_ptr<Settings>(std::move(t));
            });
    };
    // Zero and infinity are written, while the smallest subnormal below zero is already refused.
    // Not-a-number has its own case because it compares false with everything: a plain "value < 0"
    // test would let it through.
    const auto power_scale = [](double value)
    {
        return Make(
            [value]
            {
                auto a = std::make_unique<SettingsEffectAlphaChannelModifier>();
                a->SetPowerScale(value);
                return std::unique_ptr<Settings>(std::move(a));
            });
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases{
        {"premultiplied blender",
         []
         {
             return std::unique_ptr<Settings>(std::make_unique<SettingsEffectImageBlender>(
                 1, 2, 3, SettingsEffectImageBlender::Premultiplied));
         },
         "Can't write a blender of premultiplied or other non-straight alpha: the option string "
         "has no key for the alpha mode"},
        {"straight blender",
         []
         {
             return std::unique_ptr<Settings>(std::make_unique<SettingsEffectImageBlender>(
                 1, 2, 3, SettingsEffectImageBlender::Straight));
         },
         ""},
        {"posterize flag",
         []
         {
             auto p = std::make_unique<SettingsEffectPosterize>();
             p->SetFlag(true);
             return std::unique_ptr<Settings>(std::move(p));
         },
         posterize},
        {"posterize value",
         []
         {
             // The number of colours is set as well, but by the expected text it is the value that
             // causes the refusal.
             auto p = std::make_unique<SettingsEffectPosterize>();
             p->SetColorsNumber(4);
             p->SetValue(-1);
             return std::unique_ptr<Settings>(std::move(p));
         },
         posterize},
        {"power scale -1", power_scale(-1), power},
        {"power scale below zero", power_scale(-std::numeric_limits<double>::denorm_min()), power},
        {"power scale nan", power_scale(nan), power},
        {"power scale 0", power_scale(0), ""},
        {"power scale inf", power_scale(std::numeric_limits<double>::infinity()), ""},
        {"begin 5000000000", tracker(5000000000), begin},
        {"begin above 32 bits", tracker(2147483648LL), begin},
        {"begin below 32 bits", tracker(-2147483649LL), begin},
        {"begin 2^31-1", tracker(2147483647LL), ""},
        {"begin -2^31", tracker(-2147483648LL), ""},
        {"mask of another method", maskFrom("method=1:x=0.5", ""), mask},
        {"mask of another method, read", maskFrom("method=1:x=0.5", "method=2"), mask},
        {"mask of the same method", maskFrom("method=1:x=0.5:shape=1", "method=1"), ""},
        {"tracker backbone data",
         []
         {
             // Backbone and head data are set in separate cases, so each must cause the refusal by
             // itself; a check of only one of the two models would fail here.
             auto t = std::make_unique<SettingsAnalyzerVideoTrackObjectOnnxRT>();
             t->SetBackboneModelBinaryData("bytes");
             return std::unique_ptr<Settings>(std::move(t));
         },
         model},
        {"tracker head data",
         []
         {
             auto t = std::make_unique<SettingsAnalyzerVideoTrackObjectOnnxRT>();
             t->SetHeadModelBinaryData("bytes");
             return std::unique_ptr<Settings>(std::move(t));
         },
         model},
        {"tracker model files",
         []
         {
             auto t = std::make_unique<SettingsAnalyzerVideoTrackObjectOnnxRT>();
             t->SetBackboneModelPath("a.onnx");
             t->SetHeadModelPath("b.onnx");
             return std::unique_ptr<Settings>(std::move(t));
         },
         ""},
        {"denoiser data",
         []
         {
             auto d = std::make_unique<SettingsAudioSpeechDenoiser>();
             d->SetModel({"", "bytes", NeuralNetworkModelInfo::GPU});
             return std::unique_ptr<Settings>(std::move(d));
         },
         model},
        {"matting data",
         []
         {
             auto m = std::make_unique<SettingsEffectHumanMatting>();
             m->SetModelBinaryData("bytes");
             return std::unique_ptr<Settings>(std::move(m));
         },
         model},
        {"frame generator data",
         []
         {
             auto f = std::make_unique<SettingsFilterFPSDoubler>();
             f->SetModelBinaryData("bytes");
             return std::unique_ptr<Settings>(std::move(f));
         },
         model},
        {"resizer path and data",
         []
         {
             auto r = std::make_unique<SettingsResizer>();
             // A path alone could be written, but the string would silently lose the bytes, so
             // data held in memory is refused even when a path stands beside it.
             r->SetModel({"m.onnx", "bytes", NeuralNetworkModelInfo::CPU});
             return std::unique_ptr<Settings>(std::move(r));
         },
         model},
        {"compressor link code 2",
         []
         {
             auto c = std::make_unique<SettingsAudioCompressor>();
             // The cast makes a code one past the accepted 0 .. 1. The setter has to store it,
             // since the refusal is expected from writing; the next case takes the upper end, 1,
             // which must read back.
             c->SetLink(static_cast<SettingsAudioCompressor::LinkType>(2));
             return std::unique_ptr<Settings>(std::move(c));
         },
         "Can't write a code outside 0 .. 1: reading rejects it"},
        {"compressor link code 1",
         []
         {
             auto c = std::make_unique<SettingsAudioCompressor>();
             c->SetLink(static_cast<SettingsAudioCompressor::LinkType>(1));
             return std::unique_ptr<Settings>(std::move(c));
         },
         ""},
        {"tracker algorithm code 5",
         []
         {
             auto t = std::make_unique<SettingsAnalyzerVideoTrackObjectOpenCV>();
             // One past the last code that is written, 4; the two cases after it try -1, below the
             // range, and 4 itself.
             t->SetAlgorithm(static_cast<SettingsAnalyzerVideoTrackObjectOpenCV::Algorithm>(5));
             return std::unique_ptr<Settings>(std::move(t));
         },
         "Can't write an algorithm code outside its range: reading rejects it"},
        {"tracker algorithm code -1",
         []
         {
             auto t = std::make_unique<SettingsAnalyzerVideoTrackObjectOpenCV>();
             t->SetAlgorithm(static_cast<SettingsAnalyzerVideoTrackObjectOpenCV::Algorithm>(-1));
             return std::unique_ptr<Settings>(std::move(t));
         },
         "Can't write an algorithm code outside its range: reading rejects it"},
        {"tracker algorithm code 4",
         []
         {
             auto t = std::make_unique<SettingsAnalyzerVideoTrackObjectOpenCV>();
             t->SetAlgorithm(static_cast<SettingsAnalyzerVideoTrackObjectOpenCV::Algorithm>(4));
             return std::unique_ptr<Settings>(std::move(t));
         },
         ""},
        {"glitch type past the last",
         []
         {
             auto g = std::make_unique<SettingsTransitionGlitch>();
             // Taken from TYPE_COUNT instead of a number, so this case and the next stay on either
             // side of the edge when types are added.
             g->SetType(
                 static_cast<SettingsTransitionGlitch::Type>(SettingsTransitionGlitch::TYPE_COUNT));
             return std::unique_ptr<Settings>(std::move(g));
         },
         "Can't write a value outside the key's range: reading rejects it"},
        {"glitch type, the last",
         []
         {
             auto g = std::make_unique<SettingsTransitionGlitch>();
             g->SetType(static_cast<SettingsTransitionGlitch::Type>(
                 SettingsTransitionGlitch::TYPE_COUNT - 1));
             return std::unique_ptr<Settings>(std::move(g));
         },
         ""},
        {"resizer path",
         []
         {
             auto r = std::make_unique<SettingsResizer>();
             r->SetModel({"m.onnx", "", NeuralNetworkModelInfo::GPU});
             return std::unique_ptr<Settings>(std::move(r));
         },
         ""},
    };
    for (const Case& c : cases)
    {
        // Built outside the checks below: a setter that throws ends the test here and is not
        // counted as a refusal.
        const std::unique_ptr<Settings> object = c.object();
        if (c.refusal.empty())
        {
            // RoundTripFailure goes through both forms itself. It first writes the object outside
            // its try block, so an unexpected refusal leaves it as an exception, which fails the
            // test and skips the remaining cases.
            EXPECT_EQ(Korvel::Test::RoundTripFailure(*object), "") << c.what;
            continue;
        }
        // Each form is checked separately, because the short one must not get round the refusal by
        // leaving out the field that can't be written.
        for (const WriteForm form : {WriteForm::Full, WriteForm::Short})
            EXPECT_TRUE(Korvel::Test::ThrowsWith<SettingsException>(
                [&] { WriteOptions(*object, form); }, c.refusal))
                << c.what;
    }
}

// Runs every family through 100 objects made by random setter calls. Unlike the table above, it
// doesn't fix which states are refused: a refusal and a correct read-back both pass, and only a
// string that reads as something else fails.
TEST(SetterStates, RandomSetterCallsAreRefusedOrReadBack)
{
    for (const Family& family : Families())
    {
        // Each family starts again from the same seed, so adding or reordering families leaves the
        // draws of the others unchanged. Within a family the generator runs on, so repeating a
        // failed round means running the rounds before it too.
        Draw d(7);
        for (int round = 0; round < 100; ++round)
        {
            const std::unique_ptr<Settings> object = family.make(d);
            // The family hands over its own comparison, where the test over all classes calls
            // WriteBack with the object alone.
            const Verdict v = WriteBack(*object, family.same);
            EXPECT_EQ(v.failure, "") << family.name << " round " << round;
        }
    }
}
