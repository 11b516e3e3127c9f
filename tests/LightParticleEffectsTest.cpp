// Light and particle effect settings: the flying objects' clamps, angle reduction, random
// parameter table and motion (against values worked out by hand from the table entries it
// uses), its use from many threads without allocation; the vignette, lens flare, light leaks
// and chromatic aberration.

#include "ReadCheck.h"
#include "TestSupport.h"

#include <Proc/Settings/InitialParams.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsEffectChromaticAberration.h>
#include <Proc/Settings/SettingsEffectFlyingObjects.h>
#include <Proc/Settings/SettingsEffectLensFlare.h>
#include <Proc/Settings/SettingsEffectLightLeaks.h>
#include <Proc/Settings/SettingsEffectVignetteFilter.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro of its own, while Clang answers through
// __has_feature.
#define KORVEL_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test needs its own nested #if: a compiler without __has_feature could not parse the
// call, even behind a defined() in the same condition.
#define KORVEL_TEST_ASAN 1
#endif
#endif

#ifdef KORVEL_TEST_ASAN
// Declared by hand, so the signature has to match the sanitizer runtime's. The symbol exists only
// when that runtime is linked in, hence the guard.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::CheckReads;
using Korvel::Test::Fails;
using Korvel::Test::Fields;
using F = SettingsEffectFlyingObjects;

constexpr double kPi = 3.14159265358979323846;
// Radians in one degree. The settings take whole degrees, while the expected angles are worked out
// in radians.
constexpr double kDegree = kPi / 180.0;

// The cosine and sine of the direction are listed next to the direction itself, so a row that
// changes "d" has to state all three, and a read that left them stale would be noticed.
Fields FlyingFields(const F& s)
{
    return {{"n", static_cast<double>(s.GetObjectsCount())},
            {"s", s.GetScale()},
            {"d", s.GetMoveDirection()},
            {"cos", s.GetDirectionCos()},
            {"sin", s.GetDirectionSin()},
            {"v", s.GetMoveSpeed()},
            {"a0", s.GetStartAngle()},
            {"ad", s.GetAngleSpread()},
            {"rv", s.GetRotationSpeed()},
            {"samax", s.GetSwingAmplitude()},
            {"srv", s.GetSwingRotationSpeed()},
            {"w", s.GetImageWidth()},
            {"h", s.GetImageHeight()},
            {"further1", s.GetFurtherValues().first},
            {"further2", s.GetFurtherValues().second},
            {"intensity", s.GetIntensity()}};
}

TEST(FlyingObjects, SettersClampAndReduce)
{
    // The getter is kept as a function returning double, so getters of int and of double fit in
    // one table; std::function accepts the member pointers directly and converts their results.
    struct Case
    {
        const char* name;
        std::function<void(F&)> set;
        std::function<double(const F&)> get;
        double expected;
    };
    // Counts are held to 1..200 and the scale to 0..2, speeds do not go below 0, and a NaN speed
    // becomes 0. Angles are reduced to 0..359, also from below: -90 + 360 = 270 and 725 - 2 × 360
    // = 5. The smallest int is included because it has no positive counterpart, so a reduction
    // that negated its argument would overflow.
    const std::vector<Case> cases = {
        {"count 0", [](F& f) { f.SetObjectsCount(0); }, &F::GetObjectsCount, 1},
        {"count 1", [](F& f) { f.SetObjectsCount(1); }, &F::GetObjectsCount, 1},
        {"count 2", [](F& f) { f.SetObjectsCount(2); }, &F::GetObjectsCount, 2},
        {"count 500", [](F& f) { f.SetObjectsCount(500); }, &F::GetObjectsCount, 200},
        {"scale 3", [](F& f) { f.SetScale(3.0); }, &F::GetScale, 2.0},
        {"scale -1", [](F& f) { f.SetScale(-1.0); }, &F::GetScale, 0.0},
        {"speed -1", [](F& f) { f.SetMoveSpeed(-1.0); }, &F::GetMoveSpeed, 0.0},
        {"rotation", [](F& f) { f.SetRotationSpeed(200000.0); }, &F::GetRotationSpeed, 100500.0},
        {"swing speed", [](F& f) { f.SetSwingRotationSpeed(7.5); }, &F::GetSwingRotationSpeed, 7.5},
        {"speed NaN", [](F& f) { f.SetMoveSpeed(std::numeric_limits<double>::quiet_NaN()); },
         &F::GetMoveSpeed, 0.0},
        {"direction -90", [](F& f) { f.SetMoveDirection(-90); }, &F::GetMoveDirection, 270},
        {"direction 450", [](F& f) { f.SetMoveDirection(450); }, &F::GetMoveDirection, 90},
        {"direction 360", [](F& f) { f.SetMoveDirection(360); }, &F::GetMoveDirection, 0},
        {"start 725", [](F& f) { f.SetStartAngle(725); }, &F::GetStartAngle, 5},
        {"spread -1", [](F& f) { f.SetAngleSpread(-1); }, &F::GetAngleSpread, 359},
        {"swing -720", [](F& f) { f.SetSwingAmplitude(-720); }, &F::GetSwingAmplitude, 0},
        {"swing min", [](F& f) { f.SetSwingAmplitude(std::numeric_limits<int>::min()); },
         &F::GetSwingAmplitude, 232}, // -2147483648 = -5965232 × 360 - 128
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        F flying;
        c.set(flying);
        EXPECT_EQ(c.get(flying), c.expected);
    }
    F flying;
    flying.SetMoveDirection(-90);
    // 270 degrees has no exact value in radians, so the cosine comes out as a tiny number instead
    // of 0; the sine still rounds to exactly -1.
    EXPECT_NEAR(flying.GetDirectionCos(), 0.0, 1e-15);
    EXPECT_EQ(flying.GetDirectionSin(), -1.0);
    // A second direction on the same object shows that the setter renews the cosine and sine along
    // with the angle.
    flying.SetMoveDirection(0);
    EXPECT_EQ(flying.GetDirectionCos(), 1.0);
    EXPECT_EQ(flying.GetDirectionSin(), 0.0);
}

TEST(FlyingObjects, ReadsItsKeysWithTheSettersRules)
{
    // Rows list only the fields that change: "v=-4" and "srv=-1" are clamped to 0 and "samax=720"
    // reduces to 0, so they do not appear. The order of application is the class's own and not
    // that of the string: in the row with "h=x", "n=7" stands last and is still applied before the
    // failure, while the width given earlier is not.
    CheckReads<F>(
        {
            {"n=-3", {{"n", 1}}, Fails::No, "", "n=50"},
            {"n=0", {{"n", 1}}, Fails::No, "", "n=50"},
            {"n=201:s=2.5:v=-4", {{"n", 200}, {"s", 2.0}}},
            {"d=-90", {{"d", 270}, {"cos", std::cos(270 * 0.017453292519943295)}, {"sin", -1.0}}},
            {"a0=370:ad=-10:samax=720", {{"a0", 10}, {"ad", 350}}},
            {"rv=1e9:srv=-1", {{"rv", 100500.0}}},
            {"w=640:h=480:intensity=0.5",
             {{"w", 640}, {"h", 480}, {"intensity", 0.5}},
             Fails::No,
             "",
             ""},
            {"w=640", {}},
            {"h=480", {}},
            // Keys before the failing one keep their values; "w" and "h" come after "srv".
            {"srv=3:w=1:h=x:n=7", {{"n", 7}, {"srv", 3.0}}, Fails::InvalidArgument},
            {"s=1:d=99999999999", {{"s", 1.0}}, Fails::OutOfRange},
        },
        &FlyingFields);

    F flying;
    flying.Deserialize("w=1:h=2");
    // Reading a size leaves these two values alone; the rows above that set "w" and "h" do not
    // list them as changed either.
    EXPECT_EQ(flying.GetFurtherValues(), std::make_pair(1, 1));
    // The size is written as a pair even where one side keeps its default, since one side
    // alone reads as nothing.
    F tall;
    tall.Deserialize("w=0:h=480");
    EXPECT_EQ(WriteOptions(tall), "w=0:h=480");
    // The image has no key of its own, so a later read has to leave the same pointer in place.
    const auto image = flying.GetImage();
    flying.Deserialize("n=3");
    EXPECT_EQ(flying.GetImage(), image);
}

TEST(FlyingObjects, ImageIsNeverNullAndSharedByClones)
{
    F flying;
    ASSERT_NE(flying.GetImage(), nullptr);
    // Setting null does not clear the image: a non-null one takes its place, so callers can use
    // the result without a check.
    flying.SetImage(nullptr);
    ASSERT_NE(flying.GetImage(), nullptr);
    const auto image = std::make_shared<const ImageHandler>();
    flying.SetImage(image);
    const std::unique_ptr<Settings> copy(flying.Clone());
    // Compared by pointer: the clone holds the same image and makes no copy of its pixels.
    EXPECT_EQ(dynamic_cast<const F&>(*copy).GetImage(), image);
    // This class has no comparison, so even an object and its own clone cannot be compared.
    EXPECT_THROW(flying.IsEqualTo(*copy), std::logic_error);
    EXPECT_FALSE(flying.IsEmpty());
}

// The draws a known source hands out, in order, and how many were taken.
std::vector<int> g_draws;
// The position of the next draw. It has to go back to 0 whenever g_draws is replaced, or the new
// sequence would start in the middle.
std::size_t g_drawn = 0;
// A plain function with its state in globals, since its address is what gets passed as the source.
// Taking more draws than were listed throws from at(), so an extra draw fails the test instead of
// reading past the end.
int Draw()
{
    return g_draws.at(g_drawn++);
}

TEST(InitialParams, EightDrawsInFieldOrder)
{
    const int max = 2147483647;
    // Eight draws fill ten fields, because p3 and p4 are the cosine and sine of p2 and take none.
    // In order: 0 gives p0 = 0, max gives p1 = 1, max gives p2 = +10°, 0 gives p5 = 0.5, max gives
    // p6 = 1.5, 0 gives p7 = -1, max gives p8 = 1.1, and the odd 7 gives p9 = 1.
    g_draws = {0, max, max, 0, max, 0, max, 7};
    g_drawn = 0;
    const InitialParams first(&Draw);
    EXPECT_EQ(g_drawn, 8u);
    EXPECT_EQ(first.p0, 0.0);
    EXPECT_EQ(first.p1, 1.0);
    EXPECT_DOUBLE_EQ(first.p2, 10 * kDegree); // the largest deviation, +10°
    EXPECT_DOUBLE_EQ(first.p3, 0.98480775301220802);
    EXPECT_DOUBLE_EQ(first.p4, 0.17364817766693033);
    EXPECT_EQ(first.p5, 0.5);
    EXPECT_EQ(first.p6, 1.5);
    EXPECT_EQ(first.p7, -1.0);
    EXPECT_DOUBLE_EQ(first.p8, 1.1);
    EXPECT_EQ(first.p9, 1.0); // odd

    // The opposite ends for the fields after p0, so both limits of their ranges are seen. The
    // first draw is 1073741824, and divided by max it lies about 2e-10 above one half, hence the
    // tolerance on p0.
    g_draws = {max / 2 + 1, 0, 0, max, 0, max, 0, 8};
    g_drawn = 0;
    const InitialParams second(&Draw);
    EXPECT_EQ(g_drawn, 8u);
    EXPECT_NEAR(second.p0, 0.5, 1e-9);
    EXPECT_EQ(second.p1, 0.0);
    EXPECT_DOUBLE_EQ(second.p2, -10 * kDegree);
    EXPECT_DOUBLE_EQ(second.p4, -0.17364817766693033);
    EXPECT_EQ(second.p5, 1.5);
    EXPECT_EQ(second.p6, 0.5);
    EXPECT_EQ(second.p7, 1.0);
    EXPECT_DOUBLE_EQ(second.p8, 0.9);
    EXPECT_EQ(second.p9, -1.0); // even
}

TEST(InitialParams, TableHoldsTwoHundredEntriesInTheirRanges)
{
    for (std::size_t i = 0; i < F::PARAMS_COUNT; ++i)
    {
        SCOPED_TRACE(i);
        const InitialParams& e = F::GetInitialParams(i);
        EXPECT_GE(e.p0, 0.0);
        EXPECT_LE(e.p0, 1.0);
        EXPECT_GE(e.p1, 0.0);
        EXPECT_LE(e.p1, 1.0);
        // The extra 1e-15 here and on p8 allows for rounding at the very end of the range, where
        // the scaled value may land just above the limit.
        EXPECT_LE(std::fabs(e.p2), 10 * kDegree + 1e-15);
        // Exact equality is meant: the stored cosine and sine have to come from the stored p2
        // itself, not from a value rounded differently.
        EXPECT_EQ(e.p3, std::cos(e.p2));
        EXPECT_EQ(e.p4, std::sin(e.p2));
        EXPECT_GE(e.p5, 0.5);
        EXPECT_LE(e.p5, 1.5);
        EXPECT_GE(e.p6, 0.5);
        EXPECT_LE(e.p6, 1.5);
        EXPECT_GE(e.p7, -1.0);
        EXPECT_LE(e.p7, 1.0);
        EXPECT_GE(e.p8, 0.9);
        EXPECT_LE(e.p8, 1.1 + 1e-15);
        EXPECT_TRUE(e.p9 == 1.0 || e.p9 == -1.0);
    }
    // Indices past the end use the last entry; every call reads the same table.
    EXPECT_EQ(&F::GetInitialParams(1000), &F::GetInitialParams(199));
    EXPECT_EQ(&F::GetInitialParams(0), &F::GetInitialParams(0));
    // The last two entries are distinct objects, so the limit on the index does not set in one
    // entry too early.
    EXPECT_NE(&F::GetInitialParams(198), &F::GetInitialParams(199));
}

// Compares the bytes, so a difference in the last bit counts. This works only while the type has
// no padding, whose bytes would have no defined content.
bool SameParams(const InitialParams& a, const InitialParams& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(InitialParams, TableIsTheRandSequenceInIndexOrder)
{
    // rand() before any srand() behaves as after srand(1). When nothing drew before the library
    // was loaded, the table is that sequence, entry after entry.
    std::srand(1);
    // Without a source the constructor draws from rand(), and each object moves the sequence on by
    // its draws. Nothing else may call rand() between the seeding and the last comparison, or the
    // remaining entries would be out of step.
    const InitialParams first;
    if (!SameParams(first, F::GetInitialParams(0)))
        GTEST_SKIP() << "rand() was called before the library was loaded";
    // Starts at 1 because the object built above has already used the draws of entry 0.
    for (std::size_t i = 1; i < F::PARAMS_COUNT; ++i)
    {
        const InitialParams next;
        EXPECT_TRUE(SameParams(next, F::GetInitialParams(i))) << i;
    }
}

bool Same(const F::ObjectDescription& a, const F::ObjectDescription& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(FlyingObjects, DescriptionAtTimeZeroIsTheStartPositionAndBaseAngle)
{
    // The speeds are deliberately not zero: at time 0 they are multiplied away, so only the start
    // position and the base angle may show in the result.
    F flying;
    flying.SetStartAngle(90);
    flying.SetAngleSpread(30);
    flying.SetMoveSpeed(50.0);
    flying.SetRotationSpeed(3.0);
    flying.SetSwingAmplitude(45);
    flying.SetSwingRotationSpeed(2.0);
    // The first entry, one from the middle and the last.
    for (std::size_t index : {0u, 17u, 199u})
    {
        SCOPED_TRACE(index);
        const InitialParams& e = F::GetInitialParams(index);
        // Scale 0: no size, no margins, a period of exactly 1.
        const auto at0 = flying.GetDescription(index, 0.0, 1.0);
        EXPECT_EQ(at0.size, 0.0);
        // Taking off the floor matters only when the draw was exactly 1: that position wraps round
        // to 0.
        EXPECT_DOUBLE_EQ(at0.x, e.p0 - std::floor(e.p0));
        EXPECT_DOUBLE_EQ(at0.y, e.p1 - std::floor(e.p1));
        // p7 lies in -1..1, so a start of 90 with a spread of 30 gives angles from 60 to 120
        // degrees.
        EXPECT_DOUBLE_EQ(at0.rotation, (90 + 30 * e.p7) * kDegree); // the swing at u = 0.5 is 0
    }
    // Scale 2 and aspect 1: margins of size / sqrt(2) and size / 2, so the object starts
    // shifted by them (p0 and p1 lie inside the enlarged frame).
    flying.SetScale(2.0);
    const InitialParams& e = F::GetInitialParams(5);
    // The size is p5 × 0.1 × scale, here with a scale of 2, so it lies between 0.1 and 0.3.
    const double size = e.p5 * 0.2;
    const auto start = flying.GetDescription(5, 0.0, 1.0);
    EXPECT_DOUBLE_EQ(start.size, size);
    EXPECT_DOUBLE_EQ(start.x, e.p0 - size / std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(start.y, e.p1 - size / 2);
    // The aspect scales only the vertical margin; the size does not depend on time.
    const auto tall = flying.GetDescription(5, 0.0, 3.0);
    EXPECT_DOUBLE_EQ(tall.x, start.x);
    EXPECT_DOUBLE_EQ(tall.y, e.p1 - 3 * size / 2);
    EXPECT_EQ(flying.GetDescription(5, 7.25, 1.0).size, size);
    // Index 1000 is entry 199.
    EXPECT_TRUE(Same(flying.GetDescription(1000, 1.5, 1.0), flying.GetDescription(199, 1.5, 1.0)));
}

TEST(FlyingObjects, ObjectsDriftAlongTheirHeadingAndWrap)
{
    // Rows that leave out the scale and aspect get an object without size, hence no margins and a
    // period of exactly 1.
    struct Case
    {
        int direction;
        double speed;
        double time;
        double scale = 0.0;
        double aspect = 1.0;
    };
    for (const Case& c : std::vector<Case>{{0, 0.1, 2.0},
                                           {90, 0.25, 1.0},
                                           {180, 10.0, 1.0},
                                           {270, 3.0, 0.5},
                                           // With a size, the period is the frame and both
                                           // margins: 1 + 2 mx wide, 1 + 2 my high.
                                           {30, 2.0, 1.0, 1.5, 1.0},
                                           {200, 7.0, 1.0, 2.0, 16.0 / 9.0}})
    {
        SCOPED_TRACE(c.direction);
        F flying;
        flying.SetMoveDirection(c.direction);
        flying.SetMoveSpeed(c.speed);
        flying.SetScale(c.scale);
        const InitialParams& e = F::GetInitialParams(42);
        // The direction's unit vector, turned by the object's deviation p2.
        const double angle = c.direction * kDegree + e.p2;
        // p6 varies the speed between half and one and a half times the set one. At speed 10 for
        // one unit of time the object covers 5 to 15 frame lengths, so it wraps several times.
        const double distance = c.time * c.speed * e.p6;
        const double qx = e.p0 + distance * std::cos(angle);
        const double qy = e.p1 + distance * std::sin(angle);
        const double size = e.p5 * 0.1 * c.scale;
        const double mx = size / std::sqrt(2.0);
        const double my = c.aspect * size / 2;
        const double wx = 1 + 2 * mx;
        const double wy = 1 + 2 * my;
        const auto moved = flying.GetDescription(42, c.time, c.aspect);
        // floor rounds down for negative positions too, which is needed for headings to the left
        // or upwards: with a period of 1, -0.3 becomes -0.3 + 1 = 0.7. Cutting towards zero would
        // leave it negative. The margin is subtracted last, moving the range from 0..wx to -mx..1
        // + mx.
        EXPECT_NEAR(moved.x, qx - wx * std::floor(qx / wx) - mx, 1e-12);
        EXPECT_NEAR(moved.y, qy - wy * std::floor(qy / wy) - my, 1e-12);
        EXPECT_GE(moved.x, -mx);
        // The upper end is excluded: a position that reaches it has already wrapped to the lower
        // one.
        EXPECT_LT(moved.x, 1.0 + mx);
    }
}

TEST(FlyingObjects, RotationAddsSpinAndATriangleSwing)
{
    const InitialParams& e = F::GetInitialParams(9);
    F flying;
    flying.SetSwingAmplitude(90);
    flying.SetSwingRotationSpeed(10.0);
    // The swing amplitude of 90 degrees set above, in radians.
    const double amplitude = kPi / 2;
    // u = 10 × t × p8 / (2 × amplitude) + 0.5, so t = (u - 0.5) × 2 × amplitude / (10 p8).
    struct Case
    {
        double u;
        double swing; // in amplitudes: 2 |frac(u) - 0.5|
    };
    // One full period of the swing. At u = 0.75 the fraction is 0.75 and 2 × 0.25 = 0.5; at 1.0 it
    // is 0, giving the peak of 1; at 1.25 it is back at 0.5 and at 1.5 it is 0.
    for (const Case& c : std::vector<Case>{{0.75, 0.5}, {1.0, 1.0}, {1.25, 0.5}, {1.5, 0.0}})
    {
        SCOPED_TRACE(c.u);
        // For u = 0.75 this is 0.25 × π / (10 × p8), about 0.0785 / p8. Dividing by p8 cancels the
        // object's own speed factor, so the expected swing is the same whatever the table holds.
        const double time = (c.u - 0.5) * 2 * amplitude / (10.0 * e.p8);
        EXPECT_NEAR(flying.GetDescription(9, time, 1.0).rotation, c.swing * amplitude * e.p9,
                    1e-12);
    }
    // Without a swing amplitude, only the spin: rotation speed × time × p8, in the sense p9.
    F spinning;
    spinning.SetRotationSpeed(2.0);
    // The swing speed is set while its amplitude stays 0. The formula for u divides by the
    // amplitude, so this case has to give no swing at all and not a NaN.
    spinning.SetSwingRotationSpeed(10.0);
    spinning.SetStartAngle(10);
    // 2 × 3 = 6 is the spin before the object's factors. The start angle is added after p9, so the
    // sense of rotation does not flip it.
    EXPECT_DOUBLE_EQ(spinning.GetDescription(9, 3.0, 1.0).rotation,
                     6.0 * e.p8 * e.p9 + 10 * kDegree);
}

// Lists the table's objects frame by frame at 25 frames per unit of time, so the result for object
// i of a frame sits at frame × PARAMS_COUNT + i. The fixed order lets two runs be compared element
// by element.
std::vector<F::ObjectDescription> Frames(const F& flying, int frames)
{
    std::vector<F::ObjectDescription> out;
    out.reserve(static_cast<std::size_t>(frames) * F::PARAMS_COUNT);
    for (int frame = 0; frame < frames; ++frame)
    {
        for (std::size_t i = 0; i < F::PARAMS_COUNT; ++i)
            out.push_back(flying.GetDescription(i, frame / 25.0, 16.0 / 9.0));
    }
    return out;
}

// Sets speed, spread, spin, swing and scale together, so that no term of the motion drops out as
// zero in the tests that use it.
F Busy()
{
    F flying;
    flying.Deserialize("n=200:s=1.5:d=30:v=0.2:a0=10:ad=90:rv=2:samax=30:srv=4");
    return flying;
}

TEST(FlyingObjects, DescriptionsAreTheSameFromManyThreads)
{
    const F flying = Busy();
    // Worked out on this thread before any other starts, so the threads are measured against a
    // single-threaded result.
    const auto reference = Frames(flying, 50);
    // Atomic because the eight threads add to it at the same time.
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
    {
        // The lambda captures by reference, so the settings object, the reference frames and the
        // counter have to stay alive until the threads are joined.
        threads.emplace_back(
            [&]
            {
                const auto mine = Frames(flying, 50);
                for (std::size_t i = 0; i < mine.size(); ++i)
                    mismatches += Same(mine[i], reference[i]) ? 0 : 1;
            });
    }
    // Joining comes before the count is read, so that no thread is still adding to it.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

#ifdef KORVEL_TEST_ASAN
// Both variables are per thread: the hook runs on the thread that allocates, so allocations made
// elsewhere in the process do not disturb the count.
thread_local bool t_counting = false;
thread_local int t_allocations = 0;
// Runs inside the allocation itself, so it must not allocate; that would call the hook again.
void OnMalloc(const volatile void*, size_t)
{
    if (t_counting)
        ++t_allocations;
}
// The hooks are installed as a pair; this one has nothing to do, since only allocations are
// counted.
void OnFree(const volatile void*) {}
#endif

TEST(FlyingObjects, DescriptionAllocatesNothing)
{
    // Checked in every build, before the skip below. A description that owned memory, such as a
    // string member, would not compile here.
    static_assert(std::is_trivially_copyable_v<F::ObjectDescription>);
#ifndef KORVEL_TEST_ASAN
    GTEST_SKIP() << "allocations are counted in the sanitizer build";
#else
    // Static, so that running the test repeatedly in one process installs the hooks once; a second
    // pair would count each allocation twice.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree);
    ASSERT_TRUE(installed);
    // Built before counting starts, because reading the options may allocate.
    const F flying = Busy();
    // The hook sees this thread's allocations: one to show that it counts.
    t_counting = true;
    // A count of zero would also result from a hook that is never called, so one known allocation
    // has to bring the counter to 1 first.
    delete new int(1);
    const int baseline = t_allocations;
    double sum = 0;
    for (int frame = 0; frame < 10; ++frame)
    {
        for (std::size_t i = 0; i < F::PARAMS_COUNT; ++i)
            sum += flying.GetDescription(i, frame * 0.04, 1.0).x;
    }
    // Counting stops before the checks, as the test framework may allocate while it evaluates or
    // reports them.
    t_counting = false;
    EXPECT_EQ(baseline, 1);
    EXPECT_EQ(t_allocations, baseline);
    EXPECT_TRUE(std::isfinite(sum));
#endif
}

// The colour is split into its four components, so a row can show whether it was taken whole or
// not at all.
Fields VignetteFields(const SettingsEffectVignetteFilter& s)
{
    return {{"form", s.GetForm()}, {"smooth", s.GetSmooth()}, {"aspect", s.GetAspect()},
            {"x0", s.GetX0()},     {"y0", s.GetY0()},         {"ri", s.GetRi()},
            {"re", s.GetRe()},     {"r", s.GetColor().r},     {"g", s.GetColor().g},
            {"b", s.GetColor().b}, {"a", s.GetColor().a},     {"intensity", s.GetIntensity()}};
}

TEST(EffectVignetteFilter, ColourChangesOnlyWithAllFourComponents)
{
    const char* start = "r=1:g=2:b=3:a=4";
    // With "a" missing, the other three components are dropped without an error. A component is
    // kept in eight bits, so 256 wraps to 0 instead of being held at 255. In the last row the
    // intensity fails to convert after the radius and the colour have been stored, and those stay.
    CheckReads<SettingsEffectVignetteFilter>(
        {
            {"form=1:smooth=2:aspect=3:x0=0.5:y0=0.25:ri=0.1:re=0.9:intensity=0.75",
             {{"form", 1},
              {"smooth", 2},
              {"aspect", 3},
              {"x0", 0.5},
              {"y0", 0.25},
              {"ri", 0.1},
              {"re", 0.9},
              {"intensity", 0.75}}},
            {"r=10:g=20:b=30", {}, Fails::No, "", start},
            {"r=10:g=20:b=30:a=256",
             {{"r", 10}, {"g", 20}, {"b", 30}, {"a", 0}},
             Fails::No,
             "",
             start},
            // The colour comes before the intensity, after the radii.
            {"re=2:a=5:b=6:g=7:r=8:intensity=x",
             {{"re", 2.0}, {"r", 8}, {"g", 7}, {"b", 6}, {"a", 5}},
             Fails::InvalidArgument,
             "",
             start},
        },
        &VignetteFields);

    using V = SettingsEffectVignetteFilter;
    // A separate change for each compared value, with SetParams taking its four one at a time. If
    // the comparison missed one of them, that row would come out equal and fail.
    const std::vector<std::function<void(V&)>> changes = {
        [](V& v) { v.SetForm(1); },
        [](V& v) { v.SetSmooth(1); },
        [](V& v) { v.SetAspect(1); },
        [](V& v) { v.SetColor(Color(0, 0, 0, 1)); },
        [](V& v) { v.SetParams(1, 0, 0, 0); },
        [](V& v) { v.SetParams(0, 1, 0, 0); },
        [](V& v) { v.SetParams(0, 0, 1, 0); },
        [](V& v) { v.SetParams(0, 0, 0, 1); },
        [](V& v) { v.SetIntensity(1); },
    };
    // Two default objects have to be equal first, otherwise the unequal results below would prove
    // nothing.
    EXPECT_TRUE(V().IsEqualTo(V()));
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        V changed;
        changes[i](changed);
        // The lambdas have no names, so the index tells which change went unnoticed.
        EXPECT_FALSE(V().IsEqualTo(changed)) << i;
    }
}

TEST(LightEffects, PresetsAndIntensities)
{
    SettingsEffectLensFlare flare;
    flare.Deserialize("intensity=0.5:preset=3");
    EXPECT_EQ(flare.GetPreset(), 3);
    EXPECT_EQ(flare.GetIntensity(), 0.5f);
    EXPECT_THROW(flare.IsEqualTo(SettingsEffectLensFlare()), std::logic_error);
    // The preset is stored before the intensity fails to convert, so the object keeps the new 4.
    EXPECT_THROW(flare.Deserialize("preset=4:intensity=x"), std::invalid_argument);
    EXPECT_EQ(flare.GetPreset(), 4);

    SettingsEffectLightLeaks leaks;
    leaks.Deserialize("preset=2:intensity=0.25");
    SettingsEffectLightLeaks other;
    other.SetIntensity(0.25f);
    // The intensities agree at this point, so the difference comes from the preset alone.
    EXPECT_FALSE(leaks.IsEqualTo(other));
    other.SetPreset(2);
    EXPECT_TRUE(leaks.IsEqualTo(other));

    SettingsEffectChromaticAberration aberration;
    // Negative intensities are kept as given; there is no clamp here.
    aberration.Deserialize("intensity=-2");
    EXPECT_EQ(aberration.GetIntensity(), -2.f);
    EXPECT_FALSE(aberration.IsEqualTo(SettingsEffectChromaticAberration()));
    // NaN is unequal to itself, so the object no longer equals itself either.
    aberration.SetIntensity(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(aberration.IsEqualTo(aberration));

    for (const char* id : {"EffectVignetteFilter", "EffectLensFlare", "EffectLightLeaks",
                           "EffectChromaticAberration", "EFFECT_FLYING_OBJECTS"})
    {
        const auto created = Registry::Create(id);
        ASSERT_NE(created, nullptr) << id;
        EXPECT_FALSE(created->IsEmpty()) << id;
        // Clone returns a raw pointer that the caller owns. The temporary unique_ptr frees it at
        // the end of the statement, after the id has been compared.
        EXPECT_EQ(std::unique_ptr<Settings>(created->Clone())->GetClassId(), id);
    }
}

} // namespace
