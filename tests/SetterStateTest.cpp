// Write-back from states that setters make, not only from option strings: every state either is
// refused by WriteOptions with SettingsException (in both forms) or is written as a string that
// reads into an equal object. Two sources of states, both deterministic:
//  - every class with a writer, its keys given values at and around the ends of their described
//    ranges, subnormal numbers, infinities and not-a-number: the class's own setters store them;
//  - a table of families whose setters reach beyond their keys (fields without a key, values
//    wider than a key's conversion, functors, model data), each with random setter calls and
//    the known cases named beside them.

#include "RoundTrip.h"
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAnalyzerVideoTrackObjectOnnxRT.h>
#include <Proc/Settings/SettingsAnalyzerVideoTrackObjectOpenCV.h>
#include <Proc/Settings/SettingsAudioCompressor.h>
#include <Proc/Settings/SettingsAudioEcho.h>
#include <Proc/Settings/SettingsAudioGate.h>
#include <Proc/Settings/SettingsAudioRadio.h>
#include <Proc/Settings/SettingsAudioSpeechDenoiser.h>
#include <Proc/Settings/SettingsEffectAlphaChannelModifier.h>
#include <Proc/Settings/SettingsEffectHumanMatting.h>
#include <Proc/Settings/SettingsEffectImageBlender.h>
#include <Proc/Settings/SettingsEffectMask.h>
#include <Proc/Settings/SettingsEffectNeonLamp.h>
#include <Proc/Settings/SettingsEffectPosterize.h>
#include <Proc/Settings/SettingsFilterFPSDoubler.h>
#include <Proc/Settings/SettingsResizer.h>
#include <Proc/Settings/ValueText.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Korvel::Proc;

namespace
{

// What write-back made of one object: refused, written and read back, or a failure.
struct Verdict
{
    bool refused = false;
    std::string failure; // empty when the contract holds
};

// `same`, when given, compares what the class's own comparison leaves out or lacks.
Verdict WriteBack(const Settings& x,
                  const std::function<bool(const Settings&, const Settings&)>& same = {})
{
    int refusals = 0;
    for (const WriteForm form : {WriteForm::Full, WriteForm::Short})
    {
        try
        {
            (void)WriteOptions(x, form);
        }
        catch (const SettingsException&)
        {
            ++refusals;
        }
        catch (const std::exception& e)
        {
            return {false, std::string("writing threw another type: ") + e.what()};
        }
    }
    if (refusals == 2)
        return {true, ""};
    if (refusals == 1)
        return {false, "refused in one form only"};
    std::string failure = Korvel::Test::RoundTripFailure(x);
    // An object that does not equal itself (an infinite value under a tolerance comparison, as
    // not-a-number under any) is held to reading back to the same text only.
    if (failure.rfind("reading the", 0) == 0)
    {
        const std::unique_ptr<Settings> copy(x.Clone());
        if (!copy->IsEqualTo(x))
            failure.clear();
    }
    if (failure.empty() && same)
    {
        const auto y = Registry::Create(x.GetClassId());
        y->Deserialize(WriteOptions(x, WriteForm::Full));
        if (!same(x, *y))
            failure = "'" + WriteOptions(x, WriteForm::Full) + "' reads as another object";
    }
    return {false, failure};
}

// Random values from fixed seeds, favouring the edges.
class Draw
{
public:
    explicit Draw(unsigned seed) : m_engine(seed) {}

    std::size_t Below(std::size_t n)
    {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_engine);
    }
    bool Coin() { return Below(2) == 0; }

    template <class T> T Floating(std::vector<T> ends = {})
    {
        using L = std::numeric_limits<T>;
        std::vector<T> values{T(0),          -T(0),          L::denorm_min(), -L::denorm_min(),
                              L::min(),      -L::min(),      L::min() / 3,    T(1),
                              T(-1),         T(0.5),         L::max(),        -L::max(),
                              L::infinity(), -L::infinity(), L::quiet_NaN()};
        for (const T end : ends)
        {
            values.push_back(end);
            values.push_back(std::nextafter(end, L::infinity()));
            values.push_back(std::nextafter(end, -L::infinity()));
        }
        if (Below(4) == 0)
            return std::uniform_real_distribution<T>(-10, 10)(m_engine);
        return values[Below(values.size())];
    }
    double Double(std::vector<double> ends = {}) { return Floating<double>(std::move(ends)); }
    float Float(std::vector<float> ends = {}) { return Floating<float>(std::move(ends)); }

    long long Integer(std::vector<long long> ends = {})
    {
        std::vector<long long> values{0,
                                      1,
                                      -1,
                                      std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::max(),
                                      std::numeric_limits<int32_t>::max() + 1LL,
                                      std::numeric_limits<int32_t>::min() - 1LL,
                                      std::numeric_limits<uint32_t>::max(),
                                      std::numeric_limits<long long>::max(),
                                      std::numeric_limits<long long>::min()};
        for (const long long end : ends)
        {
            values.push_back(end);
            values.push_back(end + 1);
            values.push_back(end - 1);
        }
        if (Below(4) == 0)
            return std::uniform_int_distribution<long long>(-100, 100)(m_engine);
        return values[Below(values.size())];
    }
    std::string Text()
    {
        const std::vector<std::string> texts{"", "m.onnx", "a b", "C:\\x", "'q'", "say \"hi\""};
        return texts[Below(texts.size())];
    }

private:
    std::mt19937 m_engine;
};

// Setter calls that throw a documented type leave the object as it was; the state goes on.
template <class F> void Try(F call)
{
    try
    {
        call();
    }
    catch (const SettingsException&)
    {
    }
    catch (const EffectException&)
    {
    }
    catch (const AnalyzerException&)
    {
    }
}

// A value of the key's kind, in the text the class reads: ends of its ranges and their
// neighbours, the edges of the number types, names for keys read by name.
std::string KeyText(Draw& d, const KeyDescription& key)
{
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
        AppendValue(out, static_cast<long long>(d.Below(4)) - 1);
        return out;
    case ValueKind::Enumeration:
        if (key.byName && !key.values.empty())
            return d.Below(5) == 0 ? "nope" : key.values[d.Below(key.values.size())];
        [[fallthrough]];
    case ValueKind::Integer:
    case ValueKind::Unsigned:
    {
        std::vector<long long> integers;
        for (const double end : ends)
        {
            if (std::isfinite(end) && std::abs(end) < 9e18)
                integers.push_back(static_cast<long long>(end));
        }
        AppendValue(out, d.Integer(integers));
        return out;
    }
    case ValueKind::FloatList:
    {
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
        return std::string(); // nested strings and the leading size are left to their tests
    }
}

} // namespace

// Every class with a writer: a few keys at a time, each given an edge value its setter or row
// stores; whatever reading accepts must be refused or read back.
TEST(SetterStates, EveryClassFromKeyValuesAtTheEdges)
{
    Draw d(20270102);
    int written = 0;
    for (const Registry::Entry& entry : Registry::All())
    {
        if (entry.write == nullptr || entry.describe == nullptr)
            continue;
        std::vector<KeyDescription> keys;
        for (const KeyDescription& key : entry.describe())
        {
            if (!key.key.empty() && key.kind != ValueKind::Nested)
                keys.push_back(key);
        }
        if (keys.empty())
            continue;
        for (int round = 0; round < 6; ++round)
        {
            std::string options;
            for (std::size_t n = 1 + d.Below(4); n > 0; --n)
            {
                const KeyDescription& key = keys[d.Below(keys.size())];
                options += (options.empty() ? "" : ":") + key.key + "=" + KeyText(d, key);
            }
            const auto object = Registry::Create(entry.Id());
            try
            {
                object->Deserialize(options);
            }
            catch (const std::exception&)
            {
                continue; // rejected by reading: no state to write
            }
            ++written;
            const Verdict v = WriteBack(*object);
            EXPECT_EQ(v.failure, "") << entry.Id() << " " << options;
        }
    }
    EXPECT_GT(written, 200);
}

namespace
{

// One family: a default object changed by a few random setter calls, `same` where the class's
// comparison does not see everything the option string should carry.
struct Family
{
    const char* name;
    std::function<std::unique_ptr<Settings>(Draw&)> make;
    std::function<bool(const Settings&, const Settings&)> same;
};

template <class S>
Family Calls(const char* name, std::vector<std::function<void(Draw&, S&)>> calls,
             std::function<bool(const S&, const S&)> same = {})
{
    Family family;
    family.name = name;
    family.make = [calls](Draw& d)
    {
        auto object = std::make_unique<S>();
        for (std::size_t n = 1 + d.Below(5); n > 0; --n)
        {
            const auto& call = calls[d.Below(calls.size())];
            Try([&] { call(d, *object); });
        }
        return std::unique_ptr<Settings>(std::move(object));
    };
    if (same)
        family.same = [same](const Settings& a, const Settings& b)
        { return same(dynamic_cast<const S&>(a), dynamic_cast<const S&>(b)); };
    return family;
}

using Model = NeuralNetworkModelInfo;

Model AnyModel(Draw& d)
{
    Model model;
    model.path = d.Coin() ? d.Text() : "";
    model.binaryData = d.Below(3) == 0 ? "bytes" : "";
    model.executorType = static_cast<Model::ExecutorType>(d.Integer({0, 2}));
    return model;
}

bool SameMask(const SettingsEffectMask& a, const SettingsEffectMask& b)
{
    return a.GetFrames(0) == b.GetFrames(0) && a.GetType() == b.GetType() &&
           a.GetMethod() == b.GetMethod();
}

std::vector<Family> Families()
{
    using Comp = SettingsAudioCompressor;
    using Gate = SettingsAudioGate;
    using Echo = SettingsAudioEcho;
    using Radio = SettingsAudioRadio;
    using Lamp = SettingsEffectNeonLamp;
    using Blender = SettingsEffectImageBlender;
    using Poster = SettingsEffectPosterize;
    using Alpha = SettingsEffectAlphaChannelModifier;
    using Cv = SettingsAnalyzerVideoTrackObjectOpenCV;
    using Onnx = SettingsAnalyzerVideoTrackObjectOnnxRT;
    using Mask = SettingsEffectMask;
    using Denoiser = SettingsAudioSpeechDenoiser;
    using Matting = SettingsEffectHumanMatting;
    using Doubler = SettingsFilterFPSDoubler;
    return {
        Calls<Comp>("compressor",
                    {[](Draw& d, Comp& s) {
                         s.SetLevelIn(d.Float({0, 64, 0.015625f}));
                     },
                     [](Draw& d, Comp& s) {
                         s.SetThreshold(d.Double({0, 1}));
                     },
                     [](Draw& d, Comp& s) {
                         s.SetRatio(d.Float({1, 20}));
                     },
                     [](Draw& d, Comp& s) {
                         s.SetAttack(d.Float({0.01f, 2000}));
                     },
                     [](Draw& d, Comp& s) {
                         s.SetKnee(d.Float({1, 8}));
                     },
                     [](Draw& d, Comp& s) {
                         s.SetLink(static_cast<Comp::LinkType>(d.Integer({0, 1})));
                     },
                     [](Draw& d, Comp& s) {
                         s.SetDetection(static_cast<Comp::DetectionType>(d.Integer({0, 1})));
                     }}),
        Calls<Gate>("gate", {[](Draw& d, Gate& s) {
                                 s.SetRange(d.Float({0, 1}));
                             },
                             [](Draw& d, Gate& s) {
                                 s.SetRatio(d.Float({1, 9000}));
                             },
                             [](Draw& d, Gate& s) {
                                 s.SetMakeup(d.Float({1, 64}));
                             },
                             [](Draw& d, Gate& s) {
                                 s.SetLink(static_cast<Gate::LinkType>(d.Integer({0, 1})));
                             }}),
        Calls<Echo>("echo", {[](Draw& d, Echo& s) { s.SetGainInOut(d.Double(), d.Double()); },
                             [](Draw& d, Echo& s) {
                                 s.SetIntensity(d.Float({0, 1}));
                             }}),
        Calls<Radio>("radio", {[](Draw& d, Radio& s) {
                                   s.SetNoiseLevel(d.Double({0, 1}));
                               },
                               [](Draw& d, Radio& s) {
                                   s.SetIntensity(d.Float({0, 1}));
                               },
                               [](Draw& d, Radio& s)
                               { s.SetCracklePrecision(static_cast<uint32_t>(d.Integer({1}))); }}),
        Calls<Lamp>("neon lamp", {[](Draw& d, Lamp& s) {
                                      s.SetIntensity(d.Double({0, 1}));
                                  },
                                  [](Draw& d, Lamp& s)
                                  {
                                      s.SetColor(Color(static_cast<uint8_t>(d.Below(256)),
                                                       static_cast<uint8_t>(d.Below(256)),
                                                       static_cast<uint8_t>(d.Below(256)), 255));
                                  }}),
        Calls<Blender>("image blender",
                       {[](Draw& d, Blender& s) { s.SetAlpha(static_cast<int>(d.Integer())); },
                        [](Draw& d, Blender& s) { s.SetX(static_cast<int>(d.Integer())); },
                        [](Draw& d, Blender& s) {
                            s.SetAlphaMode(static_cast<Blender::BlendAlphaMode>(d.Integer({0, 1})));
                        }}),
        Calls<Poster>("posterize",
                      {[](Draw& d, Poster& s) { s.SetColorsNumber(static_cast<int>(d.Integer())); },
                       [](Draw& d, Poster& s) {
                           s.SetIntensity(d.Float({0, 1}));
                       },
                       [](Draw& d, Poster& s) { s.SetFlag(d.Below(4) == 0); },
                       [](Draw& d, Poster& s)
                       { s.SetValue(d.Below(4) == 0 ? static_cast<int32_t>(d.Integer()) : 0); }}),
        Calls<Alpha>("alpha channel modifier",
                     {[](Draw& d, Alpha& s) { s.SetPowerScale(d.Double({0})); },
                      [](Draw& d, Alpha& s) { s.SetAdditionalMultiplier(d.Double()); }}),
        Calls<Cv>("tracker", {[](Draw& d, Cv& s) { s.SetBegin(d.Integer()); },
                              [](Draw& d, Cv& s) {
                                  s.SetAlgorithm(static_cast<Cv::Algorithm>(d.Integer({0, 4})));
                              },
                              [](Draw& d, Cv& s) {
                                  s.SetRect({d.Double({0, 1}), d.Double({0, 1}), d.Double({0, 1}),
                                             d.Double({0, 1})});
                              }}),
        Calls<Onnx>("model tracker", {[](Draw& d, Onnx& s) { s.SetBegin(d.Integer()); },
                                      [](Draw& d, Onnx& s) { s.SetBackboneModelPath(d.Text()); },
                                      [](Draw&, Onnx& s) { s.SetBackboneModelBinaryData("bytes"); },
                                      [](Draw&, Onnx& s) { s.SetHeadModelBinaryData("bytes"); },
                                      [](Draw& d, Onnx& s) { s.SetHeadModelPath(d.Text()); },
                                      [](Draw& d, Onnx& s) {
                                          s.SetConfidenceThreshold(d.Float({0, 1}));
                                      }}),
        Calls<Mask>("mask",
                    {[](Draw& d, Mask& s)
                     {
                         Mask from;
                         from.Deserialize("method=" + std::to_string(d.Below(3)) +
                                          ":shape=" + std::to_string(d.Below(2)) + ":x=0.25");
                         s.SetFrameFunctors(from.GetFrameFunctors());
                     },
                     [](Draw& d, Mask& s)
                     { s.Deserialize("method=" + std::to_string(d.Below(3)) + ":w=0.5"); }},
                    SameMask),
        Calls<Denoiser>("speech denoiser",
                        {[](Draw& d, Denoiser& s) { s.SetModel(AnyModel(d)); },
                         [](Draw& d, Denoiser& s)
                         { s.SetDuration(std::chrono::milliseconds(d.Integer())); },
                         [](Draw& d, Denoiser& s) {
                             s.SetSampleRate(static_cast<int>(d.Integer({8000, 48000})));
                         }}),
        Calls<Matting>("human matting",
                       {[](Draw& d, Matting& s) { s.SetModelPath(d.Text()); },
                        [](Draw&, Matting& s) { s.SetModelBinaryData("bytes"); },
                        [](Draw& d, Matting& s)
                        { s.SetDownscalingFrameSize(static_cast<unsigned>(d.Integer())); }},
                       [](const Matting& a, const Matting& b)
                       {
                           return a.GetModelInfo() == b.GetModelInfo() &&
                                  a.GetDownscalingFrameSize() == b.GetDownscalingFrameSize();
                       }),
        Calls<Doubler>("frame generator",
                       {[](Draw& d, Doubler& s) { s.SetModelPath(d.Text()); },
                        [](Draw&, Doubler& s) { s.SetModelBinaryData("bytes"); },
                        [](Draw& d, Doubler& s) {
                            s.SetResizePercents(static_cast<uint8_t>(d.Integer({0, 100})));
                        }}),
    };
}

} // namespace

// Setters reach states that no option string carries: writing them is refused rather than
// giving a string that reads as another object; the nearest states that can be written still
// read back.
TEST(SetterStates, KnownStatesNoOptionStringCarriesAreRefused)
{
    using Make = std::function<std::unique_ptr<Settings>()>;
    struct Case
    {
        const char* what;
        Make object;
        std::string refusal; // empty: writes and reads back
    };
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
             r->SetModel({"m.onnx", "bytes", NeuralNetworkModelInfo::CPU});
             return std::unique_ptr<Settings>(std::move(r));
         },
         model},
        {"compressor link code 2",
         []
         {
             auto c = std::make_unique<SettingsAudioCompressor>();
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
        const std::unique_ptr<Settings> object = c.object();
        if (c.refusal.empty())
        {
            EXPECT_EQ(Korvel::Test::RoundTripFailure(*object), "") << c.what;
            continue;
        }
        for (const WriteForm form : {WriteForm::Full, WriteForm::Short})
            EXPECT_TRUE(Korvel::Test::ThrowsWith<SettingsException>(
                [&] { WriteOptions(*object, form); }, c.refusal))
                << c.what;
    }
}

TEST(SetterStates, RandomSetterCallsAreRefusedOrReadBack)
{
    for (const Family& family : Families())
    {
        Draw d(7);
        for (int round = 0; round < 40; ++round)
        {
            const std::unique_ptr<Settings> object = family.make(d);
            const Verdict v = WriteBack(*object, family.same);
            EXPECT_EQ(v.failure, "") << family.name << " round " << round;
        }
    }
}
