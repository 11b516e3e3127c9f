// Motion and tracking effects: the camera shake and its fractal noise, the aim over a tracking
// result, human matting, and the stabilizer and deshake comparisons.

#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsEffectAim.h>
#include <Proc/Settings/SettingsEffectCameraShake.h>
#include <Proc/Settings/SettingsEffectDeshake.h>
#include <Proc/Settings/SettingsEffectHumanMatting.h>
#include <Proc/Settings/SettingsEffectStabilizer.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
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
using Korvel::Test::ThrowsLogic;
using Korvel::Test::ThrowsWith;
using Shake = SettingsEffectCameraShake;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// This power of two makes the quotients in V exact: r stays below 2^31, so r / 2^30 and 1 minus it
// both fit a double without rounding. That is why the lattice tests can compare with EXPECT_EQ.
constexpr double k2to30 = 1073741824.0;

// Lattice values worked out by hand from the generators: r = ((h*A*h + B)*h + C) mod 2^32,
// low 31 bits, with h = (k << 13) ^ k; v = 1 - r / 2^30.
double V(uint32_t r)
{
    // Here r is the masked 31-bit result, not the whole 32-bit word. At r = 0 the value is 1, and
    // at r = 2^31 - 1 it is -1 + 2^-30, so -1 is never reached.
    return 1.0 - r / k2to30;
}
// Shift x: k = 0 gives h = 0 and r = C; k = 1 gives h = 8193.
const double kX0 = V(1376312627);
// For k = 1, h = 8192 ^ 1 = 8193, and r / 2^30 is about 1.22637, which makes this value about
// -0.22637.
const double kX1 = V(1316808075);
const double kX2 = V(758455957);
// Lattice point -1 is k = 0xffffffff: k << 13 is 0xffffe000, and the exclusive or with k leaves h
// = 0x1fff = 8191.
const double kXMinus1 = V(107238619);

bool Same(double a, double b)
{
    // Two not-a-numbers match whatever their sign or payload bits. Everything else must match bit
    // for bit, so 0.0 and -0.0 count as different, which a plain == would miss.
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// The noise exactly as its formula reads, one step per octave, nothing skipped; positions beyond
// the 32-bit range taken modulo 2^32, as the library defines them.
double ReferenceNoise(const Shake::NoiseGenerator& g, double x, int octaves, double persistence)
{
    // This return comes before any arithmetic, so even a not-a-number position gives 0 when there
    // are no octaves.
    if (octaves < 1)
        return 0;
    double total = 0;
    double amplitude = 1;
    for (int i = 0; i < octaves; ++i)
    {
        // trunc rounds toward zero, so a negative x keeps a negative fraction: -0.5 gives whole =
        // -0 and f = -0.5, where floor would give -1 and 0.5.
        const double whole = std::trunc(x);
        uint32_t n = 0;
        // Converting an infinity or a not-a-number to an integer is undefined, so n stays 0 for
        // those. For finite values fmod first brings the number within int64_t, and the unsigned
        // cast then wraps it: -1 becomes 0xffffffff.
        if (std::isfinite(whole))
            n = static_cast<uint32_t>(static_cast<int64_t>(std::fmod(whole, 4294967296.0)));
        // For an infinite x this is infinity minus infinity, a not-a-number that carries through s
        // into the total and stays there for the remaining octaves.
        const double f = x - whole;
        const double v0 = Shake::LatticeNoise(g, n);
        // The unsigned addition wraps, so the neighbour of 0xffffffff is lattice point 0.
        const double v1 = Shake::LatticeNoise(g, n + 1);
        const double s = f * f * f * (f * (6 * f - 15) + 10);
        // Keep the order of these operations: the results are compared bit for bit with the
        // library's, and regrouping the terms could change the rounding.
        total += (v0 + (v1 - v0) * s) * amplitude;
        x *= 2;
        amplitude *= persistence;
    }
    // The sum is halved once, after the last octave, which is why the hand-worked expectations
    // below divide by 2.
    return total * 0.5;
}

TEST(CameraShakeNoise, LatticeValuesAreTheHandWorkedOnes)
{
    // A rough decimal check of V itself: 1376312627 / 2^30 is about 1.28179. Without it, a mistake
    // in V could only show up through the library comparisons below.
    EXPECT_NEAR(kX0, -0.28179, 1e-5);
    EXPECT_EQ(Shake::LatticeNoise(Shake::SHIFT_X_NOISE, 0), kX0);
    EXPECT_EQ(Shake::LatticeNoise(Shake::SHIFT_X_NOISE, 1), kX1);
    EXPECT_EQ(Shake::LatticeNoise(Shake::SHIFT_X_NOISE, 2), kX2);
    EXPECT_EQ(Shake::LatticeNoise(Shake::SHIFT_X_NOISE, uint32_t(-1)), kXMinus1);
    // At k = 0 only the constant C is left, so these first values show that the generators differ
    // in C; the values at k = 1 also bring in the other constants.
    EXPECT_EQ(Shake::LatticeNoise(Shake::SHIFT_Y_NOISE, 0), V(1376312629));
    EXPECT_EQ(Shake::LatticeNoise(Shake::SHIFT_Y_NOISE, 1), V(1719559573));
    EXPECT_EQ(Shake::LatticeNoise(Shake::ROTATION_NOISE, 0), V(1376312657));
    EXPECT_EQ(Shake::LatticeNoise(Shake::ROTATION_NOISE, 1), V(377677261));
    // Values lie in (-1, 1].
    for (uint32_t k : {0u, 1u, 77u, 65535u, 0x7fffffffu, 0x80000000u, 0xffffffffu})
    {
        const double v = Shake::LatticeNoise(Shake::ROTATION_NOISE, k);
        // The lower bound is strict and the upper one is not, because r can be 0 but cannot reach
        // 2^31.
        EXPECT_GT(v, -1.0);
        EXPECT_LE(v, 1.0);
    }
}

// The expected values combine the lattice constants directly instead of calling ReferenceNoise, so
// they check the interpolation, the octave sum and the final halving independently of that helper.
TEST(CameraShakeNoise, OneAndTwoOctavesByHand)
{
    const Shake shake;
    struct Case
    {
        double x;
        int octaves;
        double persistence;
        double expected;
    };
    // s = f^3 (f (6f - 15) + 10): 0.5 at f = 0.5, -2.375 at f = -0.5 (n = 0 for x = -0.5).
    const std::vector<Case> cases{
        {0.0, 1, 0.5, kX0 / 2},
        {2.0, 1, 0.5, kX2 / 2},
        {-1.0, 1, 0.5, kXMinus1 / 2},
        {0.5, 1, 0.5, (kX0 + kX1) / 4},
        {-0.5, 1, 0.5, (kX0 + (kX1 - kX0) * -2.375) / 2},
        // Second octave at x = 1 with amplitude 0.5.
        {0.5, 2, 0.5, ((kX0 + kX1) / 2 + kX1 * 0.5) / 2},
        {0.5, 2, -2.0, ((kX0 + kX1) / 2 + kX1 * -2.0) / 2},
        // Fewer than one octave.
        {0.3, 0, 0.5, 0.0},
        {123.0, -5, 2.0, 0.0},
        {kNaN, 0, kNaN, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.x << " " << c.octaves << " " << c.persistence);
        // EXPECT_DOUBLE_EQ permits a few units in the last place, since the expected expressions
        // group their terms differently from the octave loop.
        EXPECT_DOUBLE_EQ(shake.GetNoizeX(c.x, c.octaves, c.persistence), c.expected);
    }
    // Each axis has its own generator.
    const double x = shake.GetNoizeX(0.25, 3, 0.5);
    const double y = shake.GetNoizeY(0.25, 3, 0.5);
    const double r = shake.GetNoizeR(0.25, 3, 0.5);
    EXPECT_NE(x, y);
    EXPECT_NE(y, r);
    EXPECT_NE(x, r);
    // The cases above tie GetNoizeX to its generator through the kX values. These two lines do the
    // same for the other axes, so swapped generators would fail here even though the three results
    // still differ.
    EXPECT_EQ(y, Shake::FractalNoise(Shake::SHIFT_Y_NOISE, 0.25, 3, 0.5));
    EXPECT_EQ(r, Shake::FractalNoise(Shake::ROTATION_NOISE, 0.25, 3, 0.5));
}

TEST(CameraShakeNoise, LatticeArithmeticWrapsAt32Bits)
{
    const Shake shake;
    // These are the two sides of the signed 32-bit boundary: 0x7fffffff is 2^31 - 1, and
    // 0x80000000 is the bit pattern of -2^31.
    const double vMax = Shake::LatticeNoise(Shake::SHIFT_X_NOISE, 0x7fffffffu);
    const double vMin = Shake::LatticeNoise(Shake::SHIFT_X_NOISE, 0x80000000u);
    struct Case
    {
        double x;
        double expected;
    };
    // In the first case f = 0.5 gives s = 0.5, so the octave is (vMax + vMin) / 2 and halving
    // makes it a quarter of the sum. The whole-number positions have f = 0 and leave just one
    // lattice value over 2. Both 2^32 + 1 and -(2^32 - 1) reduce to lattice point 1.
    const std::vector<Case> cases{
        // n = 2^31 - 1: its neighbour n + 1 wraps to -2^31.
        {2147483647.5, (vMax + vMin) / 4},
        {-2147483648.0, vMin / 2},
        // Beyond the 32-bit range the lattice point is taken modulo 2^32.
        {4294967297.0, kX1 / 2},
        {-4294967295.0, kX1 / 2},
        {3e9, Shake::LatticeNoise(Shake::SHIFT_X_NOISE, 3000000000u) / 2},
        {-3e9, Shake::LatticeNoise(Shake::SHIFT_X_NOISE, uint32_t(-3000000000LL)) / 2},
        {1e300, Shake::LatticeNoise(Shake::SHIFT_X_NOISE, 0) / 2}, // a multiple of 2^32
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(shake.GetNoizeX(c.x, 1, 0.5), c.expected);
    }
    // A position that is not finite has no fraction: not-a-number.
    EXPECT_TRUE(std::isnan(shake.GetNoizeX(kInf, 1, 0.5)));
    EXPECT_TRUE(std::isnan(shake.GetNoizeX(-kInf, 3, 0.5)));
    EXPECT_TRUE(std::isnan(shake.GetNoizeX(kNaN, 1, 0.5)));
}

// Every combination is run through the plain loop and through FractalNoise, which must agree bit
// for bit. A shortcut that loses the sign of a zero, or stops before a later octave turns the sum
// into not-a-number, fails here.
TEST(CameraShakeNoise, StoppingEarlyGivesWhatEveryOctaveWouldGive)
{
    // Against the formula run through every octave, up to past the point where doubling makes
    // x infinite (about 1030 octaves for x near 1, 2100 for the smallest positions).
    const std::vector<double> positions{0.0,    -0.0,   0.3,  -0.7, 1.0,  12345.678,
                                        1e-300, 5e-324, -1e9, 3e9,  1e300};
    const std::vector<double> persistences{0.5, 0.0, 1.0, -1.0, 2.0, -1.5, 1e-200, kInf, kNaN};
    // The counts straddle the overflow points. The smallest position, 5e-324, is 2^-1074 and
    // becomes infinite after 1074 + 1024 = 2098 doublings, so 2200 octaves go past it while 1100
    // do not.
    for (const int octaves : {1, 2, 3, 17, 64, 1030, 1100, 2200})
        for (const double x : positions)
            for (const double p : persistences)
            {
                SCOPED_TRACE(::testing::Message() << x << " " << octaves << " " << p);
                EXPECT_TRUE(Same(Shake::FractalNoise(Shake::SHIFT_X_NOISE, x, octaves, p),
                                 ReferenceNoise(Shake::SHIFT_X_NOISE, x, octaves, p)));
            }
}

// With INT_MAX octaves a loop that ran them all would take over two billion steps per call, so
// these calls depend on the library detecting when the result is settled.
TEST(CameraShakeNoise, HugeOctaveCountsEndAsSoonAsNothingChanges)
{
    const Shake shake;
    // Doubling overflows x, after which the sum is not-a-number for good.
    EXPECT_TRUE(std::isnan(shake.GetNoizeX(0.3, INT_MAX, 0.5)));
    EXPECT_TRUE(std::isnan(shake.GetNoizeY(5e-324, INT_MAX, 1.0)));
    EXPECT_TRUE(std::isnan(shake.GetNoizeR(-7.25, INT_MAX, 2.0)));
    // At position 0 x stays 0: the amplitude decides.
    const double decayed = ReferenceNoise(Shake::SHIFT_X_NOISE, 0, 1200, 0.5);
    EXPECT_EQ(shake.GetNoizeX(0, INT_MAX, 0.5), decayed);
    EXPECT_EQ(shake.GetNoizeX(0, INT_MAX, 2.0), -kInf); // kX0 < 0 times ever larger amplitudes
    // The amplitude overflows with alternating sign, so infinities of both signs are added and the
    // sum becomes not-a-number.
    EXPECT_TRUE(std::isnan(shake.GetNoizeX(0, INT_MAX, -2.0)));
    EXPECT_EQ(shake.GetNoizeX(0, INT_MAX, -1.0), kX0 / 2); // kX0, 0, kX0, ... over an odd count
    // INT_MAX - 1 is even, so the alternating terms cancel in pairs. Stopping early must therefore
    // respect the parity of the octaves that remain.
    EXPECT_EQ(shake.GetNoizeX(0, INT_MAX - 1, -1.0), 0.0);
    // With persistence 1 each octave adds kX0 again, so the sum keeps changing and cannot be cut
    // short as settled: the result is 100000 * kX0 / 2.
    EXPECT_EQ(shake.GetNoizeX(0, 100000, 1.0), ReferenceNoise(Shake::SHIFT_X_NOISE, 0, 100000, 1));
}

TEST(CameraShake, StoresEverythingAndIsEmptyWithoutIntensityFrequencyOrMovement)
{
    Shake shake;
    shake.Deserialize("shiftx=0.1:shifty=-0.2:rotate=3:freq=2:persistence=0.5:intensity=0.75");
    EXPECT_EQ(shake.GetShiftX(), 0.1);
    EXPECT_EQ(shake.GetShiftY(), -0.2);
    EXPECT_EQ(shake.GetRotate(), 3);
    EXPECT_EQ(shake.GetFreq(), 2);
    EXPECT_EQ(shake.GetPersistence(), 0.5);
    EXPECT_EQ(shake.GetIntensity(), 0.75f);
    // In the string the bad intensity stands before freq, yet freq=9 is stored below: the order of
    // reading is set by the class, not by the text.
    EXPECT_THROW(shake.Deserialize("shiftx=1:intensity=strong:freq=9"), std::invalid_argument);
    // The intensity comes last: every key before it is stored.
    EXPECT_EQ(shake.GetShiftX(), 1);
    EXPECT_EQ(shake.GetFreq(), 9);
    EXPECT_EQ(shake.GetIntensity(), 0.75f);

    struct Case
    {
        double shiftX, shiftY, rotate, freq;
        float intensity;
        bool empty;
    };
    // Subnormal numbers count as zero here. 1e-310 is below the smallest normal double, about
    // 2.2e-308, while 1e-300 is above it. The intensity is a float with its own limit near
    // 1.2e-38, so 1e-40f is empty and 1e-30f is not. One nonzero shift or rotation is enough
    // movement.
    const std::vector<Case> cases{
        {0, 0, 0, 2, 0.5f, true},      {0, 0, 0.1, 2, 0.5f, false}, {0.1, 0, 0, 2, 0.5f, false},
        {0, -0.1, 0, 2, 0.5f, false},  {1, 1, 1, 0, 0.5f, true},    {1, 1, 1, 2, 0.f, true},
        {1, 1, 1, 1e-310, 0.5f, true}, {1, 1, 1, 2, 1e-40f, true},  {1e-310, 0, 0, 2, 1, true},
        {1e-300, 0, 0, 2, 1.f, false}, {1, 1, 1, 2, 1e-30f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.shiftX << " " << c.shiftY << " " << c.rotate << " "
                                          << c.freq << " " << c.intensity);
        Shake s;
        s.SetSettings(c.shiftX, c.shiftY, c.rotate, c.freq, 0.5);
        s.SetIntensity(c.intensity);
        EXPECT_EQ(s.IsEmpty(), c.empty);
    }
    EXPECT_TRUE(Shake().IsEmpty());
    // A try block is used so that the whole message, including the class identifier, can be
    // compared.
    try
    {
        shake.IsEqualTo(Shake());
        ADD_FAILURE() << "compared";
    }
    catch (const std::logic_error& e)
    {
        EXPECT_EQ(std::string(e.what()),
                  "Not implemented comparison for settings CLASS_ID=$$EffectCameraShake$$");
    }
}

TEST(Aim, TypeIsCheckedAndTheResultIsShared)
{
    SettingsEffectAim aim;
    aim.Deserialize("type=1:thickness=2.5:crossLen=12:radius=30");
    EXPECT_EQ(aim.GetType(), SettingsEffectAim::Circle);
    EXPECT_EQ(aim.GetThickness(), 2.5f);
    EXPECT_EQ(aim.GetCrossLen(), 12.f);
    EXPECT_EQ(aim.GetRadius(), 30.f);
    // The type is rejected before the radius is stored, so a failed read leaves both at their
    // earlier values. This differs from the camera shake, where keys read before the failure are
    // kept.
    for (const char* bad : {"type=2:radius=1", "type=-1:radius=1"})
    {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(
            ThrowsWith<SettingsException>([&] { aim.Deserialize(bad); }, "Invalid type value"));
        EXPECT_EQ(aim.GetType(), SettingsEffectAim::Circle);
        EXPECT_EQ(aim.GetRadius(), 30.f);
    }

    // Empty without a result or with one that has no entries.
    EXPECT_TRUE(aim.IsEmpty());
    auto result = std::make_shared<SettingsAnalyzerVideoTrackObjectBase::Result>();
    aim.SetBBoxStream(result);
    EXPECT_TRUE(aim.IsEmpty());
    // The clone is taken while the result is still empty. The entry added afterwards through the
    // original pointer can reach the clone only if both hold the same object.
    const std::unique_ptr<Settings> copy(aim.Clone());
    result->AddTrackingInfo(0, 1, {0.1, 0.1, 0.1, 0.1});
    EXPECT_FALSE(aim.IsEmpty());
    // The clone holds the same result, not a copy of it.
    const auto& cloned = dynamic_cast<const SettingsEffectAim&>(*copy);
    EXPECT_EQ(cloned.GetBBoxStream().get(), result.get());
    EXPECT_FALSE(cloned.IsEmpty());
    EXPECT_EQ(cloned.GetRadius(), 30.f);
    EXPECT_THROW(aim.IsEqualTo(cloned), std::logic_error);
}

TEST(HumanMatting, ModelKeysAndTheDownscalingSize)
{
    SettingsEffectHumanMatting matting;
    matting.SetModelBinaryData("bytes");
    matting.SetModelPath("kept.onnx"); // plain stores: both forms may be set
    EXPECT_EQ(matting.GetModelInfo().binaryData, "bytes");
    EXPECT_EQ(matting.GetModelInfo().path, "kept.onnx");

    // The quotes keep the colon after the drive letter from being taken as the separator between
    // keys. The doubled backslashes are C++ escapes, so the string holds single ones.
    matting.Deserialize(
        "nnm_file='C:\\m\\person.onnx':nnm_type=1:downscaling_frame_size=4294967808");
    EXPECT_EQ(matting.GetModelInfo().path, "C:\\m\\person.onnx");
    EXPECT_EQ(matting.GetModelInfo().binaryData, ""); // the file replaces the data
    EXPECT_EQ(matting.GetModelInfo().executorType, NeuralNetworkModelInfo::GPU);
    EXPECT_EQ(matting.GetDownscalingFrameSize(), 512u); // 2^32 + 512, low 32 bits

    matting.Deserialize("nnm_type=9");
    EXPECT_EQ(matting.GetModelInfo().executorType, 9); // unchecked
    EXPECT_THROW(matting.Deserialize("downscaling_frame_size=big"), std::invalid_argument);
    EXPECT_FALSE(matting.IsEmpty());
    // Setting the data again leaves the path in place, so the clone is compared with both forms
    // filled.
    matting.SetModelBinaryData("more");
    const std::unique_ptr<Settings> copy(matting.Clone());
    EXPECT_EQ(dynamic_cast<const SettingsEffectHumanMatting&>(*copy).GetModelInfo(),
              matting.GetModelInfo());
    EXPECT_THROW(matting.IsEqualTo(*copy), std::logic_error);
}

TEST(StabilizerAndDeshake, CompareEveryValueExactly)
{
    SettingsEffectStabilizer a;
    EXPECT_TRUE(a.IsEqualTo(SettingsEffectStabilizer()));
    // Each change touches one member, at both ends of the flag and value index ranges. The text
    // holding a single null character must differ from the empty text, which a comparison stopping
    // at the first null would miss.
    const std::vector<std::function<void(SettingsEffectStabilizer&)>> changes{
        [](SettingsEffectStabilizer& s) { s.SetFlag(0, true); },
        [](SettingsEffectStabilizer& s) { s.SetFlag(1, true); },
        [](SettingsEffectStabilizer& s) { s.SetText("transforms.trf"); },
        [](SettingsEffectStabilizer& s) { s.SetText(std::string(1, '\0')); },
        [](SettingsEffectStabilizer& s) { s.SetValue(0, 1); },
        [](SettingsEffectStabilizer& s) { s.SetValue(9, -1); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        SCOPED_TRACE(i);
        // A fresh object per change keeps the differences from adding up, so each comparison
        // depends on one member alone.
        SettingsEffectStabilizer changed;
        changes[i](changed);
        EXPECT_FALSE(changed.IsEqualTo(a));
        EXPECT_TRUE(changed != a);
        const std::unique_ptr<Settings> copy(changed.Clone());
        EXPECT_TRUE(copy->IsEqualTo(changed));
    }
    // Valid flag indexes are 0 and 1 and valid value indexes 0 to 9; the first index past each
    // range must throw for the setter and the getter alike.
    EXPECT_TRUE(ThrowsLogic([&] { a.SetFlag(2, true); }, "Stabilizer flag index out of range"));
    EXPECT_TRUE(ThrowsLogic([&] { (void)a.GetFlag(2); }, "Stabilizer flag index out of range"));
    EXPECT_TRUE(ThrowsLogic([&] { a.SetValue(10, 1); }, "Stabilizer value index out of range"));
    EXPECT_TRUE(ThrowsLogic([&] { a.GetValue(10); }, "Stabilizer value index out of range"));
    // Comparing with another settings class throws instead of returning false, so callers must
    // make sure the classes match first. The reverse direction is checked below.
    EXPECT_THROW(a.IsEqualTo(SettingsEffectDeshake()), std::bad_cast);

    SettingsEffectDeshake d;
    SettingsEffectDeshake e;
    EXPECT_TRUE(d.IsEqualTo(e));
    e.SetValue(3);
    EXPECT_FALSE(d.IsEqualTo(e));
    // The value goes back to its default so that the flag alone makes the next comparison fail.
    e.SetValue(0);
    e.SetFlag(true);
    EXPECT_FALSE(d.IsEqualTo(e));
    EXPECT_TRUE(std::unique_ptr<Settings>(e.Clone())->IsEqualTo(e));
    EXPECT_THROW(d.IsEqualTo(a), std::bad_cast);
    // No option string.
    EXPECT_THROW(d.Deserialize("x=1"), SettingsException);
    // Even an empty string is refused, so the exception does not depend on an unknown key.
    EXPECT_THROW(a.Deserialize(""), SettingsException);
}

} // namespace
