/*
 * Turns random draws into settings objects and judges how each one survives being written out as
 * option text. Families() pairs a settings class with setter calls. A family's make() starts from
 * a default object and sends one to five of those calls through Try(), with arguments taken from
 * the Draw it is given. The result fits WriteBack() together with the family's `same`, which may
 * be empty. Draw is the only changing state: each value moves it on, so an object depends on the
 * seed or bytes and on everything drawn before it.
 */
#pragma once

// States that setters make, for the write-back contract: random values that favour the edges
// (drawn from a fixed seed, or from a fuzzer's bytes), families of setter calls that reach
// beyond the keys, and the verdict on one object (refused in both forms, or read back to an
// equal one). Shared by the unit tests and the settings fuzz target.

#include "RoundTrip.h"

#include <Proc/Settings/ProcException.h>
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

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Test
{

using namespace Korvel::Proc;

// What write-back made of one object: refused, written and read back, or a failure.
struct Verdict
{
    // False also accompanies a failure, for example when only one form refuses, so `failure` has
    // to be looked at as well before an object counts as written and read back.
    bool refused = false;
    std::string failure; // empty when the contract holds
};

// `same`, when given, compares what the class's own comparison leaves out or lacks.
inline Verdict WriteBack(const Settings& x,
                         const std::function<bool(const Settings&, const Settings&)>& same = {})
{
    int refusals = 0;
    // Both forms are tried before judging, because a refusal counts as valid only when the two
    // agree: 2 refusals pass, 1 is a failure, and 0 leads on to the round trip.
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
            // Only SettingsException counts as a refusal. Any other standard exception ends the
            // check at once as a failure, even if the other form was refused properly.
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
        // The clone stands in for a perfect read-back. Infinity minus infinity is not-a-number, so
        // a tolerance test can fail even between two copies; in that case the inequality says
        // nothing about the text. Failures that do not start with "reading the" are never excused
        // here.
        const std::unique_ptr<Settings> copy(x.Clone());
        if (!copy->IsEqualTo(x)) // a class without comparison does not get here
            failure.clear();
    }
    if (failure.empty() && same)
    {
        // This also runs when the failure was cleared just above. The second object is made from
        // the class id alone, so whatever it shares with x beyond the defaults came through the
        // full text.
        const auto y = Registry::Create(x.GetClassId());
        y->Deserialize(WriteOptions(x, WriteForm::Full));
        if (!same(x, *y))
            failure = "'" + WriteOptions(x, WriteForm::Full) + "' reads as another object";
    }
    return {false, failure};
}

// Random values favouring the edges, from a fixed seed or from given bytes (a fuzzer's input;
// zeros once they run out).
class Draw
{
public:
    explicit Draw(unsigned seed) : m_engine(seed) {}
    // Only a view is kept, so the caller's bytes must outlive this object. The engine stays
    // default-seeded and is not used in this mode.
    explicit Draw(std::string_view bytes) : m_bytes(bytes), m_fromBytes(true) {}

    // The remainder gives 0 to n - 1. n must not be 0, so a list that is picked from through this
    // needs at least one entry.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    bool Coin() { return Below(2) == 0; }

    template <class T> T Floating(std::vector<T> ends = {})
    {
        using L = std::numeric_limits<T>;
        // These 15 values are in the pool whatever the caller passes: both zeros, subnormals, the
        // largest values, infinities and not-a-number. denorm_min() has a single significant bit
        // while min() / 3 has many, so the two strain number-to-text conversion differently.
        std::vector<T> values{T(0),          -T(0),          L::denorm_min(), -L::denorm_min(),
                              L::min(),      -L::min(),      L::min() / 3,    T(1),
                              T(-1),         T(0.5),         L::max(),        -L::max(),
                              L::infinity(), -L::infinity(), L::quiet_NaN()};
        for (const T end : ends)
        {
            values.push_back(end);
            // The nearest representable values on both sides of an end show whether a limit is
            // inclusive and whether it survives the text exactly. For an end of 1 as float these
            // are about 1.00000012 and 0.99999994.
            values.push_back(std::nextafter(end, L::infinity()));
            values.push_back(std::nextafter(end, -L::infinity()));
        }
        if (Below(4) == 0)
            return static_cast<T>(-10 + 20 * static_cast<double>(Next() >> 11) * 0x1p-53);
        // With the seeded engine the shift leaves 53 random bits, as many as a double holds, and
        // the factor scales them to [0, 1). A shifted value of 2^52 becomes 0.5 and so gives 0.
        return values[Below(values.size())];
    }
    double Double(std::vector<double> ends = {}) { return Floating<double>(std::move(ends)); }
    float Float(std::vector<float> ends = {}) { return Floating<float>(std::move(ends)); }

    long long Integer(std::vector<long long> ends = {})
    {
        // The values just outside the 32-bit range matter because many callers cast the result to
        // a narrower type, where they turn into quite different numbers.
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
            // An end must lie strictly inside the long long range, or one of these neighbours
            // overflows.
            values.push_back(end + 1);
            values.push_back(end - 1);
        }
        if (Below(4) == 0)
            return static_cast<long long>(Below(201)) - 100;
        return values[Below(values.size())];
    }
    std::string Text()
    {
        // The texts hold what an option string has to quote or escape: the colon that separates
        // options, blanks, a backslash and both kinds of quote. The empty text is there as well.
        const std::vector<std::string> texts{"", "m.onnx", "a b", "C:\\x", "'q'", "say \"hi\""};
        return texts[Below(texts.size())];
    }

private:
    std::uint64_t Next()
    {
        // The engine yields 32 bits at a time, so two outputs fill the 64-bit result.
        if (!m_fromBytes)
            return (static_cast<std::uint64_t>(m_engine()) << 32) | m_engine();
        std::uint64_t value = 0;
        // At most two bytes are used per value, so a short input still drives many draws. Once the
        // view is empty, n is 0 and the result stays 0: Below() then gives 0 and Coin() gives
        // true, so a family's make() still ends, after a single call.
        const std::size_t n = std::min<std::size_t>(m_bytes.size(), 2);
        std::memcpy(&value, m_bytes.data(), n);
        m_bytes.remove_prefix(n);
        return value;
    }

    std::mt19937 m_engine;
    std::string_view m_bytes;
    bool m_fromBytes = false;
};

// Setter calls that throw a documented type leave the object as it was; the state goes on.
template <class F> void Try(F call)
{
    try
    {
        // Exceptions of other types are not caught and leave the family's make(), so a setter that
        // throws something undocumented is noticed instead of being skipped.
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

// One family: a default object changed by a few random setter calls, `same` where the class's
// comparison does not see everything the option string should carry.
struct Family
{
    const char* name;
    std::function<std::unique_ptr<Settings>(Draw&)> make;
    // Left empty when the class's own comparison is enough; WriteBack() tests for that before
    // using it.
    std::function<bool(const Settings&, const Settings&)> same;
};

// S has to be named at the call, as in Calls<Comp>, because it cannot be deduced from lambdas in
// braces. The list must not be empty, since make() draws an index below its size.
template <class S>
Family Calls(const char* name, std::vector<std::function<void(Draw&, S&)>> calls,
             std::function<bool(const S&, const S&)> same = {})
{
    Family family;
    family.name = name;
    // The calls are captured by copy because the returned Family outlives this function's
    // parameter.
    family.make = [calls](Draw& d)
    {
        auto object = std::make_unique<S>();
        // Gives 1 to 5 calls. The same setter may come up more than once, and calls that were
        // refused count too, so the object can still be a default one at the end.
        for (std::size_t n = 1 + d.Below(5); n > 0; --n)
        {
            const auto& call = calls[d.Below(calls.size())];
            Try([&] { call(d, *object); });
        }
        return std::unique_ptr<Settings>(std::move(object));
    };
    // The wrapper is set only for a real comparison. Wrapping an empty one would make family.same
    // look usable and throw when called. The casts throw std::bad_cast if an object is not an S.
    if (same)
        family.same = [same](const Settings& a, const Settings& b)
        { return same(dynamic_cast<const S&>(a), dynamic_cast<const S&>(b)); };
    return family;
}

using Model = NeuralNetworkModelInfo;

inline Model AnyModel(Draw& d)
{
    Model model;
    // Path and binary data are drawn independently, so a model may have both, either or neither.
    // Text() can itself return an empty path.
    model.path = d.Coin() ? d.Text() : "";
    model.binaryData = d.Below(3) == 0 ? "bytes" : "";
    // The ends 0 and 2 bring in -1 and 3 as well, so the cast also yields values next to the
    // listed range.
    model.executorType = static_cast<Model::ExecutorType>(d.Integer({0, 2}));
    return model;
}

inline bool SameMask(const SettingsEffectMask& a, const SettingsEffectMask& b)
{
    // Frames are compared for the argument 0 only, together with type and method.
    return a.GetFrames(0) == b.GetFrames(0) && a.GetType() == b.GetType() &&
           a.GetMethod() == b.GetMethod();
}

inline std::vector<Family> Families()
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
    // A new class needs one more entry here: a name, one lambda per setter and, where IsEqualTo()
    // misses something, a comparison. Keeping setters in separate lambdas lets make() combine them
    // in any order.
    return {
        Calls<Comp>("compressor",
                    {[](Draw& d, Comp& s) {
                         // 0.015625 is 1/64, the reciprocal of the other end. Three ends add nine
                         // values, so the pool holds 24.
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
                                      // Below(256) covers every value of a channel, while the
                                      // fourth component stays at 255 in all draws.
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
                                  // The ends 0 and 4 put -1, 0, 1, 3, 4 and 5 in the pool; 2 comes
                                  // only from the small-number branch of Integer().
                                  s.SetAlgorithm(static_cast<Cv::Algorithm>(d.Integer({0, 4})));
                              },
                              [](Draw& d, Cv& s) {
                                  // The four numbers are independent, so a not-a-number can sit
                                  // beside valid ones. Braces fix the order of evaluation from
                                  // left to right, so the same input fills the same components.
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
                         // A scratch mask is read from text, for example
                         // "method=1:shape=0:x=0.25", and only its functors are handed on. If
                         // reading throws, `s` has not been touched.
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
                             // Besides the two ends this tries 7999, 8001, 47999 and 48001.
                             s.SetSampleRate(static_cast<int>(d.Integer({8000, 48000})));
                         }}),
        Calls<Matting>("human matting",
                       {[](Draw& d, Matting& s) { s.SetModelPath(d.Text()); },
                        [](Draw&, Matting& s) { s.SetModelBinaryData("bytes"); },
                        [](Draw& d, Matting& s)
                        { s.SetDownscalingFrameSize(static_cast<unsigned>(d.Integer())); }},
                       [](const Matting& a, const Matting& b)
                       {
                           // Compares the model details and the frame size directly, so a value
                           // lost in the text shows even if IsEqualTo() does not look at it.
                           return a.GetModelInfo() == b.GetModelInfo() &&
                                  a.GetDownscalingFrameSize() == b.GetDownscalingFrameSize();
                       }),
        Calls<Doubler>("frame generator",
                       {[](Draw& d, Doubler& s) { s.SetModelPath(d.Text()); },
                        [](Draw&, Doubler& s) { s.SetModelBinaryData("bytes"); },
                        [](Draw& d, Doubler& s) {
                            // The cast keeps the value modulo 256, so the setter sees 0 to 255
                            // only: 101 stays 101, -1 becomes 255 and -100 becomes 156.
                            s.SetResizePercents(static_cast<uint8_t>(d.Integer({0, 100})));
                        }}),
    };
}

} // namespace Korvel::Test
