// Noise suppression, the speech denoiser and its model reference, the generator's sine
// function and the identifier-only audio nodes.

#include "ReadCheck.h"
#include "SetterCheck.h"
#include "TestSupport.h"

#include <Proc/Settings/AudioNodeIdentifiers.h>
#include <Proc/Settings/NodeDescription.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioGenerator.h>
#include <Proc/Settings/SettingsAudioNoiseSuppress.h>
#include <Proc/Settings/SettingsAudioSpeechDenoiser.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::CheckReads;
using Korvel::Test::CheckSetters;
using Korvel::Test::Fails;
using Korvel::Test::Fields;
using Korvel::Test::ThrowsWith;
using NoiseSuppress = SettingsAudioNoiseSuppress;
using Denoiser = SettingsAudioSpeechDenoiser;
using std::chrono::milliseconds;

// The accepted level runs from -60 to 0, both ends included, and the sample rate and duration must
// be positive. A value outside is dropped and the stored one stays: it is not clamped to the
// nearest limit.
TEST(AudioNoise, SettersIgnoreValuesOutOfRange)
{
    {
        using S = NoiseSuppress;
        // The rows sit on both sides of each limit: -60 and 0 are stored, -61 and 5 are not.
        CheckSetters<S>({
            STORES(S, SetLevel, GetLevel, -60, -60),
            STORES(S, SetLevel, GetLevel, 0, 0),
            IGNORES(S, SetLevel, GetLevel, 5),
            IGNORES(S, SetLevel, GetLevel, -61),
            IGNORES(S, SetLevel, GetLevel, -2147483647),
        });
    }
    using S = Denoiser;
    CheckSetters<S>({
        STORES(S, SetSampleRate, GetSampleRate, 1, 1),
        STORES(S, SetSampleRate, GetSampleRate, 16000, 16000),
        IGNORES(S, SetSampleRate, GetSampleRate, 0),
        IGNORES(S, SetSampleRate, GetSampleRate, -44100),
    });
    Denoiser denoiser;
    // The default is read from the object instead of being written here, so the check holds
    // whatever the default is.
    const milliseconds before = denoiser.GetDuration();
    for (const milliseconds ignored : {milliseconds(0), milliseconds(-5)})
    {
        denoiser.SetDuration(ignored);
        EXPECT_EQ(denoiser.GetDuration(), before);
    }
    denoiser.SetDuration(milliseconds(1));
    EXPECT_EQ(denoiser.GetDuration(), milliseconds(1));
    // A cut to 32 bits would leave 5000000000 - 4294967296 = 705032704, which is positive and
    // would pass the range check unnoticed.
    denoiser.SetDuration(milliseconds(5000000000LL)); // the field holds 64 bits
    EXPECT_EQ(denoiser.GetDuration(), milliseconds(5000000000LL));
}

Fields FieldsOf(const NoiseSuppress& s)
{
    return {{"level", s.GetLevel()}};
}

// The path goes in by its length, so that it can be compared as a number beside the others:
// "/m.onnx" counts 7.
Fields FieldsOf(const Denoiser& s)
{
    return {{"rate", s.GetSampleRate()},
            {"duration", static_cast<double>(s.GetDuration().count())},
            {"type", s.GetModel().executorType},
            {"pathSize", static_cast<double>(s.GetModel().path.size())}};
}

TEST(AudioNoise, DeserializeIgnoresValuesOutOfRange)
{
    // A number out of range is skipped quietly, but text that is no int makes the read fail. The
    // fraction of -7.9 is dropped, giving -7. -4294967297 has to fail, since wrapped to 32 bits it
    // would be -1, a valid level.
    CheckReads<NoiseSuppress>(
        {
            {"", {}},
            {"level=-60", {{"level", -60}}},
            {"level=0", {{"level", 0}}},
            {"level=3", {}},
            {"level=-61", {}, Fails::No, "", "level=-10"},
            {"level=-7.9", {{"level", -7}}},
            {"level=quiet", {}, Fails::InvalidArgument},
            {"level=-4294967297", {}, Fails::OutOfRange},
        },
        FieldsOf);
    // Keys are applied in the order of the option table, not of the string, and a failed read
    // keeps what was applied before the failure. So "nnm_type=x:nnm_file=/m" still stores the
    // path, because nnm_file comes before nnm_type in the table.
    CheckReads<Denoiser>(
        {
            {"", {}},
            {"nnm_type=2:nnm_file=/m.onnx:duration=20:sample_rate=16000",
             {{"rate", 16000}, {"duration", 20}, {"type", 2}, {"pathSize", 7}}},
            {"sample_rate=0:duration=-5", {}},
            {"duration=2147483647", {{"duration", 2147483647}}},
            // A 32-bit count of milliseconds, whatever the field could hold.
            {"duration=3000000000", {}, Fails::OutOfRange},
            {"sample_rate=8000:duration=long", {{"rate", 8000}}, Fails::InvalidArgument},
            {"nnm_type=7", {{"type", 7}}}, // unchecked
            {"nnm_type=x:nnm_file=/m", {{"pathSize", 2}}, Fails::InvalidArgument},
        },
        FieldsOf);
}

TEST(AudioSpeechDenoiser, AModelFileAlwaysReplacesModelData)
{
    Denoiser denoiser;
    NeuralNetworkModelInfo model;
    // The length is needed because the data starts with a zero byte. Without it the string would
    // end there and be empty, and the later check that the data is gone would prove nothing.
    model.binaryData = std::string("\x00\x01model", 7);
    model.executorType = NeuralNetworkModelInfo::GPU;
    denoiser.SetModel(model);
    EXPECT_EQ(denoiser.GetModel(), model);
    // The quotes keep the ':' after the drive letter from ending the value, and they do not become
    // part of the path. Reading the file drops the data but leaves the executor type.
    denoiser.Deserialize("nnm_file=\"C:/models/speech denoise.onnx\"");
    EXPECT_EQ(denoiser.GetModel().path, "C:/models/speech denoise.onnx");
    EXPECT_TRUE(denoiser.GetModel().binaryData.empty());
    EXPECT_EQ(denoiser.GetModel().executorType, NeuralNetworkModelInfo::GPU);
    // Written back quoted, since the path holds ':'.
    EXPECT_EQ(WriteOptions(denoiser), "nnm_file=\"C:/models/speech denoise.onnx\":nnm_type=1");

    // A model held in memory has no option string.
    denoiser.SetModel(model);
    // Writing fails here instead of leaving the data out, which would give a string that reads
    // back as a different model.
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { WriteOptions(denoiser); },
        "Can't write a model held in memory: the option string names a model file"));
    // Nor has a duration beyond 32 bits of milliseconds; the longest one that fits is written.
    Denoiser longChunks;
    longChunks.SetDuration(milliseconds(2147483647));
    EXPECT_EQ(WriteOptions(longChunks), "duration=2147483647");
    longChunks.SetDuration(milliseconds(2147483648LL));
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { WriteOptions(longChunks); },
        "Can't write a duration of 2147483648 ms: the option string holds 32 bits"));
    // 3000000000 would fit an unsigned 32-bit count, so this shows that the limit is the signed
    // one, the same as when reading.
    longChunks.SetDuration(milliseconds(3000000000LL));
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { WriteOptions(longChunks); },
        "Can't write a duration of 3000000000 ms: the option string holds 32 bits"));
}

// A host's list of executors is the model reference's own: every code it names, by that name, and
// no other.
TEST(AudioSpeechDenoiser, ExecutorCodesAreDescribedByTheModelsNames)
{
    const NodeDescription node = DescribeNode(Denoiser::CLASS_ID);
    const auto key = std::find_if(node.keys.begin(), node.keys.end(),
                                  [](const KeyDescription& k) { return k.key == "nnm_type"; });
    // This must stop the test, as the lines below dereference the iterator.
    ASSERT_NE(key, node.keys.end());
    std::size_t named = 0;
    // The range goes one below zero to meet a code without a name. An empty name means that the
    // code is no executor, and then the key must not offer it.
    for (int code = -1; code <= 3; ++code)
    {
        SCOPED_TRACE(code);
        const std::string name = NeuralNetworkModelInfo::ExecutorTypeToString(
            static_cast<NeuralNetworkModelInfo::ExecutorType>(code));
        const auto choice = std::find_if(key->choices.begin(), key->choices.end(),
                                         [code](const EnumValue& c) { return c.code == code; });
        if (name.empty())
        {
            EXPECT_EQ(choice, key->choices.end());
            continue;
        }
        ASSERT_NE(choice, key->choices.end());
        EXPECT_EQ(choice->name, name);
        ++named;
    }
    // This catches what the loop can't see: a choice listed twice, or one whose code lies outside
    // -1 to 3, makes the list longer than the count. A new executor code above 3 needs a wider
    // loop.
    EXPECT_EQ(named, key->choices.size());
}

TEST(AudioNoise, ComparisonClonesAndEmptiness)
{
    NoiseSuppress a;
    NoiseSuppress b;
    EXPECT_TRUE(a.IsEqualTo(b));
    b.SetLevel(-59);
    EXPECT_FALSE(a.IsEqualTo(b));
    // The caller owns what Clone returns, hence the unique_ptr.
    EXPECT_TRUE(std::unique_ptr<Settings>(b.Clone())->IsEqualTo(b));

    Denoiser c;
    c.Deserialize("sample_rate=16000:duration=20:nnm_file=/m.onnx:nnm_type=1");
    NeuralNetworkModelInfo data;
    data.binaryData = "bytes";
    // Each change alters one field from the values read into c, so a field left out of the
    // comparison fails under its own index.
    const std::vector<std::function<void(Denoiser&)>> changes{
        [](Denoiser& d) { d.SetSampleRate(16001); },
        [](Denoiser& d) { d.SetDuration(milliseconds(21)); },
        [](Denoiser& d) { d.Deserialize("nnm_file=/n.onnx"); },
        [](Denoiser& d) { d.Deserialize("nnm_type=2"); },
        [data](Denoiser& d)
        {
            // The model is copied and set again with its path kept, so that only the data differs
            // from c.
            NeuralNetworkModelInfo model = d.GetModel();
            model.binaryData = data.binaryData;
            d.SetModel(model);
        },
    };
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        SCOPED_TRACE("change " + std::to_string(i));
        Denoiser d(c);
        EXPECT_TRUE(d.IsEqualTo(c));
        changes[i](d);
        EXPECT_FALSE(d.IsEqualTo(c));
        EXPECT_FALSE(c.IsEqualTo(d));
        // A clone copies the model's path and data.
        const std::unique_ptr<Settings> clone(d.Clone());
        EXPECT_TRUE(clone->IsEqualTo(d));
        // The models are also compared directly, so the check on the clone doesn't rest on the
        // settings' own comparison alone.
        EXPECT_EQ(dynamic_cast<const Denoiser&>(*clone).GetModel(), d.GetModel());
    }
    // Comparing with another settings class throws; it doesn't return false.
    EXPECT_THROW(a.IsEqualTo(c), std::bad_cast);
    EXPECT_THROW(c.IsEqualTo(a), std::bad_cast);
    // Even an object with nothing but defaults counts as not empty.
    EXPECT_FALSE(a.IsEmpty());
    EXPECT_FALSE(c.IsEmpty());
}

TEST(AudioNoise, KeyConstantsAreTheKeysOfTheTables)
{
    EXPECT_EQ(NoiseSuppress::s_params, std::vector<std::string>{"level"});
    EXPECT_EQ(NoiseSuppress::s_params, NoiseSuppress::Options().Keys());
    // The literal list pins names and order, and the order matters because it decides which values
    // survive a failed read. Comparing only with the table would let both change together.
    EXPECT_EQ(Denoiser::s_params,
              (std::vector<std::string>{"sample_rate", "duration", "nnm_file", "nnm_type"}));
    EXPECT_EQ(Denoiser::s_params, Denoiser::Options().Keys());
    EXPECT_EQ(Denoiser::CLASS_ID, "SpeechDenoiser");
}

TEST(AudioGenerator, SinusoidUsesTheConstantsAsGiven)
{
    struct Case
    {
        int n;
        double expected;
    };
    // The factor 0.0009765625 is exactly 1/1024, so 512 gives half of 3.14 with no rounding and
    // exact comparison is possible. The largest int shows that the product is formed in floating
    // point, where it can't overflow as an int.
    for (const Case& c : std::vector<Case>{
             {0, 0.0},
             {512, std::sin(512 * 3.14 * 0.0009765625)},
             {1024, std::sin(3.14)}, // not 0: the constant is 3.14, not pi
             {-512, -std::sin(1.57)},
             {2147483647, std::sin(2147483647 * 3.14 * 0.0009765625)},
         })
    {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(SettingsAudioGenerator::Sinusoid(c.n), c.expected);
    }
    // The sine of 1.57 is about 0.9999997. With a full pi the result would round to 1.0 and this
    // would fail.
    EXPECT_LT(SettingsAudioGenerator::Sinusoid(512), 1.0);
    EXPECT_GT(SettingsAudioGenerator::Sinusoid(512), 0.9999);
    EXPECT_DOUBLE_EQ(SettingsAudioGenerator::Sinusoid(512), std::sin(1.57));
    EXPECT_GT(SettingsAudioGenerator::Sinusoid(1024), 0.0);
    // Checked when compiling; the call inside noexcept is never run.
    static_assert(noexcept(SettingsAudioGenerator::Sinusoid(1)));
}

TEST(AudioNoise, IdentifierOnlyNodesAreListedButCannotBeCreated)
{
    // The ids are held by reference, and the expected text is spelled out since an id need not be
    // the class name: the three effects drop the "Settings" prefix, while the generator and
    // histogram keep it.
    const struct
    {
        const std::string& id;
        const char* expected;
        const char* className;
    } nodes[] = {
        {SettingsAudioGenerator::CLASS_ID, "SettingsAudioGenerator", "SettingsAudioGenerator"},
        {SettingsAudioHistogram::CLASS_ID, "SettingsAudioHistogram", "SettingsAudioHistogram"},
        {SettingsEffectAudioCrossfade::CLASS_ID, "EffectAudioCrossfade",
         "SettingsEffectAudioCrossfade"},
        {SettingsEffectAudioMixer::CLASS_ID, "EffectAudioMixer", "SettingsEffectAudioMixer"},
        {SettingsEffectAudioVolumeEnvelope::CLASS_ID, "EffectAudioVolumeEnvelope",
         "SettingsEffectAudioVolumeEnvelope"},
    };
    for (const auto& node : nodes)
    {
        SCOPED_TRACE(node.expected);
        EXPECT_EQ(node.id, node.expected);
        const Registry::Entry* entry = Registry::Find(node.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->IdentifierOnly());
        EXPECT_STREQ(entry->className, node.className);
        // Being listed is no promise of an object: Create answers null for these nodes, so a
        // caller that goes from Find to Create has to check for it.
        EXPECT_EQ(Registry::Create(node.id), nullptr);
    }
}

} // namespace
