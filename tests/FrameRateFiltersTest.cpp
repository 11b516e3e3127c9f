/*
 * Checks the settings objects of the filters that change frame rate or speed, or generate frames:
 * what constructors and setters store, what an option string changes, and when objects count as
 * empty or equal. Strings reach the objects through Deserialize, on a local object or on one made
 * by Registry::Create, and also through the command line's RunCli with string streams. The tables
 * build a fresh object for each row, so no row depends on the one before. Failure tests look at
 * the exception type and, where state matters, at what the object still holds afterwards. The slow
 * motion and FPS doubler filters share one block of settings, so typed tests run the same body on
 * both.
 */
#include "Cli.h"
#include "TestSupport.h"

#include <Conf/ImplNames.h>
#include <Proc/Settings/AIFrameGeneratorSettings.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsFilterFPSDoubler.h>
#include <Proc/Settings/SettingsFilterFrameRate.h>
#include <Proc/Settings/SettingsFilterSlowMotion.h>
#include <Proc/Settings/SettingsFilterSpeedUp.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <typeinfo>

namespace
{

using Korvel::Proc::SettingsException;
using Korvel::Proc::SettingsFilterFrameRate;
using Korvel::Proc::SettingsFilterSpeedUp;
using Korvel::Test::ThrowsWith;
using Rate = SettingsFilterFrameRate::FrameRate;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---- Frame rate ----------------------------------------------------------------------------

TEST(FilterFrameRate, ConstructorsSetRateAndImplementation)
{
    const SettingsFilterFrameRate byDefault;
    EXPECT_EQ(byDefault.GetFrameRate(), Rate(0, 1));
    // The default rate 0/1 is a marker, not a speed of zero: it equals the constant that asks for
    // the source's own rate. Code that divides by the rate has to test for it first.
    EXPECT_EQ(byDefault.GetFrameRate(), SettingsFilterFrameRate::MARK_USE_ORIGINAL_FRAMERATE);
    EXPECT_EQ(byDefault.GetImplName(), "framerate");

    const SettingsFilterFrameRate rateOnly(Rate(30000, 1001));
    EXPECT_EQ(rateOnly.GetFrameRate(), Rate(30000, 1001));
    EXPECT_EQ(rateOnly.GetImplName(), SettingsFilterFrameRate::IMPL_FFMPEG_BLEND);

    const SettingsFilterFrameRate both(Rate(25, 1), SettingsFilterFrameRate::IMPL_FFMPEG_MOTION);
    EXPECT_EQ(both.GetFrameRate(), Rate(25, 1));
    EXPECT_EQ(both.GetImplName(), "minterpolate");
}

TEST(FilterFrameRate, ImplementationNamesAreDistinctAndFollowTheImplNames)
{
    // Two of the names are tied to the shared ImplNames constants, so changing a constant there
    // changes what this class reports.
    EXPECT_EQ(SettingsFilterFrameRate::IMPL_DEFAULT, Korvel::Proc::ImplNames::KORVEL);
    EXPECT_EQ(SettingsFilterFrameRate::IMPL_FFMPEG, Korvel::Proc::ImplNames::FFMPEG);
    EXPECT_EQ(SettingsFilterFrameRate::IMPL_ADJUST, "ADJUST_IMPL");
    // A set drops duplicates, so a size of 5 proves that the five names differ pairwise; the count
    // of "" then rules out an empty one.
    const std::set<std::string> names{
        SettingsFilterFrameRate::IMPL_DEFAULT, SettingsFilterFrameRate::IMPL_ADJUST,
        SettingsFilterFrameRate::IMPL_FFMPEG, SettingsFilterFrameRate::IMPL_FFMPEG_BLEND,
        SettingsFilterFrameRate::IMPL_FFMPEG_MOTION};
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(names.count(""), 0u);
}

TEST(FilterFrameRate, ComparesRatesOnly)
{
    struct Case
    {
        Rate a;
        std::string implA;
        Rate b;
        std::string implB;
        bool equal;
    };
    // Rates compare by value, so 60000/2002 equals 30000/1001 after dividing both parts by 2,
    // while 30000/1001 (about 29.97) is not taken for 30. The implementation name never decides:
    // rows one and three differ in it and are still equal.
    const Case cases[] = {
        {Rate(30000, 1001), "framerate", Rate(30000, 1001), "minterpolate", true},
        {Rate(60000, 2002), "framerate", Rate(30000, 1001), "framerate", true}, // same rate
        {Rate(0, 1), "framerate", Rate(0, 1), "ADJUST_IMPL", true},
        {Rate(30, 1), "framerate", Rate(25, 1), "framerate", false},
        {Rate(30000, 1001), "framerate", Rate(30, 1), "framerate", false},
        {Rate(-25, 1), "framerate", Rate(25, 1), "framerate", false},
    };
    for (const Case& c : cases)
    {
        const SettingsFilterFrameRate a(c.a, c.implA);
        const SettingsFilterFrameRate b(c.b, c.implB);
        // Both directions are asked because each object runs its own IsEqualTo on the other, and
        // the answer must not depend on which side is asked.
        EXPECT_EQ(a.IsEqualTo(b), c.equal) << c.a << " vs " << c.b;
        EXPECT_EQ(b.IsEqualTo(a), c.equal) << c.b << " vs " << c.a;
    }
}

TEST(FilterFrameRate, ClonesBothMembersAndHasNoOptionString)
{
    const SettingsFilterFrameRate source(Rate(24000, 1001), SettingsFilterFrameRate::IMPL_ADJUST);
    const std::unique_ptr<Korvel::Proc::Settings> copy(source.Clone());
    // The cast to a reference throws std::bad_cast if the clone has another dynamic type, so a
    // Clone that returned only a base object would fail here.
    const auto& clone = dynamic_cast<const SettingsFilterFrameRate&>(*copy);
    EXPECT_EQ(clone.GetFrameRate(), Rate(24000, 1001));
    EXPECT_EQ(clone.GetImplName(), "ADJUST_IMPL");
    EXPECT_EQ(clone.GetClassId(), "$$VIDEO_FRAMERATE$$");
    EXPECT_FALSE(source.IsEmpty());

    // The refusal does not depend on the text: even the empty string throws. One target takes both
    // strings, and the last check shows that neither attempt changed its rate.
    SettingsFilterFrameRate target;
    for (const std::string options : {"", "rate=25"})
        EXPECT_TRUE(ThrowsWith<SettingsException>(
            [&] { target.Deserialize(options); },
            "Not implemented fill from string for settings CLASS_ID=$$VIDEO_FRAMERATE$$"));
    EXPECT_EQ(target.GetFrameRate(), Rate(0, 1));
}

TEST(FilterFrameRate, ComparingWithAnotherClassThrowsBadCast)
{
    // Asking about another class is an error here, not an answer of false. Callers comparing mixed
    // settings must check the class first or be ready for the exception.
    const SettingsFilterFrameRate rate;
    const SettingsFilterSpeedUp speed;
    EXPECT_THROW(rate.IsEqualTo(speed), std::bad_cast);
    EXPECT_THROW(speed.IsEqualTo(rate), std::bad_cast);
}

// ---- Speed ---------------------------------------------------------------------------------

TEST(FilterSpeedUp, SetSpeedUpAcceptsZeroAndPositiveSpeeds)
{
    // The accepted range is closed at zero and open-ended upwards, infinity included. -0.0 passes
    // because it is not less than zero, and it compares equal to 0.0 when read back.
    for (const double speed : {0.0, -0.0, 1e-300, 0.5, 1.0, 2.0, 1e9, kInf})
    {
        SettingsFilterSpeedUp s;
        s.SetSpeedUp(speed);
        EXPECT_EQ(s.GetSpeedUp(), speed);
    }
}

TEST(FilterSpeedUp, SetSpeedUpRejectsNegativeSpeedsAndKeepsTheOldOne)
{
    // NaN is in the list because every ordered comparison with it is false: a check written only
    // as speed < 0 would let it in. -1e-300 shows that there is no tolerance below zero.
    for (const double speed : {-0.5, -1.0, -1e-300, -kInf, kNaN})
    {
        SettingsFilterSpeedUp s;
        // The starting speed 3.0 differs from the default 1, so the last check can tell a kept
        // value from a reset one. The setter has to validate before it stores.
        s.SetSpeedUp(3.0);
        EXPECT_TRUE(ThrowsWith<SettingsException>([&] { s.SetSpeedUp(speed); }, "Invalid speed"))
            << speed;
        EXPECT_EQ(s.GetSpeedUp(), 3.0);
    }
}

TEST(FilterSpeedUp, ThrowLocationNamesTheSetter)
{
    SettingsFilterSpeedUp s;
    try
    {
        s.SetSpeedUp(-1.0);
        FAIL() << "did not throw";
    }
    catch (const SettingsException& e)
    {
        // The whole signature is compared as text, so renaming the setter, moving it to another
        // namespace or changing its parameter type means changing this string too.
        EXPECT_EQ(Korvel::Test::FunctionOf(e),
                  "void Korvel::Proc::SettingsFilterSpeedUp::SetSpeedUp(double)");
    }
}

TEST(FilterSpeedUp, DeserializeReadsTheSpeedKey)
{
    struct Case
    {
        const char* options;
        double speed;
    };
    // Every row starts from 1.5. An empty string or an unknown key leaves it, a repeated key takes
    // the last value, spaces around the key are dropped, and a number is read up to the first
    // character that does not belong to it, so 3abc gives 3.
    const Case cases[] = {
        {"speed=2", 2.0},     {"", 1.5},           {"tempo=3", 1.5},         {"speed=0", 0.0},
        {"speed=0.25", 0.25}, {"speed=3abc", 3.0}, {"speed=1:speed=4", 4.0}, {" speed =2.5", 2.5},
    };
    for (const Case& c : cases)
    {
        SettingsFilterSpeedUp s;
        s.SetSpeedUp(1.5);
        s.Deserialize(c.options);
        EXPECT_EQ(s.GetSpeedUp(), c.speed) << c.options;
    }
}

TEST(FilterSpeedUp, DeserializeFailuresKeepTheOldSpeed)
{
    SettingsFilterSpeedUp s;
    s.SetSpeedUp(1.5);
    // Three failures have three sources: a readable number that the setter refuses, text without a
    // number, and a number too large for a double. They run on one object, so the final check
    // covers all of them.
    EXPECT_TRUE(ThrowsWith<SettingsException>([&] { s.Deserialize("speed=-1"); }, "Invalid speed"));
    EXPECT_THROW(s.Deserialize("speed=fast"), std::invalid_argument);
    EXPECT_THROW(s.Deserialize("speed=1e999"), std::out_of_range);
    EXPECT_EQ(s.GetSpeedUp(), 1.5);
}

TEST(FilterSpeedUp, IsEmptyAtSpeedOne)
{
    struct Case
    {
        double speed;
        bool empty;
    };
    // The second and third speeds are the doubles next to 1 on either side, so emptiness allows
    // for rounding noise. A difference of 1e-6 is already a real change of speed, and 0 is a value
    // of its own, not "unset".
    const Case cases[] = {
        {1.0, true},
        {1.0000000000000002, true},
        {0.9999999999999999, true},
        {1.000001, false},
        {2.0, false},
        {0.0, false},
    };
    for (const Case& c : cases)
    {
        SettingsFilterSpeedUp s;
        s.SetSpeedUp(c.speed);
        EXPECT_EQ(s.IsEmpty(), c.empty) << c.speed;
    }
    EXPECT_TRUE(SettingsFilterSpeedUp().IsEmpty()); // the default speed is 1
}

TEST(FilterSpeedUp, SpeedsCompareAlmostEqual)
{
    SettingsFilterSpeedUp a;
    SettingsFilterSpeedUp b;
    a.SetSpeedUp(2.0);
    // This is the next double after 2, one rounding step away; 2.001 lies well outside the
    // tolerance.
    b.SetSpeedUp(2.0000000000000004);
    EXPECT_TRUE(a.IsEqualTo(b));
    b.SetSpeedUp(2.001);
    EXPECT_FALSE(a.IsEqualTo(b));
    EXPECT_FALSE(b.IsEqualTo(a));
}

// The host's usual round: create by identifier, fill, ask IsEmpty, keep a clone, compare.
TEST(FilterSpeedUp, HostRequestByIdentifier)
{
    std::unique_ptr<Korvel::Proc::Settings> node =
        Korvel::Proc::Registry::Create("$$FILTER_SPEED$$");
    // A fatal assertion, since the following lines dereference the pointer.
    ASSERT_NE(node, nullptr);
    node->Deserialize("speed=2");
    EXPECT_EQ(dynamic_cast<const SettingsFilterSpeedUp&>(*node).GetSpeedUp(), 2.0);
    EXPECT_FALSE(node->IsEmpty());

    const std::unique_ptr<Korvel::Proc::Settings> kept(node->Clone());
    EXPECT_EQ(kept->GetClassId(), "$$FILTER_SPEED$$");
    EXPECT_TRUE(kept->IsEqualTo(*node));
    // Filling the same object again must not reach the clone: kept still holds 2 while node goes
    // to 1, which is why the last comparison is false.
    node->Deserialize("speed=1");
    EXPECT_TRUE(node->IsEmpty());
    EXPECT_FALSE(kept->IsEqualTo(*node));
}

TEST(FilterSpeedUp, CommandLineChecksTheTypicalRequest)
{
    struct Case
    {
        const char* options;
        int status;
        std::string output;
    };
    // A refused value gives status 1, and its explanation is expected in the normal output stream,
    // not in the error stream.
    const Case cases[] = {
        {"speed=2", 0, "ok\n"},
        {"speed=1", 0, "ok empty\n"},
        {"speed=-1", 1, "speed = '-1': outside [0, inf] (SettingsException: Invalid speed)\n"},
    };
    for (const Case& c : cases)
    {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(Korvel::Tools::RunCli({"check", "$$FILTER_SPEED$$", c.options}, in, out, err),
                  c.status);
        // Only the start of the output is compared, as long as the expected text, so anything
        // printed after it goes unnoticed. The keys command below is compared in full.
        EXPECT_EQ(out.str().substr(0, c.output.size()), c.output) << c.options;
    }

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Korvel::Tools::RunCli({"keys", "$$FILTER_SPEED$$"}, in, out, err), 0);
    EXPECT_EQ(out.str(), "speed\n");
}

// ---- Frame generation block and the two model-driven filters --------------------------------

using Korvel::Proc::AIFrameGeneratorSettings;
using Korvel::Proc::NeuralNetworkModelInfo;
using Korvel::Proc::SettingsFilterFPSDoubler;
using Korvel::Proc::SettingsFilterSlowMotion;
using Korvel::Proc::SettingsResizer;

TEST(AIFrameGenerator, DefaultsAreAnEmptyModelAtFullSize)
{
    const AIFrameGeneratorSettings block;
    EXPECT_TRUE(block.GetModelInfo().IsEmpty());
    EXPECT_EQ(block.GetModelInfo().executorType, NeuralNetworkModelInfo::CPU);
    EXPECT_EQ(block.GetResizeMethod(), SettingsResizer::FastBilinear);
    EXPECT_EQ(block.GetResizePercents(), 100);
}

TEST(AIFrameGenerator, ModelSettersTouchOnlyTheirOwnPart)
{
    AIFrameGeneratorSettings block;
    // Data and path are independent in the setters: setting one leaves the other. Reading nnm_file
    // from a string behaves differently, as it also clears the data.
    block.SetModelBinaryData("bytes");
    block.SetModelPath("/models/a.onnx");
    EXPECT_EQ(block.GetModelInfo().binaryData, "bytes");
    EXPECT_EQ(block.GetModelInfo().path, "/models/a.onnx");
    block.SetModelBinaryData("other");
    EXPECT_EQ(block.GetModelInfo().path, "/models/a.onnx");
    block.SetModelType(NeuralNetworkModelInfo::GPU);
    EXPECT_EQ(block.GetModelInfo().executorType, NeuralNetworkModelInfo::GPU);
    EXPECT_EQ(block.GetModelInfo().binaryData, "other");
}

// A block holding a model given by data, a method and a percentage.
AIFrameGeneratorSettings Loaded()
{
    // These values differ from the defaults, so a test can tell a field left alone from one reset
    // to its default. The path stays empty.
    AIFrameGeneratorSettings block;
    block.SetModelBinaryData("bytes");
    block.SetModelType(NeuralNetworkModelInfo::AUTO);
    block.SetResizeMethod(SettingsResizer::Bicubic);
    block.SetResizePercents(50);
    return block;
}

TEST(AIFrameGenerator, DeserializeSettingsReadsTheKeys)
{
    struct Case
    {
        const char* options;
        std::string path;
        std::string data;
        int type;
        int method;
        int percents;
    };
    // Every row starts from Loaded(), where the type is 2, the method 2 and the percentage 50.
    // Quotes keep the colon of /m/a:b.onnx inside the value. An empty quoted nnm_file still counts
    // as given, so it clears the data. Keys match as whole names: nnm and model change nothing. A
    // percentage of 300 becomes 300 - 256 = 44, and 256 becomes 0.
    const Case cases[] = {
        {"", "", "bytes", 2, 2, 50},
        {"nnm_file=/m/a.onnx", "/m/a.onnx", "", 2, 2, 50}, // a file replaces the data
        {"nnm_file=\"/m/a:b.onnx\"", "/m/a:b.onnx", "", 2, 2, 50},
        {"nnm_file=''", "", "", 2, 2, 50},
        {"nnm_type=1", "", "bytes", 1, 2, 50}, // path and data untouched
        {"nnm_type=7", "", "bytes", 7, 2, 50}, // codes are not checked
        {"resize_method=9", "", "bytes", 2, 9, 50},
        {"resize_method=42", "", "bytes", 2, 42, 50},
        {"resize_percents=300", "", "bytes", 2, 2, 44}, // low 8 bits
        {"resize_percents=0", "", "bytes", 2, 2, 0},
        {"resize_percents=256", "", "bytes", 2, 2, 0},
        {"nnm_type=0:resize_method=4:resize_percents=75:nnm_file=m.bin", "m.bin", "", 0, 4, 75},
        {"model=x:nnm=y", "", "bytes", 2, 2, 50},
    };
    for (const Case& c : cases)
    {
        AIFrameGeneratorSettings block = Loaded();
        block.DeserializeSettings(c.options);
        EXPECT_EQ(block.GetModelInfo().path, c.path) << c.options;
        EXPECT_EQ(block.GetModelInfo().binaryData, c.data) << c.options;
        EXPECT_EQ(block.GetModelInfo().executorType, c.type) << c.options;
        EXPECT_EQ(block.GetResizeMethod(), c.method) << c.options;
        EXPECT_EQ(block.GetResizePercents(), c.percents) << c.options;
    }
}

TEST(AIFrameGenerator, DeserializeSettingsStopsAtTheFirstBadKeyInKeyOrder)
{
    // The keys apply in the order nnm_file, nnm_type, resize_method, resize_percents, whatever
    // the order of the string: the file is stored before the bad type fails.
    AIFrameGeneratorSettings block = Loaded();
    EXPECT_THROW(block.DeserializeSettings("nnm_type=gpu:nnm_file=m.onnx:resize_percents=10"),
                 std::invalid_argument);
    // There is no rollback: the new path and the cleared data remain, the type keeps its old
    // value, and resize_percents=10 is never reached, so 50 stays.
    EXPECT_EQ(block.GetModelInfo().path, "m.onnx");
    EXPECT_EQ(block.GetModelInfo().binaryData, "");
    EXPECT_EQ(block.GetModelInfo().executorType, NeuralNetworkModelInfo::AUTO);
    EXPECT_EQ(block.GetResizePercents(), 50);

    // The method is an integer code; a name does not read.
    EXPECT_THROW(block.DeserializeSettings("resize_method=lanczos"), std::invalid_argument);
    // This is a well-formed number that does not fit an int, hence a different exception from the
    // one for a name.
    EXPECT_THROW(block.DeserializeSettings("resize_method=99999999999"), std::out_of_range);
    EXPECT_EQ(block.GetResizeMethod(), SettingsResizer::Bicubic);
    EXPECT_THROW(block.DeserializeSettings("nnm_file=\"open"), SettingsException);
}

// An empty fixture: each TYPED_TEST on it is instantiated once per class in the list below, with
// TypeParam naming that class. Another filter with the same block joins by being added to the
// list.
template <class T> class FrameGeneratingFilter : public ::testing::Test
{
};
using FrameGeneratingFilters = ::testing::Types<SettingsFilterSlowMotion, SettingsFilterFPSDoubler>;
TYPED_TEST_SUITE(FrameGeneratingFilter, FrameGeneratingFilters);

TYPED_TEST(FrameGeneratingFilter, DeserializeFillsTheBlock)
{
    TypeParam s;
    s.Deserialize("");
    EXPECT_TRUE(s.GetFrameGeneratorSettings() == AIFrameGeneratorSettings());
    s.Deserialize("nnm_file='/m/x.onnx':nnm_type=1:resize_method=9:resize_percents=300");
    EXPECT_EQ(s.GetModelInfo().path, "/m/x.onnx");
    EXPECT_EQ(s.GetModelInfo().executorType, NeuralNetworkModelInfo::GPU);
    EXPECT_EQ(s.GetResizeMethod(), SettingsResizer::Lanczos);
    EXPECT_EQ(s.GetResizePercents(), 44);
    EXPECT_FALSE(s.IsEmpty());
}

TYPED_TEST(FrameGeneratingFilter, ComparesEveryFieldOfTheBlock)
{
    using Change = void (*)(TypeParam&);
    // Each entry changes one field to a value that base does not have. A field added to the block
    // needs an entry here, or a comparison that forgets it will pass.
    const Change changes[] = {
        [](TypeParam& s) { s.SetModelPath("/m/other.onnx"); },
        [](TypeParam& s) { s.SetModelBinaryData("other"); },
        [](TypeParam& s) { s.SetModelType(NeuralNetworkModelInfo::CPU); },
        [](TypeParam& s) { s.SetResizeMethod(SettingsResizer::Spline); },
        [](TypeParam& s) { s.SetResizePercents(51); },
    };
    TypeParam base;
    base.Deserialize("nnm_file=/m/a.onnx:nnm_type=2:resize_method=2:resize_percents=50");
    const std::unique_ptr<Korvel::Proc::Settings> clone(base.Clone());
    EXPECT_EQ(clone->GetClassId(), TypeParam::CLASS_ID);
    EXPECT_TRUE(clone->IsEqualTo(base));
    EXPECT_TRUE(base.IsEqualTo(*clone));
    for (const Change change : changes)
    {
        // A new copy each round keeps the changes from adding up, so a false result can come only
        // from the one field changed.
        TypeParam other = base;
        change(other);
        EXPECT_FALSE(base.IsEqualTo(other));
        EXPECT_FALSE(other.IsEqualTo(base));
    }
}

TEST(FrameGeneratingFilters, AreNotComparableWithEachOther)
{
    SettingsFilterSlowMotion slow;
    SettingsFilterFPSDoubler doubler;
    // Both get the same string and so equal blocks; the classes alone make the comparison throw.
    slow.Deserialize("nnm_file=m.onnx");
    doubler.Deserialize("nnm_file=m.onnx");
    EXPECT_THROW(slow.IsEqualTo(doubler), std::bad_cast);
    EXPECT_THROW(doubler.IsEqualTo(slow), std::bad_cast);
    EXPECT_EQ(SettingsFilterSlowMotion::CLASS_ID, "FilterSlowMotion");
    EXPECT_EQ(SettingsFilterFPSDoubler::CLASS_ID, "FilterFPSDoubler");
}

TEST(FrameGeneratingFilters, CommandLineListsTheirKeys)
{
    for (const char* id : {"FilterSlowMotion", "FilterFPSDoubler"})
    {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(Korvel::Tools::RunCli({"keys", id}, in, out, err), 0);
        // The keys are listed in the order in which they are applied, not alphabetically by chance
        // of the table.
        EXPECT_EQ(out.str(), "nnm_file\nnnm_type\nresize_method\nresize_percents\n") << id;
    }
}

} // namespace
