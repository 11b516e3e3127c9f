// Noise and denoise settings: the film-noise level limit, the noise generator, the three
// denoisers' emptiness and tolerances, and the grain remover's per-plane modes.

#include "ReadCheck.h"
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsDeinterlace.h>
#include <Proc/Settings/SettingsEffectAddNoize.h>
#include <Proc/Settings/SettingsEffectDenoiseChromaLuma.h>
#include <Proc/Settings/SettingsEffectDenoiseDCT.h>
#include <Proc/Settings/SettingsEffectDenoiseOvercompleteWavelet.h>
#include <Proc/Settings/SettingsEffectNoiseVideo.h>
#include <Proc/Settings/SettingsEffectRemoveGrain.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::CheckReads;
using Korvel::Test::Fails;
using Korvel::Test::Fields;
using Korvel::Test::ThrowsWith;

TEST(NoiseFamily, IdentifiersAndWhichReadOptionStrings)
{
    struct Case
    {
        // A captureless lambda per row builds the concrete class; the caller owns the returned
        // object and puts it in a unique_ptr at once.
        std::function<Settings*()> make;
        const char* id;
        bool readsOptions;
    };
    const std::vector<Case> cases = {
        {[] { return new SettingsEffectAddNoize; }, "$$EffectAddNoize$$", true},
        {[] { return new SettingsEffectNoiseVideo; }, "EFFECT_NOISE_VIDEO", false},
        {[] { return new SettingsEffectDenoiseChromaLuma; }, "EFFECT_DENOISE_CHROMA_LUMA", false},
        {[] { return new SettingsEffectDenoiseDCT; }, "EFFECT_DENOISE_DCT", false},
        {[] { return new SettingsEffectDenoiseOvercompleteWavelet; },
         "EFFECT_DENOISE_OVERCOMPLETE_WAVELET", false},
        {[] { return new SettingsEffectRemoveGrain; }, "EffectRemoveGrain", true},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<Settings> settings(c.make());
        SCOPED_TRACE(c.id);
        EXPECT_EQ(settings->GetClassId(), c.id);
        EXPECT_NE(Registry::Create(c.id), nullptr);
        // Clone also hands over a raw owning pointer, so the temporary unique_ptr frees the copy
        // at the end of the statement.
        EXPECT_EQ(std::unique_ptr<Settings>(settings->Clone())->GetClassId(), c.id);
        if (!c.readsOptions)
        {
            // The string is empty, so the exception comes from the class not supporting option
            // strings at all and not from a bad key. The message must end with the class's own
            // identifier.
            EXPECT_TRUE(ThrowsWith<SettingsException>(
                [&] { settings->Deserialize(""); },
                std::string("Not implemented fill from string for settings CLASS_ID=") + c.id));
        }
    }
    // Deinterlace is checked outside the table because its registry entry is marked as identifier
    // only.
    EXPECT_EQ(SettingsDeinterlace::CLASS_ID, "EFFECT_DEINTERLACE");
    const Registry::Entry* deinterlace = Registry::Find("EFFECT_DEINTERLACE");
    // ASSERT ends the test here on a null pointer, since the next line dereferences it.
    ASSERT_NE(deinterlace, nullptr);
    EXPECT_TRUE(deinterlace->IdentifierOnly());
}

TEST(EffectAddNoize, LevelIsAlwaysLimited)
{
    struct Case
    {
        double level;
        double stored;
    };
    // Levels are held within 0 to 1, with both bounds allowed. Not-a-number needs its own row:
    // every ordered comparison with it is false, so a simple pair of limit checks could let it
    // through. It must be stored as 0.
    for (const Case& c : std::vector<Case>{{1.5, 1.0},
                                           {-0.2, 0.0},
                                           {0.25, 0.25},
                                           {1.0, 1.0},
                                           {std::numeric_limits<double>::quiet_NaN(), 0.0},
                                           {-std::numeric_limits<double>::infinity(), 0.0}})
    {
        SCOPED_TRACE(c.level);
        SettingsEffectAddNoize noise;
        noise.SetLevel(c.level);
        EXPECT_EQ(noise.GetLevel(), c.stored);
    }
    // Reading a string applies the same limit as SetLevel, so level=2 ends as 1. The type has no
    // such range: -3 is kept, and 7.9 loses its fraction. In the last row the level is stored
    // before the type fails, so it keeps 0.5.
    CheckReads<SettingsEffectAddNoize>(
        {
            {"level=2", {{"level", 1.0}}},
            {"level=-1:type=7", {{"level", 0.0}, {"type", 7}}},
            {"type=-3", {{"type", -3}}},
            {"type=7.9", {{"type", 7}}},
            {"level=0.5:type=many", {{"level", 0.5}}, Fails::InvalidArgument},
        },
        +[](const SettingsEffectAddNoize& s) {
            return Fields{{"level", s.GetLevel()}, {"type", s.GetType()}};
        });
    EXPECT_THROW(SettingsEffectAddNoize().IsEqualTo(SettingsEffectAddNoize()), std::logic_error);
    EXPECT_FALSE(SettingsEffectAddNoize().IsEmpty());
}

// Strength alone decides emptiness, whatever the method, while equality needs both strength and
// method to match.
TEST(EffectNoiseVideo, EmptyAtStrengthZeroComparedWithoutTheFurtherValue)
{
    using N = SettingsEffectNoiseVideo;
    EXPECT_TRUE(N(0, N::Uniform).IsEmpty());
    EXPECT_TRUE(N(0, N::Gaussian).IsEmpty());
    EXPECT_FALSE(N(5, N::Uniform).IsEmpty());
    EXPECT_TRUE(N(5, N::Gaussian).IsEqualTo(N(5, N::Gaussian)));
    EXPECT_FALSE(N(5, N::Gaussian).IsEqualTo(N(5, N::Uniform)));
    EXPECT_FALSE(N(5, N::Gaussian).IsEqualTo(N(6, N::Gaussian)));

    N noise(5, N::Gaussian);
    EXPECT_EQ(noise.GetStrength(), 5);
    EXPECT_EQ(noise.GetMethod(), N::Gaussian);
    EXPECT_EQ(noise.GetFurther(), 0);
    noise.SetFurther(9);
    // The further value is 9 on one side and 0 on the other, yet the objects are equal. Equality
    // therefore cannot show that a clone is complete, so the copied value is read directly below.
    EXPECT_TRUE(noise.IsEqualTo(N(5, N::Gaussian)));
    const std::unique_ptr<Settings> copy(noise.Clone());
    EXPECT_EQ(dynamic_cast<const N&>(*copy).GetFurther(), 9);
}

TEST(EffectDenoiseChromaLuma, EmptyBySpatialStrengthsEqualWithinTolerance)
{
    using D = SettingsEffectDenoiseChromaLuma;
    const D defaults;
    EXPECT_EQ(defaults.GetLumaSpatial(), 4.0);
    EXPECT_EQ(defaults.GetChromaSpatial(), 3.0);
    EXPECT_EQ(defaults.GetLumaTemporal(), 6.0);
    EXPECT_EQ(defaults.GetChromaTemporal(), 4.5);
    EXPECT_FALSE(defaults.IsEmpty());

    D spatialOff;
    spatialOff.SetLumaSpatial(0.0);
    // One spatial strength at zero is not enough, because the chroma one is still 3.0; both must
    // be zero.
    EXPECT_FALSE(spatialOff.IsEmpty());
    spatialOff.SetChromaSpatial(0.0);
    EXPECT_TRUE(spatialOff.IsEmpty()); // the temporal strengths play no part

    // Each function moves one strength away from its default by delta and leaves the other three,
    // so a strength left out of the comparison would show up under its own index.
    const std::vector<std::function<void(D&, double)>> strengths = {
        [](D& d, double delta) { d.SetLumaSpatial(4.0 + delta); },
        [](D& d, double delta) { d.SetChromaSpatial(3.0 + delta); },
        [](D& d, double delta) { d.SetLumaTemporal(6.0 + delta); },
        [](D& d, double delta) { d.SetChromaTemporal(4.5 + delta); },
    };
    for (std::size_t i = 0; i < strengths.size(); ++i)
    {
        SCOPED_TRACE(i);
        D close;
        // The offsets lie on either side of the 0.00001 tolerance, ten times below and ten times
        // above. They also have opposite signs, so a comparison that forgets the absolute value
        // would fail.
        strengths[i](close, 0.000001);
        EXPECT_TRUE(defaults.IsEqualTo(close));
        D apart;
        strengths[i](apart, -0.0001);
        EXPECT_FALSE(defaults.IsEqualTo(apart));
    }
    // The tolerance itself is already apart: 0 and 0.00001 differ by exactly 0.00001.
    D zero;
    zero.SetLumaSpatial(0.0);
    D edge;
    edge.SetLumaSpatial(0.00001);
    EXPECT_FALSE(zero.IsEqualTo(edge));
    edge.SetLumaSpatial(0.0000099);
    EXPECT_TRUE(zero.IsEqualTo(edge));
}

TEST(EffectDenoiseDCT, EmptyWithoutSigmaOrBlockExponent)
{
    SettingsEffectDenoiseDCT dct;
    EXPECT_EQ(dct.GetSigma(), 0.0);
    EXPECT_EQ(dct.GetOverlap(), 7);
    EXPECT_EQ(dct.GetBlockSizeExponent(), 3);
    // The default exponent of 3 does not help while sigma is 0. Either one at zero makes the
    // settings empty, as the second half shows with sigma 5 and exponent 0.
    EXPECT_TRUE(dct.IsEmpty());
    dct.SetSigma(5.0);
    EXPECT_FALSE(dct.IsEmpty());
    dct.SetBlockSizeExponent(0);
    EXPECT_TRUE(dct.IsEmpty());

    using D = SettingsEffectDenoiseDCT;
    const std::vector<std::function<void(D&)>> changes = {
        [](D& d) { d.SetSigma(1.0); },
        [](D& d) { d.SetOverlap(1); },
        [](D& d) { d.SetBlockSizeExponent(4); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        // Starting again from the defaults makes each of sigma, overlap and block exponent the
        // sole difference. Overlap matters for equality although it plays no part in the emptiness
        // checks above.
        D changed;
        changes[i](changed);
        EXPECT_FALSE(D().IsEqualTo(changed)) << i;
    }
    EXPECT_TRUE(D().IsEqualTo(D()));
}

// Unlike the DCT settings, a single nonzero value is enough here: depth 2 with both strengths at
// zero already counts as not empty.
TEST(EffectDenoiseOvercompleteWavelet, EmptyOnlyWhenAllThreeAreZero)
{
    using W = SettingsEffectDenoiseOvercompleteWavelet;
    EXPECT_TRUE(W().IsEmpty());
    const std::vector<std::function<void(W&)>> changes = {
        [](W& w) { w.SetDepth(2); },
        [](W& w) { w.SetLumaStrength(0.5); },
        [](W& w) { w.SetChromaStrength(0.5); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        SCOPED_TRACE(i);
        W changed;
        changes[i](changed);
        EXPECT_FALSE(changed.IsEmpty());
        EXPECT_FALSE(W().IsEqualTo(changed));
        // The temporary unique_ptr lives until the end of the full expression, so the reference
        // passed to IsEqualTo stays valid during the call.
        EXPECT_TRUE(changed.IsEqualTo(*std::unique_ptr<Settings>(changed.Clone())));
    }
}

TEST(EffectRemoveGrain, ModesAreCheckedBeforePlanes)
{
    SettingsEffectRemoveGrain grain;
    EXPECT_TRUE(grain.IsEmpty());
    // 24 is the highest mode accepted and 3, used below, the last plane; the table then tries the
    // first values outside both ranges.
    grain.SetMode(0, 24);
    EXPECT_EQ(grain.GetMode(0), 24);
    EXPECT_FALSE(grain.IsEmpty());
    grain.SetMode(3, 5);
    EXPECT_EQ(grain.GetMode(3), 5);

    struct Case
    {
        int plane;
        int mode;
        const char* message;
    };
    // The last row breaks both rules at once. It must report the mode, which fixes the order of
    // the two checks.
    for (const Case& c : std::vector<Case>{{0, 25, "Invalid mode value"},
                                           {0, -1, "Invalid mode value"},
                                           {4, 1, "Invalid plane index!"},
                                           {-1, 1, "Invalid plane index!"},
                                           {4, 30, "Invalid mode value"}})
    {
        SCOPED_TRACE(testing::Message() << c.plane << " " << c.mode);
        EXPECT_TRUE(
            ThrowsWith<EffectException>([&] { grain.SetMode(c.plane, c.mode); }, c.message));
        // A refused call must not disturb modes already set, so both planes are read again after
        // every failure.
        EXPECT_EQ(grain.GetMode(0), 24);
        EXPECT_EQ(grain.GetMode(3), 5);
    }
    EXPECT_TRUE(ThrowsWith<EffectException>([&] { grain.GetMode(-1); }, "Invalid plane index!"));
    EXPECT_TRUE(ThrowsWith<EffectException>([&] { grain.GetMode(4); }, "Invalid plane index!"));
}

// Reads the four planes under the same key names the option string uses, so CheckReads can match
// them with the expected fields.
Fields GrainFields(const SettingsEffectRemoveGrain& s)
{
    return {{"m0", s.GetMode(0)}, {"m1", s.GetMode(1)}, {"m2", s.GetMode(2)}, {"m3", s.GetMode(3)}};
}

TEST(EffectRemoveGrain, ReadsOneModePerPlaneInOrder)
{
    // Keys may stand in any order in the string, as the second row shows. When m1 is refused, m0
    // keeps its new mode but m2=6 is not applied. Text that is not a number raises a different
    // exception from a mode out of range.
    CheckReads<SettingsEffectRemoveGrain>(
        {
            {"m2=17", {{"m2", 17}}},
            {"m3=1:m0=2:m1=3", {{"m0", 2}, {"m1", 3}, {"m3", 1}}},
            // Planes before the failing key keep their new modes.
            {"m0=4:m1=25:m2=6", {{"m0", 4}}, Fails::Effect, "Invalid mode value"},
            {"m0=1:m1=-1", {{"m0", 1}}, Fails::Effect, "Invalid mode value"},
            {"m1=x", {}, Fails::InvalidArgument},
        },
        &GrainFields);

    SettingsEffectRemoveGrain a;
    a.Deserialize("m2=17");
    SettingsEffectRemoveGrain b;
    EXPECT_FALSE(a.IsEqualTo(b));
    // One object is filled from a string and the other through the setter; both routes must lead
    // to equal settings.
    b.SetMode(2, 17);
    EXPECT_TRUE(a.IsEqualTo(b));
}

} // namespace
