/*
 * Checks the resizer's settings through their setters, comparison and copying, then through the
 * option strings they are read from, and last through what the registry, the command line tool and
 * the node descriptions report about them. Much of it is table driven: a row holds functions that
 * configure fresh objects, so no state passes from one row to the next. The option string tests
 * build the expected object through the setters and compare it with the parsed one as text, so
 * they lean on the setter tests being right. Failing strings get the same comparison, because a
 * read that throws can leave the keys handled before the error in the object.
 */
#include "TestSupport.h"

#include <Cli.h>

#include <Proc/Settings/NodeDescription.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioCompressor.h>
#include <Proc/Settings/SettingsResizer.h>

#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using Korvel::Conf::FrameInfo;
using Korvel::Proc::Color;
using Korvel::Proc::CropInfo;
using Korvel::Proc::ImplNames;
using Korvel::Proc::NeuralNetworkModelInfo;
using Korvel::Proc::SettingsException;
using Korvel::Proc::SettingsResizer;
using S = SettingsResizer;
using Korvel::Test::ThrowsWith;

// The failure table keeps only the c_str() pointers of these two messages. They have to remain
// namespace-scope strings, since a local or temporary string would leave those pointers dangling.
const std::string kSizesError =
    "Error: Can't parse sizes, no 'x' symbol, use following format: [a]x[b]";
const std::string kAspectError =
    "Error: Can't parse aspect, no 'x' symbol, use following format: [a]x[b]";

// Puts all four fields into one string, so that one expectation compares a whole frame and a
// failure prints both frames in full. {1280, 720, 4, 3} becomes "1280x720 (4:3)".
std::string Text(const FrameInfo& f)
{
    return std::to_string(f.width) + "x" + std::to_string(f.height) + " (" +
           std::to_string(f.aspectNum) + ":" + std::to_string(f.aspectDen) + ")";
}

TEST(Resizer, Defaults)
{
    const S s;
    EXPECT_EQ(s.GetClassId(), "$$RESIZE$$");
    EXPECT_EQ(s.GetImplName(), ImplNames::DEFAULT);
    // The sides are unsigned, so no negative side can cancel a positive one in this sum. One
    // nonzero side is enough to fail it.
    EXPECT_EQ(s.GetCrop().left + s.GetCrop().right + s.GetCrop().top + s.GetCrop().bottom, 0u);
    EXPECT_EQ(s.GetBackgroundColor(), Color(0, 0, 0, 255));
    EXPECT_EQ(s.GetMaximumWidth(), 0u);
    EXPECT_EQ(s.GetMaximumHeight(), 0u);
    EXPECT_EQ(s.GetUserValue1(), 0u);
    EXPECT_EQ(s.GetUserValue2(), 0u);
    EXPECT_EQ(s.GetSizeMode(), S::Custom);
    EXPECT_EQ(s.GetCustomMode(), S::Fit);
    // The tests of rejected setter calls expect this same 800x600 target with 1:1 aspect after a
    // failure. A new default has to be changed there too.
    EXPECT_EQ(Text(s.GetFrameInfo()), Text({800, 600, 1, 1}));
    EXPECT_EQ(s.GetScaleFactor(), 1.0);
    EXPECT_FALSE(s.GetOddWidthAllowed());
    EXPECT_FALSE(s.GetOddHeightAllowed());
    EXPECT_EQ(s.GetResizeMethod(), S::FastBilinear);
    EXPECT_TRUE(s.GetModel() == NeuralNetworkModelInfo());
    EXPECT_EQ(s.GetModelChannelCount(), 3);
    EXPECT_FALSE(s.IsEmpty());
    EXPECT_EQ(Korvel::Proc::SizeMode::MODE, "SIZE_MODE");
}

TEST(Resizer, ResizeMethodNames)
{
    // The order of the rows is part of the test: a row's index is the numeric code its method must
    // have. "lanczos" stands at index 9, so S::Lanczos must be 9. Option strings carry these
    // numbers, so moving an enumerator changes what an existing string selects.
    const std::vector<std::pair<std::string, S::ResizeMethods>> expected{
        {"fast_bilinear", S::FastBilinear},
        {"bilinear", S::Bilinear},
        {"bicubic", S::Bicubic},
        {"x", S::X},
        {"point", S::Point},
        {"area", S::Area},
        {"bicublin", S::Bicublin},
        {"gauss", S::Gauss},
        {"sinc", S::Sinc},
        {"lanczos", S::Lanczos},
        {"spline", S::Spline},
    };
    // Equal sizes, together with finding each expected name below, also rule out extra entries in
    // the table.
    ASSERT_EQ(S::s_resizeMethods.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const auto& [name, method] = expected[i];
        // This has to be an ASSERT: at() on the next line throws for a missing name, which would
        // end the test without saying which name it was.
        ASSERT_EQ(S::s_resizeMethods.count(name), 1u) << name;
        EXPECT_EQ(S::s_resizeMethods.at(name), method) << name;
        EXPECT_EQ(static_cast<std::size_t>(method), i) << name;
    }
}

TEST(Resizer, ModeSettersSelectTheirSizeMode)
{
    S s;
    s.SetCustomMode(S::Letterbox, {1280, 720, 4, 3});
    EXPECT_EQ(s.GetSizeMode(), S::Custom);
    EXPECT_EQ(s.GetCustomMode(), S::Letterbox);
    EXPECT_EQ(Text(s.GetFrameInfo()), Text({1280, 720, 4, 3}));
    // Storing a factor also moves the object from Custom to Scale, so no separate SetSizeMode call
    // is needed. The letterbox mode and its frame stay stored underneath.
    s.SetCustomScale(0.25);
    EXPECT_EQ(s.GetSizeMode(), S::Scale);
    EXPECT_EQ(s.GetScaleFactor(), 0.25);
    // Choosing another size mode keeps the data of the others.
    s.SetSizeMode(S::Half);
    EXPECT_EQ(s.GetSizeMode(), S::Half);
    EXPECT_EQ(s.GetCustomMode(), S::Letterbox);
    EXPECT_EQ(Text(s.GetFrameInfo()), Text({1280, 720, 4, 3}));
    EXPECT_EQ(s.GetScaleFactor(), 0.25);
    // SetSizeMode alone brings the earlier custom choice back into use: Letterbox was stored at
    // the start and has survived both Scale and Half.
    s.SetSizeMode(S::Custom);
    EXPECT_EQ(s.GetCustomMode(), S::Letterbox);
}

TEST(Resizer, SettersRejectAndKeepTheirField)
{
    struct Case
    {
        std::function<void(S&)> set;
        const char* message;
        // Name of the setter, searched for in the function recorded with the exception. It shows
        // that the setter itself reported the error.
        const char* function;
    };
    // Differs from the default target in all four fields, so a setter that stored the frame before
    // checking the mode would be caught by the frame comparison below. The lambdas capture it by
    // reference, so it must outlive the table.
    const FrameInfo frame{1, 2, 3, 4};
    // The enum rows try a value beyond each end of the range, -1 being the lower one. The NaN row
    // matters because every ordered comparison with NaN is false: a check written as "factor <= 0"
    // would let it through, while one that demands "factor > 0" rejects it.
    const std::vector<Case> cases{
        {[](S& s) { s.SetImplName(""); }, "Empty impl name", "SetImplName"},
        {[](S& s) { s.SetSizeMode(static_cast<S::SizeModes>(5)); }, "Bad size mode", "SetSizeMode"},
        {[](S& s) { s.SetSizeMode(static_cast<S::SizeModes>(-1)); }, "Bad size mode",
         "SetSizeMode"},
        {[&](S& s) { s.SetCustomMode(static_cast<S::CustomModes>(6), frame); }, "Bad custom mode",
         "SetCustomMode"},
        {[&](S& s) { s.SetCustomMode(static_cast<S::CustomModes>(-1), frame); }, "Bad custom mode",
         "SetCustomMode"},
        {[](S& s) { s.SetCustomScale(0); }, "Custom scale have to be positive", "SetCustomScale"},
        {[](S& s) { s.SetCustomScale(-0.5); }, "Custom scale have to be positive",
         "SetCustomScale"},
        {[](S& s) { s.SetCustomScale(std::numeric_limits<double>::quiet_NaN()); },
         "Custom scale have to be positive", "SetCustomScale"},
    };
    for (const Case& c : cases)
    {
        S s;
        EXPECT_TRUE(ThrowsWith<SettingsException>([&] { c.set(s); }, c.message)) << c.function;
        try
        {
            // The setter runs a second time because ThrowsWith consumes the first exception, and
            // the function name has to be read from a caught one. If nothing is thrown here, the
            // expectation above has already failed. The checks below therefore see the object
            // after two rejected calls.
            c.set(s);
        }
        catch (const SettingsException& e)
        {
            EXPECT_NE(Korvel::Test::FunctionOf(e).find(c.function), std::string::npos)
                << Korvel::Test::FunctionOf(e);
        }
        EXPECT_EQ(s.GetImplName(), ImplNames::DEFAULT);
        EXPECT_EQ(s.GetSizeMode(), S::Custom);
        EXPECT_EQ(s.GetCustomMode(), S::Fit);
        EXPECT_EQ(Text(s.GetFrameInfo()), Text({800, 600, 1, 1}));
        EXPECT_EQ(s.GetScaleFactor(), 1.0);
    }
}

TEST(Resizer, IsEnabled)
{
    struct Case
    {
        const char* name;
        std::function<void(S&)> configure;
        bool enabled;
    };
    // Only the input size mode can switch the resizer off, and only while nothing is cropped.
    // Maximum sizes and a resize method do not count as work in that mode, whereas a factor of 1.0
    // still counts as enabled because the mode is Scale.
    const std::vector<Case> cases{
        {"Default", [](S&) {}, true},
        {"InputSize",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             s.SetMaximumWidth(640);
             s.SetMaximumHeight(480);
             s.SetResizeMethod(S::Lanczos);
         },
         false},
        {"InputSizeCropBottom",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             CropInfo crop;
             // One cropped side is enough to enable the settings again, even though the size mode
             // stays at InputSize.
             crop.bottom = 2;
             s.SetCrop(crop);
         },
         true},
        {"Half", [](S& s) { s.SetSizeMode(S::Half); }, true},
        {"ScaleOne", [](S& s) { s.SetCustomScale(1.0); }, true},
    };
    for (const Case& c : cases)
    {
        S s;
        c.configure(s);
        EXPECT_EQ(s.IsEnabled(), c.enabled) << c.name;
    }
}

// Gives every member a value other than its default.
void SetEveryMember(S& s)
{
    s.SetImplName(ImplNames::FFMPEG);
    CropInfo crop;
    crop.left = 1;
    crop.right = 2;
    crop.top = 3;
    crop.bottom = 4;
    s.SetCrop(crop);
    s.SetBackgroundColor(Color(10, 20, 30, 40));
    s.SetMaximumWidth(1920);
    s.SetMaximumHeight(1080);
    s.SetUserValue1(7);
    s.SetUserValue2(8);
    // The scale has to be set before the custom mode, because each of these setters also selects
    // its own size mode. In this order the object ends in Custom with 2.5 still stored; the other
    // way round it would end in Scale, and the clone test expects Custom.
    s.SetCustomScale(2.5);
    s.SetCustomMode(S::Crop, {1280, 720, 4, 3});
    s.SetOddWidthAllowed(true);
    s.SetOddHeightAllowed(true);
    s.SetResizeMethod(S::Spline);
    NeuralNetworkModelInfo model;
    model.path = "/models/upscale.onnx";
    model.binaryData = "bytes";
    model.executorType = NeuralNetworkModelInfo::GPU;
    s.SetModel(model);
    s.SetModelChannelCount(4);
}

TEST(Resizer, EqualityComparesTheDataOfTheSizeModeInUse)
{
    struct Case
    {
        const char* name;
        std::function<void(S&)> base; // applied to both objects
        // Applied to the second object only, after the base, so the two differ by just this step.
        std::function<void(S&)> change;
        bool equal;
    };
    const auto none = [](S&) {};
    const auto inputSize = [](S& s) { s.SetSizeMode(S::InputSize); };
    const auto scale = [](S& s) { s.SetCustomScale(0.5); };
    const auto custom = [](S& s) { s.SetCustomMode(S::Letterbox, {1280, 720, 1, 1}); };
    // Builds a change that sets one crop side to 5 and leaves the others alone, with the side
    // picked by a pointer to member. The inner lambda captures that pointer by value because it is
    // called long after this outer call has returned.
    const auto crop = [](uint32_t CropInfo::*side)
    {
        return [side](S& s)
        {
            CropInfo c = s.GetCrop();
            c.*side = 5;
            s.SetCrop(c);
        };
    };
    // Does the same for one field of the target frame. It passes the current custom mode back to
    // SetCustomMode, so that the edited field is the only difference; the edit function is
    // captured by value because the table outlives this call.
    const auto frame = [](std::function<void(FrameInfo&)> edit)
    {
        return [edit](S& s)
        {
            FrameInfo f = s.GetFrameInfo();
            edit(f);
            s.SetCustomMode(s.GetCustomMode(), f);
        };
    };
    // A row marked true names data that equality leaves out. The rows without a base compare in
    // the default Custom size mode. The model channel count is left out of equality altogether,
    // although cloning copies it, so equal settings may still differ there.
    const std::vector<Case> cases{
        {"Same", none, none, true},
        {"ImplName", none, [](S& s) { s.SetImplName("other"); }, false},
        {"CropLeft", none, crop(&CropInfo::left), false},
        {"CropRight", none, crop(&CropInfo::right), false},
        {"CropTop", none, crop(&CropInfo::top), false},
        {"CropBottom", none, crop(&CropInfo::bottom), false},
        {"ColorR", none, [](S& s) { s.SetBackgroundColor(Color(1, 0, 0, 255)); }, false},
        {"ColorG", none, [](S& s) { s.SetBackgroundColor(Color(0, 1, 0, 255)); }, false},
        {"ColorB", none, [](S& s) { s.SetBackgroundColor(Color(0, 0, 1, 255)); }, false},
        {"ColorA", none, [](S& s) { s.SetBackgroundColor(Color(0, 0, 0, 254)); }, false},
        {"MaximumWidth", none, [](S& s) { s.SetMaximumWidth(1); }, false},
        {"MaximumHeight", none, [](S& s) { s.SetMaximumHeight(1); }, false},
        {"UserValue1", none, [](S& s) { s.SetUserValue1(1); }, false},
        {"UserValue2", none, [](S& s) { s.SetUserValue2(1); }, false},
        {"SizeMode", none, [](S& s) { s.SetSizeMode(S::Quarter); }, false},
        {"OddWidth", none, [](S& s) { s.SetOddWidthAllowed(true); }, false},
        {"OddHeight", none, [](S& s) { s.SetOddHeightAllowed(true); }, false},
        {"ResizeMethod", none, [](S& s) { s.SetResizeMethod(S::Area); }, false},
        {"ModelPath", none,
         [](S& s)
         {
             NeuralNetworkModelInfo m;
             m.path = "m.onnx";
             s.SetModel(m);
         },
         false},
        {"ModelExecutor", none,
         [](S& s)
         {
             NeuralNetworkModelInfo m;
             m.executorType = NeuralNetworkModelInfo::AUTO;
             s.SetModel(m);
         },
         false},
        {"ModelChannelCountIgnored", none, [](S& s) { s.SetModelChannelCount(1); }, true},
        // InputSize: neither the scale nor the custom data count.
        {"InputSizeScale", inputSize,
         [](S& s)
         {
             s.SetCustomScale(3.0);
             // SetCustomScale has just moved the object to Scale. Without going back to InputSize
             // the row would compare two different size modes and say nothing about the unused
             // factor.
             s.SetSizeMode(S::InputSize);
         },
         true},
        {"InputSizeCustom", inputSize,
         [](S& s)
         {
             s.SetCustomMode(S::Stretch, {1, 1, 1, 1});
             s.SetSizeMode(S::InputSize);
         },
         true},
        // Scale: the factor exactly, not the custom data.
        {"ScaleFactor", scale, [](S& s) { s.SetCustomScale(0.5000001); }, false},
        {"ScaleCustom", scale,
         [](S& s)
         {
             s.SetCustomMode(S::Stretch, {1, 1, 1, 1});
             // Returns to Scale with the factor of the base, since SetCustomMode had selected
             // Custom. Only the unused custom data then differs between the objects.
             s.SetCustomScale(0.5);
         },
         true},
        // Custom: the custom mode and all four target members, not the scale.
        {"CustomMode", custom, [](S& s) { s.SetCustomMode(S::Crop, s.GetFrameInfo()); }, false},
        {"TargetWidth", custom, frame([](FrameInfo& f) { f.width = 1; }), false},
        {"TargetHeight", custom, frame([](FrameInfo& f) { f.height = 1; }), false},
        {"TargetAspectNum", custom, frame([](FrameInfo& f) { f.aspectNum = 2; }), false},
        {"TargetAspectDen", custom, frame([](FrameInfo& f) { f.aspectDen = 2; }), false},
        {"CustomScale", custom,
         [](S& s)
         {
             // The frame is copied first so that the final SetCustomMode can restore exactly the
             // custom data of the base. The detour through SetCustomScale leaves 9.0 stored but
             // not in use.
             const FrameInfo f = s.GetFrameInfo();
             s.SetCustomScale(9.0);
             s.SetCustomMode(S::Letterbox, f);
         },
         true},
    };
    for (const Case& c : cases)
    {
        S a;
        S b;
        c.base(a);
        c.base(b);
        c.change(b);
        // Both operand orders, the negated operator and the virtual call through the base class
        // must agree, so a member added to one of these paths but not to another shows up here.
        EXPECT_EQ(a == b, c.equal) << c.name;
        EXPECT_EQ(b == a, c.equal) << c.name;
        EXPECT_EQ(a != b, !c.equal) << c.name;
        EXPECT_EQ(static_cast<const Korvel::Proc::Settings&>(a).IsEqualTo(b), c.equal) << c.name;
    }
}

TEST(Resizer, IsEqualToAnotherClassThrowsBadCast)
{
    const S s;
    const Korvel::Proc::SettingsAudioCompressor other;
    // Both objects are Settings, so the compiler accepts the call and the mismatch appears only at
    // run time. Callers must compare objects of the same class: a different one gives an
    // exception, not false.
    EXPECT_THROW(s.IsEqualTo(other), std::bad_cast);
}

TEST(Resizer, CloneCopiesEveryMember)
{
    S s;
    SetEveryMember(s);
    const std::unique_ptr<Korvel::Proc::Settings> clone(s.Clone());
    // Casting to a reference throws std::bad_cast if the clone has another class, so a wrong type
    // ends the test here and no null check is needed.
    const auto& c = dynamic_cast<const S&>(*clone);
    EXPECT_TRUE(c == s);
    // The members are also checked one by one because the equality above cannot vouch for all of
    // them: in Custom mode it skips the scale factor, and it never looks at the channel count.
    EXPECT_EQ(c.GetImplName(), ImplNames::FFMPEG);
    EXPECT_EQ(c.GetCrop().left, 1u);
    EXPECT_EQ(c.GetCrop().bottom, 4u);
    EXPECT_EQ(c.GetBackgroundColor(), Color(10, 20, 30, 40));
    EXPECT_EQ(c.GetMaximumWidth(), 1920u);
    EXPECT_EQ(c.GetMaximumHeight(), 1080u);
    EXPECT_EQ(c.GetUserValue1(), 7u);
    EXPECT_EQ(c.GetUserValue2(), 8u);
    EXPECT_EQ(c.GetSizeMode(), S::Custom);
    EXPECT_EQ(c.GetCustomMode(), S::Crop);
    EXPECT_EQ(Text(c.GetFrameInfo()), Text({1280, 720, 4, 3}));
    EXPECT_EQ(c.GetScaleFactor(), 2.5);
    EXPECT_TRUE(c.GetOddWidthAllowed());
    EXPECT_TRUE(c.GetOddHeightAllowed());
    EXPECT_EQ(c.GetResizeMethod(), S::Spline);
    EXPECT_EQ(c.GetModel().path, "/models/upscale.onnx");
    EXPECT_EQ(c.GetModel().binaryData, "bytes");
    EXPECT_EQ(c.GetModel().executorType, NeuralNetworkModelInfo::GPU);
    EXPECT_EQ(c.GetModelChannelCount(), 4);
}

TEST(Resizer, Registered)
{
    const auto created = Korvel::Proc::Registry::Create("$$RESIZE$$");
    ASSERT_NE(created, nullptr);
    // The pointer form of dynamic_cast gives null for a wrong class, which turns a mistaken
    // registration into an ordinary failed expectation.
    EXPECT_NE(dynamic_cast<S*>(created.get()), nullptr);
    const auto* entry = Korvel::Proc::Registry::Find("$$RESIZE$$");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->options, nullptr);
    // The order of the keys is compared as well as their names. The leading size of an option
    // string has no key, so it does not appear in this list.
    EXPECT_EQ(entry->options()->Keys(),
              (std::vector<std::string>{"aspect", "impl", "size_mode", "custom_mode", "scale",
                                        "resize_mode", "resize_method", "odd_w_allowed",
                                        "odd_h_allowed", "nnm_file", "nnm_type", "nnm_channels"}));
}

TEST(Resizer, ListedAndCheckedByTheCli)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Korvel::Tools::RunCli({"list"}, in, out, err), 0);
    EXPECT_NE(out.str().find("$$RESIZE$$\tSettingsResizer\n"), std::string::npos) << out.str();

    // Empties the captured output, since the searches below would otherwise also look through the
    // text of the previous command.
    out.str("");
    EXPECT_EQ(
        Korvel::Tools::RunCli({"check", "$$RESIZE$$", "1280x720:custom_mode=3"}, in, out, err), 0);
    EXPECT_NE(out.str().find("ok"), std::string::npos) << out.str();
    out.str("");
    // Code 6 is the same one the setter test rejects. Here the rejection must reach the user as a
    // nonzero exit code and not as an exception.
    EXPECT_NE(Korvel::Tools::RunCli({"check", "$$RESIZE$$", "640x480:custom_mode=6"}, in, out, err),
              0);
    // The two streams are joined because the test does not fix which of them carries the message.
    EXPECT_NE((out.str() + err.str()).find("Bad custom mode"), std::string::npos)
        << out.str() << err.str();
}

// --- The option string ------------------------------------------------------------------------

// What Deserialize leaves in the object, as text, for comparing whole states in one line.
std::string State(const S& s)
{
    // Flags and enums print as numbers, and the scale has six decimals, so 0.5 appears as
    // "0.500000" and smaller differences are lost. Crop, background colour, maximum sizes and user
    // values are not included, so a test that needs them must check them separately.
    return std::to_string(s.GetSizeMode()) + "/" + std::to_string(s.GetCustomMode()) + " " +
           Text(s.GetFrameInfo()) + " scale " + std::to_string(s.GetScaleFactor()) + " odd " +
           std::to_string(s.GetOddWidthAllowed()) + std::to_string(s.GetOddHeightAllowed()) +
           " method " + std::to_string(s.GetResizeMethod()) + " impl " + s.GetImplName() +
           " model " + s.GetModel().path + "|" + s.GetModel().binaryData + "|" +
           std::to_string(s.GetModel().executorType) + " channels " +
           std::to_string(s.GetModelChannelCount());
}

struct ReadCase
{
    const char* options;
    std::function<void(S&)> expected; // applied to a default object through the setters
};

TEST(ResizerOptions, Reads)
{
    const std::vector<ReadCase> cases{
        {"", [](S&) {}},
        // No size mode: Custom, the leading size as target, HalfStretchCrop by default.
        {"640x480",
         [](S& s) {
             // A string without "custom_mode" gives HalfStretchCrop, whereas a newly constructed
             // object has Fit. Reading a bare size therefore changes the mode as well as the
             // target.
             s.SetCustomMode(S::HalfStretchCrop, {640, 480, 1, 1});
         }},
        {"640x480:",
         [](S& s) {
             s.SetCustomMode(S::HalfStretchCrop, {640, 480, 1, 1});
         }},
        {"1280x720:custom_mode=3:resize_method=lanczos",
         [](S& s)
         {
             s.SetCustomMode(S::Letterbox, {1280, 720, 1, 1});
             s.SetResizeMethod(S::Lanczos);
         }},
        {"1280x720:custom_mode=2:aspect=16x11",
         [](S& s) {
             s.SetCustomMode(S::Fit, {1280, 720, 16, 11});
         }},
        {"1280x720:aspect='4x3'",
         [](S& s) {
             // The quotes around the value are removed before it is split at the 'x'; otherwise
             // "'4" would not convert to a number.
             s.SetCustomMode(S::HalfStretchCrop, {1280, 720, 4, 3});
         }},
        // Another size mode ignores the leading size and keeps the target frame.
        {"640x480:size_mode=0", [](S& s) { s.SetSizeMode(S::InputSize); }},
        {"0x0:size_mode=1:custom_mode=9", [](S& s) { s.SetSizeMode(S::Half); }},
        // "scale" selects Scale whatever "size_mode" says.
        {"640x480:scale=0.5", [](S& s) { s.SetCustomScale(0.5); }},
        {"640x480:size_mode=4:custom_mode=1:scale=2", [](S& s) { s.SetCustomScale(2); }},
        {"640x480:size_mode=0:odd_w_allowed=1:odd_h_allowed=2",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             s.SetOddWidthAllowed(true);
             // The string gives 2 for this flag, so a number other than 1 also counts as true.
             s.SetOddHeightAllowed(true);
         }},
        {"640x480:size_mode=0:odd_h_allowed=1",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             s.SetOddHeightAllowed(true);
         }},
        {"1x1:size_mode=2:impl=\"ffmpeg\"",
         [](S& s)
         {
             s.SetSizeMode(S::Quarter);
             s.SetImplName("ffmpeg");
         }},
        // The integer code unchecked; the name wins over the code; unknown names are ignored.
        {"1x1:size_mode=0:resize_mode=99",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             // The cast makes a value that no enumerator has. SetResizeMethod stores it without a
             // range check, unlike the setters for the size mode and the custom mode.
             s.SetResizeMethod(static_cast<S::ResizeMethods>(99));
         }},
        {"1x1:size_mode=0:resize_method=bicubic:resize_mode=7",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             // Code 7 would be Gauss. The name stands before the code in this string and still
             // wins, so the result does not come from the last key written.
             s.SetResizeMethod(S::Bicubic);
         }},
        {"1x1:size_mode=0:resize_method=nearest", [](S& s) { s.SetSizeMode(S::InputSize); }},
        // The name is looked up without its quotes.
        {"1x1:size_mode=0:resize_method='lanczos'",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             s.SetResizeMethod(S::Lanczos);
         }},
        {"1x1:size_mode=0:resize_mode=4:resize_method=nearest",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             // Code 4 is Point. The unknown name that follows neither throws nor resets the
             // method, so the value from the code remains.
             s.SetResizeMethod(S::Point);
         }},
        {"1x1:size_mode=0:nnm_file='/models/up x2.onnx':nnm_type=2:nnm_channels=1",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             NeuralNetworkModelInfo m;
             m.path = "/models/up x2.onnx";
             m.executorType = NeuralNetworkModelInfo::AUTO;
             s.SetModel(m);
             s.SetModelChannelCount(1);
         }},
        // Conversions as the integer codec reads them: 7.9 is 7, a prefix of digits counts.
        {"640x480:custom_mode=4.9",
         [](S& s) {
             // 4.9 is cut to 4, which is Crop; rounding would have given 5.
             s.SetCustomMode(S::Crop, {640, 480, 1, 1});
         }},
        // The ends of what the 32-bit fields take: sizes are unsigned, aspect terms signed.
        {"4294967295x0",
         [](S& s) {
             // 4294967295 is the largest unsigned 32-bit value. The zero height next to it shows
             // that reading sets no minimum size either.
             s.SetCustomMode(S::HalfStretchCrop, {4294967295u, 0, 1, 1});
         }},
        {"0x4294967295:aspect=-2147483648x2147483647",
         [](S& s) {
             // The lowest signed 32-bit value is written as a subtraction because the literal
             // 2147483648 does not fit in a 32-bit int, so negating it would be done in another
             // type.
             s.SetCustomMode(S::HalfStretchCrop, {0, 4294967295u, -2147483647 - 1, 2147483647});
         }},
    };
    for (const ReadCase& c : cases)
    {
        S actual;
        actual.Deserialize(c.options);
        S expected;
        c.expected(expected);
        // Both objects start from the defaults, so this also proves that keys missing from the
        // string left their members at the expected values.
        EXPECT_EQ(State(actual), State(expected)) << c.options;
    }
}

TEST(ResizerOptions, OddFlagsAreResetWhenAbsent)
{
    S s;
    s.SetOddWidthAllowed(true);
    s.SetOddHeightAllowed(true);
    s.Deserialize("640x480:size_mode=0");
    EXPECT_FALSE(s.GetOddWidthAllowed());
    EXPECT_FALSE(s.GetOddHeightAllowed());
    // An empty string changes nothing at all.
    s.SetOddWidthAllowed(true);
    // The empty string has to return before the flags are reset; if it were treated like a string
    // without keys, the flag set just above would be cleared.
    s.Deserialize("");
    EXPECT_TRUE(s.GetOddWidthAllowed());
}

// A string without "size_mode" selects the custom mode, whatever mode the object was in.
TEST(ResizerOptions, SizeModeIsCustomWhenAbsent)
{
    for (const S::SizeModes before : {S::InputSize, S::Half, S::Quarter, S::Scale})
    {
        S s;
        // Scale is entered through SetCustomScale so that the object also holds a factor other
        // than the default, which must not keep it in Scale when the string has no "scale" key.
        if (before == S::Scale)
            s.SetCustomScale(2);
        else
            s.SetSizeMode(before);
        s.Deserialize("640x480:nnm_channels=1");
        EXPECT_EQ(s.GetSizeMode(), S::Custom) << before;
        EXPECT_EQ(s.GetCustomMode(), S::HalfStretchCrop) << before;
        EXPECT_EQ(s.GetFrameInfo().width, 640u) << before;
    }
}

// The target frame read from a string has square pixels unless "aspect" says otherwise.
TEST(ResizerOptions, AspectIsSquareWhenAbsent)
{
    S s;
    // Starts from a 4:3 target, so the 1:1 expected below can only come from the read and not from
    // the constructor's default.
    s.SetCustomMode(S::Fit, {1280, 720, 4, 3});
    s.Deserialize("640x480:custom_mode=1");
    EXPECT_EQ(s.GetFrameInfo().aspectNum, 1);
    EXPECT_EQ(s.GetFrameInfo().aspectDen, 1);
    // rfind with position 0 can match only at the start of the text, so a result of 0 means
    // "begins with". The full form writes the aspect even when it is 1x1.
    EXPECT_EQ(Korvel::Proc::WriteOptions(s, Korvel::Proc::WriteForm::Full)
                  .rfind("640x480:aspect=1x1:", 0),
              0u);
}

TEST(ResizerOptions, ModelPathKeepsTheModelData)
{
    S s;
    NeuralNetworkModelInfo m;
    m.binaryData = "bytes";
    s.SetModel(m);
    // SetModel replaces the whole model, so reading "nnm_file" must change the path within the
    // stored model. Starting from an empty one would drop the binary data.
    s.Deserialize("1x1:size_mode=0:nnm_file=a.onnx");
    EXPECT_EQ(s.GetModel().path, "a.onnx");
    EXPECT_EQ(s.GetModel().binaryData, "bytes");
}

struct FailCase
{
    const char* options;
    const char* message; // a SettingsException description, or null for std::invalid_argument
    std::function<void(S&)> expected; // the state left behind, from a default object
};

TEST(ResizerOptions, Failures)
{
    const std::vector<FailCase> cases{
        // Without ':' the whole text is the size, and it holds no 'x'.
        {"size_mode=0", kSizesError.c_str(), [](S&) {}},
        {"640*480:size_mode=0", kSizesError.c_str(), [](S&) {}},
        {":size_mode=0", kSizesError.c_str(), [](S&) {}},
        {"x480:size_mode=0", nullptr, [](S&) {}},
        {"640x:size_mode=0", nullptr, [](S&) {}},
        // The aspect is read first: nothing after it is applied.
        {"640x480:aspect=4:3:impl=k", kAspectError.c_str(), [](S&) {}},
        {"640x480:impl=k:aspect=ax3", nullptr, [](S&) {}},
        {"640x480:impl=", "Empty impl name", [](S&) {}},
        {"640x480:impl=''", "Empty impl name", [](S&) {}},
        {"640x480:impl=k:size_mode=two", nullptr, [](S& s) { s.SetImplName("k"); }},
        {"640x480:scale=0", "Custom scale have to be positive", [](S&) {}},
        {"640x480:scale=-1:impl=k", "Custom scale have to be positive",
         [](S& s) { s.SetImplName("k"); }},
        {"640x480:odd_w_allowed=yes", nullptr, [](S&) {}},
        // Every key is read before the size choice is validated and stored; the odd flags are
        // stored only after it.
        {"640x480:custom_mode=6:impl=k:nnm_channels=5:odd_w_allowed=1:resize_method=area",
         "Bad custom mode",
         [](S& s)
         {
             // The string also sets odd_w_allowed=1, yet the expected object keeps that flag false
             // and its target at 800x600. The three keys set here were already stored when the
             // custom mode was rejected.
             s.SetImplName("k");
             s.SetModelChannelCount(5);
             s.SetResizeMethod(S::Area);
         }},
        {"640x480:size_mode=5:nnm_type=1", "Bad size mode",
         [](S& s)
         {
             NeuralNetworkModelInfo m;
             m.executorType = NeuralNetworkModelInfo::GPU;
             // Code 1 is the GPU, and it remains stored although the size mode is then rejected.
             s.SetModel(m);
         }},
        {"640x480:size_mode=-1", "Bad size mode", [](S&) {}},
        // A failing key keeps what was stored before it; the size choice is not stored.
        {"640x480:impl=k:size_mode=0:odd_h_allowed=1:nnm_channels=abc", nullptr,
         [](S& s) { s.SetImplName("k"); }},
        // The scale goes through its setter as it is read, which also selects Scale.
        {"640x480:scale=2:nnm_type=gpu", nullptr, [](S& s) { s.SetCustomScale(2); }},
    };
    for (const FailCase& c : cases)
    {
        S actual;
        // The two kinds of failure have different types: broken rules of the settings throw
        // SettingsException with a fixed text, while text that is no number lets
        // std::invalid_argument through from the conversion.
        if (c.message != nullptr)
            EXPECT_TRUE(
                ThrowsWith<SettingsException>([&] { actual.Deserialize(c.options); }, c.message))
                << c.options;
        else
            EXPECT_THROW(actual.Deserialize(c.options), std::invalid_argument) << c.options;
        S expected;
        c.expected(expected);
        // Nothing is rolled back after a failure. The comparison pins down exactly which keys had
        // taken effect, so changing the order in which keys are read or stored breaks rows here
        // even if the exceptions stay the same.
        EXPECT_EQ(State(actual), State(expected)) << c.options;
    }
}

TEST(ResizerOptions, SizeErrorNamesParseXStr)
{
    S s;
    try
    {
        s.Deserialize("size_mode=0");
        // FAIL records the failure and returns from the test. A string without ':' is taken whole
        // as the size, which is why this one reaches the size parser.
        FAIL() << "did not throw";
    }
    catch (const SettingsException& e)
    {
        EXPECT_NE(Korvel::Test::FunctionOf(e).find("ParseXStr"), std::string::npos)
            << Korvel::Test::FunctionOf(e);
    }
}

// A number that does not fit its 32-bit field is an error, as the standard conversions report
// one outside their type, never a wrapped value; nothing is stored.
TEST(ResizerOptions, SizesThatDoNotFitTheirFieldThrowOutOfRange)
{
    // The expected text is the prefix, the number as given and the range of the field. "-1x5"
    // yields "Error: Can't parse sizes, -1 does not fit in [0, 4294967295]".
    const std::string sizes = "Error: Can't parse sizes, ";
    const std::string aspect = "Error: Can't parse aspect, ";
    const std::string unsigned32 = " does not fit in [0, 4294967295]";
    const std::string signed32 = " does not fit in [-2147483648, 2147483647]";
    struct Case
    {
        std::string options;
        std::string what;
    };
    // The rows take the nearest values outside each range, plus some that would look valid after
    // wrapping: 4294967296 would become 0 in an unsigned 32-bit field, and 4294967295 would become
    // -1 in a signed one. The message repeats the number unchanged, so it has to be read in a
    // wider type before the range check.
    for (const Case& c : std::vector<Case>{
             {"-1x5", sizes + "-1" + unsigned32},
             {"4294967296x1", sizes + "4294967296" + unsigned32},
             {"5x-1:size_mode=0", sizes + "-1" + unsigned32}, // also where the size is not used
             {"1x4294967296:scale=2", sizes + "4294967296" + unsigned32},
             {"-9223372036854775808x1", sizes + "-9223372036854775808" + unsigned32},
             {"640x480:aspect=2147483648x1:impl=k", aspect + "2147483648" + signed32},
             {"640x480:aspect=1x-2147483649", aspect + "-2147483649" + signed32},
             {"640x480:aspect=4294967295x1", aspect + "4294967295" + signed32},
         })
    {
        SCOPED_TRACE(c.options);
        S s;
        try
        {
            s.Deserialize(c.options);
            // ADD_FAILURE, unlike FAIL, does not return, so the state is still compared and the
            // remaining rows still run.
            ADD_FAILURE() << "did not throw";
        }
        catch (const std::out_of_range& e)
        {
            EXPECT_EQ(e.what(), c.what);
            // The standard conversions' own form: no records attached.
            EXPECT_EQ(dynamic_cast<const boost::exception*>(&e), nullptr);
        }
        // This covers the row with "impl=k" too: the aspect is checked before that key is applied,
        // so the implementation name stays at its default.
        EXPECT_EQ(State(s), State(S()));
    }
    // A side that is no number is reported as the conversion reports it, whatever the other.
    EXPECT_THROW(S().Deserialize("4294967296x"), std::invalid_argument);
    // The right side, -1, is out of range, but the empty left side is what gets reported. Both
    // sides must therefore be converted before either is checked against its range.
    EXPECT_THROW(S().Deserialize("x-1"), std::invalid_argument);
}

TEST(ResizerOptions, OutOfRangeNumbersEscape)
{
    S s;
    // These numbers already fail in the conversion: the first exceeds a 32-bit int, the second a
    // signed 64-bit integer and the third a double. The std::out_of_range reaches the caller as it
    // is, not wrapped in a SettingsException.
    EXPECT_THROW(s.Deserialize("640x480:custom_mode=99999999999"), std::out_of_range);
    EXPECT_THROW(s.Deserialize("99999999999999999999x1"), std::out_of_range);
    EXPECT_THROW(s.Deserialize("1x1:scale=1e999"), std::out_of_range);
}

} // namespace

namespace
{
using Korvel::Proc::EnumValue;
using Korvel::Proc::KeyDescription;

// Looks a key up by its name and returns a copy, so the result does not depend on how long the
// node description lives. A missing key throws with both names in the message, which fails the
// calling test with a clear reason.
KeyDescription DescribedKey(const std::string& id, const std::string& key)
{
    for (const KeyDescription& described : Korvel::Proc::DescribeNode(id).keys)
    {
        if (described.key == key)
            return described;
    }
    throw std::logic_error(id + " has no key " + key);
}
} // namespace

// The resizer and the frame-generating filters read interpolation methods and model devices as
// codes: each code is offered once, in code order, with the name the resizer's table gives it.
TEST(ResizerDescription, MethodAndDeviceCodesCarryTheirNames)
{
    // The same key name has two meanings: the resizer's "resize_method" takes names and its codes
    // go through "resize_mode", while the two filters read codes from "resize_method".
    const std::vector<std::pair<std::string, std::string>> methodKeys{
        {"$$RESIZE$$", "resize_mode"},
        {"FilterSlowMotion", "resize_method"},
        {"FilterFPSDoubler", "resize_method"},
    };
    for (const auto& [id, key] : methodKeys)
    {
        const KeyDescription described = DescribedKey(id, key);
        // Stops before the table is indexed. Equal sizes, a code equal to its index and a
        // successful name lookup together tie each choice to one entry of the name table: index 4
        // must have code 4 and the name "point".
        ASSERT_EQ(described.choices.size(), S::s_resizeMethods.size()) << id;
        for (std::size_t code = 0; code < described.choices.size(); ++code)
        {
            const EnumValue& choice = described.choices[code];
            EXPECT_EQ(choice.code, static_cast<std::int64_t>(code)) << id;
            const auto named = S::s_resizeMethods.find(choice.name);
            ASSERT_NE(named, S::s_resizeMethods.end()) << id << " " << choice.name;
            EXPECT_EQ(named->second, choice.code) << id << " " << choice.name;
        }
        // Stored says that a code outside the list is kept, which agrees with the read test where
        // "resize_mode=99" ends up in the object.
        EXPECT_EQ(described.unlisted, Korvel::Proc::Unlisted::Stored) << id;
    }
    // The key that takes names offers the same methods, each with its own code, and ignores a
    // name it does not know.
    const KeyDescription byName = DescribedKey("$$RESIZE$$", "resize_method");
    EXPECT_TRUE(byName.byName);
    ASSERT_EQ(byName.choices.size(), S::s_resizeMethods.size());
    // Only the pairing of name and code is checked here, not the order of the choices as for the
    // keys that take codes.
    for (const EnumValue& choice : byName.choices)
    {
        const auto named = S::s_resizeMethods.find(choice.name);
        ASSERT_NE(named, S::s_resizeMethods.end()) << choice.name;
        EXPECT_EQ(named->second, choice.code) << choice.name;
    }
    // This matches the read test in which the unknown name "nearest" leaves the method unchanged.
    EXPECT_EQ(byName.unlisted, Korvel::Proc::Unlisted::Ignored);
    for (const std::string id : {"$$RESIZE$$", "FilterSlowMotion", "FilterFPSDoubler"})
    {
        const KeyDescription described = DescribedKey(id, "nnm_type");
        ASSERT_EQ(described.choices.size(), 3u) << id;
        // These codes must agree with what reading an option string does: there "nnm_type=1" gives
        // GPU and "nnm_type=2" gives AUTO.
        const std::vector<std::pair<std::int64_t, std::string>> expected{
            {0, "CPU"}, {1, "GPU"}, {2, "AUTO"}};
        for (std::size_t i = 0; i < expected.size(); ++i)
        {
            EXPECT_EQ(described.choices[i].code, expected[i].first) << id;
            EXPECT_EQ(described.choices[i].name, expected[i].second) << id;
        }
    }
}
