#include "TestSupport.h"

#include <Proc/Settings/SettingsResizer.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace Korvel::Proc
{
// Puts modes outside the enumerations into an object, as a corrupted caller could.
struct SettingsResizerTestAccess
{
    static void SetRawSizeMode(SettingsResizer& s, int32_t mode)
    {
        s.m_sizeMode = static_cast<SettingsResizer::SizeModes>(mode);
    }
    static void SetRawCustomMode(SettingsResizer& s, int32_t mode)
    {
        s.m_customMode = static_cast<SettingsResizer::CustomModes>(mode);
    }
};
} // namespace Korvel::Proc

namespace
{

using Korvel::Conf::FrameInfo;
using Korvel::Proc::CropInfo;
using Korvel::Proc::SettingsResizer;
using Korvel::Proc::SettingsResizerTestAccess;
using S = SettingsResizer;
using Korvel::Test::ThrowsLogic;

constexpr uint32_t kMax = std::numeric_limits<uint32_t>::max();

std::string Text(const FrameInfo& f)
{
    return std::to_string(f.width) + "x" + std::to_string(f.height) + " (" +
           std::to_string(f.aspectNum) + ":" + std::to_string(f.aspectDen) + ")";
}

std::string Text(const CropInfo& c)
{
    return "(" + std::to_string(c.left) + ", " + std::to_string(c.right) + ", " +
           std::to_string(c.top) + ", " + std::to_string(c.bottom) + ")";
}

CropInfo Margins(uint32_t left, uint32_t right, uint32_t top, uint32_t bottom)
{
    CropInfo c;
    c.left = left;
    c.right = right;
    c.top = top;
    c.bottom = bottom;
    return c;
}

S With(const std::function<void(S&)>& configure)
{
    S s;
    configure(s);
    return s;
}

struct GeometryCase
{
    const char* name;
    std::function<void(S&)> configure;
    FrameInfo input;
    FrameInfo output;
    CropInfo source;  // margins of the input to drop
    CropInfo padding; // margins of the output to leave in the background colour
};

std::ostream& operator<<(std::ostream& out, const GeometryCase& c)
{
    return out << c.name;
}

// Every expected value below is worked out by hand from the arithmetic of the resizer: W, H the
// input minus crop; r the fitting ratio (W / H) * (inN * oD) / (inD * oN); h1 = trunc(out.w / r)
// and w1 = trunc(out.h * r) (at least 2); the scaled picture tW x tH rounded down to even; per
// side crop ((d * S) / tW + 1) / 2 or padding (1 - d) / 2 where d = tW - out.w.
const std::vector<GeometryCase>& Cases()
{
    static const std::vector<GeometryCase> cases{
        // InputSize: W x H, then odd sizes rounded up unless allowed.
        {"InputSizeOddRoundedUp",
         [](S& s) { s.SetSizeMode(S::InputSize); },
         {1921, 1081, 1, 1},
         {1922, 1082, 1, 1},
         {},
         {}},
        {"InputSizeOddAllowed",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             s.SetOddWidthAllowed(true);
             s.SetOddHeightAllowed(true);
         },
         {1921, 1081, 1, 1},
         {1921, 1081, 1, 1},
         {},
         {}},
        {"InputSizeOnlyOddWidthAllowed",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             s.SetOddWidthAllowed(true);
         },
         {1921, 1081, 1, 1},
         {1921, 1082, 1, 1},
         {},
         {}},
        // Crop (10, 20, 5, 7): 1890 x 1068, the input's pixel aspect kept.
        {"InputSizeCropKeepsInputAspect",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             s.SetCrop(Margins(10, 20, 5, 7));
         },
         {1920, 1080, 4, 3},
         {1890, 1068, 4, 3},
         Margins(10, 20, 5, 7),
         {}},
        // s = max(1920 / 1280, 1, 1080 / 1280) = 1.5.
        {"InputSizeMaxBoxShrinks",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             s.SetMaximumWidth(1280);
             s.SetMaximumHeight(1280);
         },
         {1920, 1080, 1, 1},
         {1280, 720, 1, 1},
         {},
         {}},
        // s = max(0.5, 1, 2.5) = 2.5: the height binds.
        {"InputSizeMaxBoxHeightBinds",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             s.SetMaximumWidth(2000);
             s.SetMaximumHeight(800);
         },
         {1000, 2000, 1, 1},
         {400, 800, 1, 1},
         {},
         {}},
        {"InputSizeMaxBoxNeverGrows",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             s.SetMaximumWidth(4000);
             s.SetMaximumHeight(4000);
         },
         {1920, 1080, 1, 1},
         {1920, 1080, 1, 1},
         {},
         {}},
        {"InputSizeMaxBoxNeedsBothSides",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             s.SetMaximumWidth(640);
         },
         {1920, 1080, 1, 1},
         {1920, 1080, 1, 1},
         {},
         {}},
        // The maxima are read as signed values: 2^31 is negative and never binds.
        {"InputSizeMaxBoxReadSigned",
         [](S& s)
         {
             s.SetSizeMode(S::InputSize);
             s.SetMaximumWidth(0x80000000u);
             s.SetMaximumHeight(0x80000000u);
         },
         {1920, 1080, 1, 1},
         {1920, 1080, 1, 1},
         {},
         {}},
        {"Half",
         [](S& s) { s.SetSizeMode(S::Half); },
         {1920, 1080, 1, 1},
         {960, 540, 1, 1},
         {},
         {}},
        // (1890 / 2, 1068 / 2) = (945, 534) -> 946 x 534.
        {"HalfCropOddWidth",
         [](S& s)
         {
             s.SetSizeMode(S::Half);
             s.SetCrop(Margins(10, 20, 5, 7));
         },
         {1920, 1080, 8, 9},
         {946, 534, 8, 9},
         Margins(10, 20, 5, 7),
         {}},
        // (960, 540), s = max(2, 1, 1.125) = 2.
        {"HalfMaxBox",
         [](S& s)
         {
             s.SetSizeMode(S::Half);
             s.SetMaximumWidth(480);
             s.SetMaximumHeight(480);
         },
         {1920, 1080, 1, 1},
         {480, 270, 1, 1},
         {},
         {}},
        // (1002 / 4, 1002 / 4) = (250, 250): integer division.
        {"Quarter",
         [](S& s) { s.SetSizeMode(S::Quarter); },
         {1002, 1002, 1, 1},
         {250, 250, 1, 1},
         {},
         {}},
        // (480, 0): one zero side becomes 1, then even.
        {"QuarterOneSideZero",
         [](S& s) { s.SetSizeMode(S::Quarter); },
         {1920, 3, 1, 1},
         {480, 2, 1, 1},
         {},
         {}},
        // 639.936 x 359.964 truncated, then even.
        {"Scale",
         [](S& s) { s.SetCustomScale(0.3333); },
         {1920, 1080, 1, 1},
         {640, 360, 1, 1},
         {},
         {}},
        // W x H = 800 x 502: 400 x 251 -> 400 x 252; the maximum box does not apply.
        {"ScaleCropIgnoresMaxBox",
         [](S& s)
         {
             s.SetCustomScale(0.5);
             s.SetCrop(Margins(100, 100, 0, 0));
             s.SetMaximumWidth(100);
             s.SetMaximumHeight(100);
         },
         {1000, 502, 1, 1},
         {400, 252, 1, 1},
         Margins(100, 100, 0, 0),
         {}},
        // 961.5 x 721.5 -> 961 x 721 -> 961 x 722.
        {"ScaleOddWidthAllowed",
         [](S& s)
         {
             s.SetCustomScale(1.5);
             s.SetOddWidthAllowed(true);
         },
         {641, 481, 8, 9},
         {961, 722, 8, 9},
         {},
         {}},
        // Stretch: the target frame and its pixel aspect.
        {"Stretch",
         [](S& s) {
             s.SetCustomMode(S::Stretch, {1280, 720, 4, 3});
         },
         {1920, 1080, 1, 1},
         {1280, 720, 4, 3},
         {},
         {}},
        {"StretchOddTarget",
         [](S& s) {
             s.SetCustomMode(S::Stretch, {1279, 719, 1, 1});
         },
         {640, 480, 1, 1},
         {1280, 720, 1, 1},
         {},
         {}},
        // r = 16 / 9, w1 = 1066 >= 800: (800, 450).
        {"FitDefault", [](S&) {}, {1920, 1080, 1, 1}, {800, 450, 1, 1}, {}, {}},
        // r = 0.5, w1 = 300 < 800: (300, 600).
        {"FitHeightBound",
         [](S& s) {
             s.SetCustomMode(S::Fit, {800, 600, 1, 1});
         },
         {512, 1024, 1, 1},
         {300, 600, 1, 1},
         {},
         {}},
        // r = 2 * 3 / 2 = 3, w1 = 3000: (1000, 333) -> 1000 x 334.
        {"FitWidePixelsIn",
         [](S& s) {
             s.SetCustomMode(S::Fit, {1000, 1000, 1, 1});
         },
         {1024, 512, 3, 2},
         {1000, 334, 1, 1},
         {},
         {}},
        // r = 2 * 1 / 2 = 1, w1 = 900: (900, 900) in pixels of aspect 2:1.
        {"FitWidePixelsOut",
         [](S& s) {
             s.SetCustomMode(S::Fit, {900, 900, 2, 1});
         },
         {1024, 512, 1, 1},
         {900, 900, 2, 1},
         {},
         {}},
        // W = 1440, H = 1080: r = 4 / 3, w1 = 800: (800, 600).
        {"FitCrop",
         [](S& s)
         {
             s.SetCustomMode(S::Fit, {800, 600, 1, 1});
             s.SetCrop(Margins(240, 240, 0, 0));
         },
         {1920, 1080, 1, 1},
         {800, 600, 1, 1},
         Margins(240, 240, 0, 0),
         {}},
        // r = 10 / 3, w1 = 3330 >= 999: (999, trunc(299.7)).
        {"FitOddAllowed",
         [](S& s)
         {
             s.SetCustomMode(S::Fit, {999, 999, 1, 1});
             s.SetOddWidthAllowed(true);
             s.SetOddHeightAllowed(true);
         },
         {1000, 300, 1, 1},
         {999, 299, 1, 1},
         {},
         {}},
        // Not larger than the target: the input size and the input's aspect.
        {"FitIfLargerSmallInput",
         [](S& s) {
             s.SetCustomMode(S::FitIfLarger, {1280, 720, 1, 1});
         },
         {640, 480, 4, 3},
         {640, 480, 4, 3},
         {},
         {}},
        {"FitIfLargerSameSize",
         [](S& s) {
             s.SetCustomMode(S::FitIfLarger, {1280, 720, 1, 1});
         },
         {1280, 720, 4, 3},
         {1280, 720, 4, 3},
         {},
         {}},
        {"FitIfLargerLargeInput",
         [](S& s) {
             s.SetCustomMode(S::FitIfLarger, {1280, 720, 1, 1});
         },
         {1920, 1080, 1, 1},
         {1280, 720, 1, 1},
         {},
         {}},
        // Only taller: r = 1.25, w1 = 900 < 1280: (900, 720), the target's aspect.
        {"FitIfLargerTallerOnly",
         [](S& s) {
             s.SetCustomMode(S::FitIfLarger, {1280, 720, 2, 3});
         },
         {1000, 800, 2, 3},
         {900, 720, 2, 3},
         {},
         {}},
        // W = 1000 after the crop is not larger than 1280 x 720 ... but H = 800 is.
        {"FitIfLargerCrop",
         [](S& s)
         {
             s.SetCustomMode(S::FitIfLarger, {1280, 720, 1, 1});
             s.SetCrop(Margins(500, 420, 0, 0));
         },
         {1920, 800, 1, 1},
         {900, 720, 1, 1},
         Margins(500, 420, 0, 0),
         {}},
        // r = 16 / 9: h1 = 720, w1 = 1820 >= 1280: tW = 1280, tH = 720; d = -304: pad 152.
        {"LetterboxTopBottom",
         [](S& s) {
             s.SetCustomMode(S::Letterbox, {1280, 1024, 1, 1});
         },
         {1920, 1080, 1, 1},
         {1280, 1024, 1, 1},
         {},
         Margins(0, 0, 152, 152)},
        // r = 1: w1 = 800 < 1600: tW = 800, tH = 800; d = -800: pad 400.
        {"LetterboxSides",
         [](S& s) {
             s.SetCustomMode(S::Letterbox, {1600, 800, 1, 1});
         },
         {1000, 1000, 1, 1},
         {1600, 800, 1, 1},
         {},
         Margins(400, 400, 0, 0)},
        // d = 700 - 1006 = -306: p = 153, the extra pixel on the right.
        {"LetterboxOddPad",
         [](S& s) {
             s.SetCustomMode(S::Letterbox, {1006, 700, 1, 1});
         },
         {1000, 1000, 1, 1},
         {1006, 700, 1, 1},
         {},
         Margins(152, 154, 0, 0)},
        // Odd output allowed: d = 700 - 1001 = -301: p = 151.
        {"LetterboxOddOutput",
         [](S& s)
         {
             s.SetCustomMode(S::Letterbox, {1001, 700, 1, 1});
             s.SetOddWidthAllowed(true);
         },
         {1000, 1000, 1, 1},
         {1001, 700, 1, 1},
         {},
         Margins(150, 152, 0, 0)},
        // r = (4 / 3) * (4 / 3) = 16 / 9: the picture fills the frame.
        {"LetterboxNonSquareInput",
         [](S& s) {
             s.SetCustomMode(S::Letterbox, {1920, 1080, 1, 1});
         },
         {1440, 1080, 4, 3},
         {1920, 1080, 1, 1},
         {},
         {}},
        // W x H = 1000 x 1000 after the crop, into 1000 x 500 of 2:1 pixels: r = 1 / 2,
        // h1 = 2000, w1 = 250 < 1000: tW = 250, tH = 500; d = -750: p = 375.
        {"LetterboxCropWidePixelsOut",
         [](S& s)
         {
             s.SetCustomMode(S::Letterbox, {1000, 500, 2, 1});
             s.SetCrop(Margins(0, 0, 40, 40));
         },
         {1000, 1080, 1, 1},
         {1000, 500, 2, 1},
         Margins(0, 0, 40, 40),
         Margins(374, 376, 0, 0)},
        // A picture narrower than three columns is scaled to 2 of them, and 2 < 3 = out.w still
        // decides: r = 1 / 100, w1 = 1 becomes 2 (not 3), so tH = out.h; d = -1: p = 1.
        {"LetterboxNarrowerThanThreeColumns",
         [](S& s)
         {
             s.SetCustomMode(S::Letterbox, {3, 100, 1, 1});
             s.SetOddWidthAllowed(true);
         },
         {10, 1000, 1, 1},
         {3, 100, 1, 1},
         {},
         Margins(0, 2, 0, 0)},
        // Three columns are not fewer than three: r = 7 / 128, w1 = trunc(3.5) = 3 stays, and
        // 3 < 3 = out.w is false, so tH = h1 = trunc(3 / r) = 54; d = -10: p = 5.
        {"LetterboxThreeColumnsWide",
         [](S& s)
         {
             s.SetCustomMode(S::Letterbox, {3, 64, 1, 1});
             s.SetOddWidthAllowed(true);
         },
         {7, 128, 1, 1},
         {3, 64, 1, 1},
         {},
         Margins(0, 2, 4, 6)},
        // As in LetterboxNarrowerThanThreeColumns: w1 = 2 < 3 = out.w, so tH = h1 = 300;
        // d = 200: c = (200 * 1000 / 300 + 1) / 2 = 333, the extra pixel at the bottom.
        {"CropNarrowerThanThreeColumns",
         [](S& s)
         {
             s.SetCustomMode(S::Crop, {3, 100, 1, 1});
             s.SetOddWidthAllowed(true);
         },
         {10, 1000, 1, 1},
         {3, 100, 1, 1},
         Margins(0, 0, 332, 334),
         Margins(0, 2, 0, 0)},
        // As in LetterboxThreeColumnsWide: w1 = 3 is not below out.w = 3, so tH = out.h.
        {"CropThreeColumnsWide",
         [](S& s)
         {
             s.SetCustomMode(S::Crop, {3, 64, 1, 1});
             s.SetOddWidthAllowed(true);
         },
         {7, 128, 1, 1},
         {3, 64, 1, 1},
         {},
         Margins(0, 2, 0, 0)},
        // r = 16 / 9: w1 = 1920, h1 = 607: tW = 1920, tH = 1080; d = 840: c = 420.
        {"CropSides",
         [](S& s) {
             s.SetCustomMode(S::Crop, {1080, 1080, 1, 1});
         },
         {1920, 1080, 1, 1},
         {1080, 1080, 1, 1},
         Margins(420, 420, 0, 0),
         {}},
        // r = 0.5: w1 = 500 < 1000: tW = 1000, tH = h1 = 2000; d = 1000: c = 500.
        {"CropTopBottom",
         [](S& s) {
             s.SetCustomMode(S::Crop, {1000, 1000, 1, 1});
         },
         {1000, 2000, 1, 1},
         {1000, 1000, 1, 1},
         Margins(0, 0, 500, 500),
         {}},
        // r = 2: w1 = 1200, d = 600: c = (600 * 1002 / 1200 + 1) / 2 = 251, split 250 / 252.
        {"CropOddAmount",
         [](S& s) {
             s.SetCustomMode(S::Crop, {600, 600, 1, 1});
         },
         {1002, 501, 1, 1},
         {600, 600, 1, 1},
         Margins(250, 252, 0, 0),
         {}},
        // W x H = 1920 x 960: r = 2, w1 = 2000: d = 1000: c = (1000 * 1920 / 2000 + 1) / 2 = 480,
        // added to the settings' crop.
        {"CropAddsToSettingsCrop",
         [](S& s)
         {
             s.SetCustomMode(S::Crop, {1000, 1000, 1, 1});
             s.SetCrop(Margins(0, 0, 60, 60));
         },
         {1920, 1080, 1, 1},
         {1000, 1000, 1, 1},
         Margins(480, 480, 60, 60),
         {}},
        // r = 1.25 * 16 / 15 = 4 / 3: w1 = 1365 -> tW = 1364; d = 340:
        // c = (340 * 720 / 1364 + 1) / 2 = 90.
        {"CropNonSquareInput",
         [](S& s) {
             s.SetCustomMode(S::Crop, {1024, 1024, 1, 1});
         },
         {720, 576, 16, 15},
         {1024, 1024, 1, 1},
         Margins(90, 90, 0, 0),
         {}},
        // r = (16 / 9 + 1) / 2 = 25 / 18: w1 = 1500, h1 = 777: tW = 1500, tH = 1080; d = 420:
        // c = (420 * 1920 / 1500 + 1) / 2 = 269, split 268 / 270.
        {"HalfStretchCropSides",
         [](S& s) {
             s.SetCustomMode(S::HalfStretchCrop, {1080, 1080, 1, 1});
         },
         {1920, 1080, 1, 1},
         {1080, 1080, 1, 1},
         Margins(268, 270, 0, 0),
         {}},
        // r = (0.5 + 1) / 2 = 0.75: w1 = 750 < 1000: tW = 1000, tH = h1 = 1333 -> 1332;
        // d = 332: c = (332 * 2000 / 1332 + 1) / 2 = 249, split 248 / 250.
        {"HalfStretchCropTopBottom",
         [](S& s) {
             s.SetCustomMode(S::HalfStretchCrop, {1000, 1000, 1, 1});
         },
         {1000, 2000, 1, 1},
         {1000, 1000, 1, 1},
         Margins(0, 0, 248, 250),
         {}},
        // Output of 2:1 pixels: Dout = 2, r = ((16 / 9 + 2) / 2) * 1 / 2 = 17 / 18: w1 = 944,
        // h1 = 1058: tW = 1000, tH = 1058; d = 58: c = (58 * 1080 / 1058 + 1) / 2 = 30.
        {"HalfStretchCropWidePixelsOut",
         [](S& s) {
             s.SetCustomMode(S::HalfStretchCrop, {1000, 1000, 2, 1});
         },
         {1920, 1080, 1, 1},
         {1000, 1000, 2, 1},
         Margins(0, 0, 30, 30),
         {}},
        // Cropped to 1440 x 1080 of 4:3 pixels: Din = 16 / 9, r = 25 / 18: w1 = 1500: d = 420:
        // c = (420 * 1440 / 1500 + 1) / 2 = 202, added to the settings' crop.
        {"HalfStretchCropNonSquareInputCrop",
         [](S& s)
         {
             s.SetCustomMode(S::HalfStretchCrop, {1080, 1080, 1, 1});
             s.SetCrop(Margins(240, 240, 0, 0));
         },
         {1920, 1080, 4, 3},
         {1080, 1080, 1, 1},
         Margins(442, 442, 0, 0),
         {}},
    };
    return cases;
}

class ResizerGeometry : public ::testing::TestWithParam<GeometryCase>
{
};

TEST_P(ResizerGeometry, OutputSourceAndPadding)
{
    const GeometryCase& c = GetParam();
    const S s = With(c.configure);
    EXPECT_EQ(Text(s.GetOutputFrameSize(c.input)), Text(c.output));

    CropInfo source = Margins(7, 7, 7, 7);
    CropInfo padding = Margins(7, 7, 7, 7);
    EXPECT_EQ(Text(s.GetROI(c.input, source, padding)), Text(c.output));
    EXPECT_EQ(Text(source), Text(c.source));
    EXPECT_EQ(Text(padding), Text(c.padding));
}

INSTANTIATE_TEST_SUITE_P(, ResizerGeometry, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

void ExpectBuffer(const S::CoordBuffer& actual, const std::vector<float>& expected)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_FLOAT_EQ(actual[i], expected[i]) << "value " << i;
}

TEST(ResizerCoordBuffer, WholeInputOntoWholeOutput)
{
    ExpectBuffer(S().CalculateCoordBuffer({1920, 1080, 1, 1}),
                 {0, 0, -1, -1, 1, 0, 1, -1, 1, 1, 1, 1, 0, 1, -1, 1});
}

TEST(ResizerCoordBuffer, PaddingMovesThePositions)
{
    // Padding (400, 400, 0, 0) of 1600: x from -0.5 to 0.5.
    const S s = With([](S& r) { r.SetCustomMode(S::Letterbox, {1600, 800, 1, 1}); });
    ExpectBuffer(s.CalculateCoordBuffer({1000, 1000, 1, 1}),
                 {0, 0, -0.5f, -1, 1, 0, 0.5f, -1, 1, 1, 0.5f, 1, 0, 1, -0.5f, 1});
    // Padding (0, 0, 152, 152) of 1024.
    const S t = With([](S& r) { r.SetCustomMode(S::Letterbox, {1280, 1024, 1, 1}); });
    const float y = 2.f * 152 / 1024;
    ExpectBuffer(t.CalculateCoordBuffer({1920, 1080, 1, 1}),
                 {0, 0, -1, y - 1, 1, 0, 1, y - 1, 1, 1, 1, 1 - y, 0, 1, -1, 1 - y});
}

TEST(ResizerCoordBuffer, SourceMarginsMoveTheTextureCoordinates)
{
    // Source (480, 480, 60, 60) of 1920 x 1080.
    const S s = With(
        [](S& r)
        {
            r.SetCustomMode(S::Crop, {1000, 1000, 1, 1});
            r.SetCrop(Margins(0, 0, 60, 60));
        });
    const float u = 480.f / 1920, v = 60.f / 1080;
    ExpectBuffer(s.CalculateCoordBuffer({1920, 1080, 1, 1}),
                 {u, v, -1, -1, 1 - u, v, 1, -1, 1 - u, 1 - v, 1, 1, u, 1 - v, -1, 1});
    // An uneven split: source (268, 270, 0, 0).
    const S t = With([](S& r) { r.SetCustomMode(S::HalfStretchCrop, {1080, 1080, 1, 1}); });
    const S::CoordBuffer b = t.CalculateCoordBuffer({1920, 1080, 1, 1});
    EXPECT_FLOAT_EQ(b[0], 268.f / 1920);
    EXPECT_FLOAT_EQ(b[4], 1.f - 270.f / 1920);
}

// --- Contract violations -------------------------------------------------------------------

TEST(ResizerGeometryContract, UnknownModesThrowFromEveryComputation)
{
    struct Case
    {
        int32_t sizeMode;
        int32_t customMode;
        const char* message;
    };
    const Case cases[] = {
        {7, S::Fit, "Unknown resize mode '7'"},
        {5, S::Fit, "Unknown resize mode '5'"},
        {-1, S::Fit, "Unknown resize mode '-1'"},
        {S::Custom, 6, "Unknown resize custom mode '6'"},
        {S::Custom, -3, "Unknown resize custom mode '-3'"},
    };
    for (const Case& c : cases)
    {
        S s;
        SettingsResizerTestAccess::SetRawSizeMode(s, c.sizeMode);
        SettingsResizerTestAccess::SetRawCustomMode(s, c.customMode);
        const FrameInfo input{1920, 1080, 1, 1};
        CropInfo source;
        CropInfo padding;
        EXPECT_TRUE(ThrowsLogic([&] { s.GetOutputFrameSize(input); }, c.message));
        EXPECT_TRUE(ThrowsLogic([&] { s.GetROI(input, source, padding); }, c.message));
        EXPECT_TRUE(ThrowsLogic([&] { s.CalculateCoordBuffer(input); }, c.message));
    }
}

TEST(ResizerGeometryContract, UnusedCustomModeIsNotChecked)
{
    S s;
    s.SetSizeMode(S::InputSize);
    SettingsResizerTestAccess::SetRawCustomMode(s, 9);
    EXPECT_EQ(Text(s.GetOutputFrameSize({640, 480, 1, 1})), Text(FrameInfo{640, 480, 1, 1}));
}

TEST(ResizerGeometryContract, ThrowLocationIsGetOutputFrameSize)
{
    S s;
    SettingsResizerTestAccess::SetRawSizeMode(s, 7);
    try
    {
        CropInfo source;
        CropInfo padding;
        s.GetROI({640, 480, 1, 1}, source, padding);
        FAIL() << "did not throw";
    }
    catch (const std::logic_error& e)
    {
        const auto* info = dynamic_cast<const boost::exception*>(&e);
        ASSERT_NE(info, nullptr);
        EXPECT_NE(Korvel::Test::FunctionOf(*info).find("GetOutputFrameSize"), std::string::npos)
            << Korvel::Test::FunctionOf(*info);
    }
}

// A crop that removes more than the input holds leaves nothing to resize; the sums are checked
// without wrapping around.
TEST(ResizerGeometryContract, CropLargerThanTheInputIsRejected)
{
    const CropInfo crops[] = {
        Margins(1000, 921, 0, 0), Margins(0, 0, 1081, 0),
        Margins(0x80000000u, 0x80000000u, 0, 0), // wraps to 0 in 32 bits
    };
    for (const CropInfo& crop : crops)
    {
        S s;
        s.SetSizeMode(S::InputSize);
        s.SetCrop(crop);
        CropInfo source;
        CropInfo padding;
        EXPECT_TRUE(ThrowsLogic(
            [&] {
                s.GetOutputFrameSize({1920, 1080, 1, 1});
            },
            "Crop exceeds the input frame"))
            << Text(crop);
        EXPECT_TRUE(ThrowsLogic(
            [&] {
                s.GetROI({1920, 1080, 1, 1}, source, padding);
            },
            "Crop exceeds the input frame"));
    }
    // Cropping everything is allowed: an empty picture.
    S s;
    s.SetSizeMode(S::InputSize);
    s.SetCrop(Margins(1000, 920, 0, 1080));
    EXPECT_EQ(Text(s.GetOutputFrameSize({1920, 1080, 1, 1})), Text(FrameInfo{0, 0, 1, 1}));
}

// --- Degenerate inputs: defined results, no undefined arithmetic ------------------------------

struct DegenerateCase
{
    const char* name;
    std::function<void(S&)> configure;
    FrameInfo input;
    FrameInfo output;
};

std::ostream& operator<<(std::ostream& out, const DegenerateCase& c)
{
    return out << c.name;
}

class ResizerDegenerateSize : public ::testing::TestWithParam<DegenerateCase>
{
};

TEST_P(ResizerDegenerateSize, OutputSize)
{
    const DegenerateCase& c = GetParam();
    EXPECT_EQ(Text(With(c.configure).GetOutputFrameSize(c.input)), Text(c.output));
}

INSTANTIATE_TEST_SUITE_P(
    , ResizerDegenerateSize,
    ::testing::ValuesIn(std::vector<DegenerateCase>{
        // Both sides zero stay zero.
        {"EmptyInputSize", [](S& s) { s.SetSizeMode(S::InputSize); }, {0, 0, 1, 1}, {0, 0, 1, 1}},
        {"EmptyInputHalfMaxBox",
         [](S& s)
         {
             s.SetSizeMode(S::Half);
             s.SetMaximumWidth(10);
             s.SetMaximumHeight(10);
         },
         {0, 0, 1, 1},
         {0, 0, 1, 1}},
        // A zero-width picture has ratio 0: (0, 600) -> (1, 600) -> (2, 600).
        {"ZeroWidthFit", [](S&) {}, {0, 1080, 1, 1}, {2, 600, 1, 1}},
        // A zero-height picture has an infinite ratio: (800, 0) -> (800, 2).
        {"ZeroHeightFit", [](S&) {}, {1920, 0, 1, 1}, {800, 2, 1, 1}},
        // 0 x 0 has no ratio (not-a-number, truncated to 0): (0, 600) -> (2, 600).
        {"EmptyInputFit", [](S&) {}, {0, 0, 1, 1}, {2, 600, 1, 1}},
        {"EmptyTargetFit",
         [](S& s) {
             s.SetCustomMode(S::Fit, {0, 0, 1, 1});
         },
         {1920, 1080, 1, 1},
         {0, 0, 1, 1}},
        // A pixel aspect with a zero member is unknown and counts as square; the output keeps
        // the aspect it was given.
        {"ZeroInputAspect", [](S&) {}, {1920, 1080, 0, 0}, {800, 450, 1, 1}},
        {"ZeroInputAspectDen", [](S&) {}, {1920, 1080, 4, 0}, {800, 450, 1, 1}},
        {"ZeroTargetAspect",
         [](S& s) {
             s.SetCustomMode(S::Fit, {800, 600, 0, 1});
         },
         {1920, 1080, 1, 1},
         {800, 450, 0, 1}},
        // Aspect products beyond 32 bits are exact: 100000:100000 is square.
        {"LargeAspectMembers",
         [](S& s) {
             s.SetCustomMode(S::Fit, {800, 600, 100000, 100000});
         },
         {1920, 1080, 100000, 100000},
         {800, 450, 100000, 100000}},
        // The largest width has no even successor and goes down.
        {"LargestWidthEven",
         [](S& s) { s.SetSizeMode(S::InputSize); },
         {kMax, kMax, 1, 1},
         {kMax - 1, kMax - 1, 1, 1}},
        // Products beyond 32 bits saturate.
        {"HugeScale",
         [](S& s) { s.SetCustomScale(1e300); },
         {1920, 1080, 1, 1},
         {kMax - 1, kMax - 1, 1, 1}},
        {"HugeScaleOddAllowed",
         [](S& s)
         {
             s.SetCustomScale(1e10);
             s.SetOddWidthAllowed(true);
             s.SetOddHeightAllowed(true);
         },
         {1920, 1080, 1, 1},
         {kMax, kMax, 1, 1}},
        {"InfiniteScale",
         [](S& s) { s.SetCustomScale(std::numeric_limits<double>::infinity()); },
         {1920, 1080, 1, 1},
         {kMax - 1, kMax - 1, 1, 1}},
        // 0 * infinity is not a number: 0, then (1, largest) -> (2, largest even).
        {"InfiniteScaleZeroWidth",
         [](S& s) { s.SetCustomScale(std::numeric_limits<double>::infinity()); },
         {0, 1080, 1, 1},
         {2, kMax - 1, 1, 1}},
        {"TinyScale", [](S& s) { s.SetCustomScale(1e-300); }, {1920, 1080, 1, 1}, {0, 0, 1, 1}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// A product d * S that does not fit in 32 bits: r = 2000, tW = 2e8, d = 199900000,
// c = (199900000 * 200000 / 2e8 + 1) / 2 = 99950.
TEST(ResizerDegenerate, CropOfAVeryWidePicture)
{
    const S s = With([](S& r) { r.SetCustomMode(S::Crop, {100000, 100000, 1, 1}); });
    CropInfo source;
    CropInfo padding;
    s.GetROI({200000, 100, 1, 1}, source, padding);
    EXPECT_EQ(Text(source), Text(Margins(99950, 99950, 0, 0)));
    EXPECT_EQ(Text(padding), Text(CropInfo{}));
}

// The same on the vertical axis with pixel aspects: a 9x3443 picture at 14:17 scaled to 1586120
// lines for 4017x1677 at 17:20; d x S = 1584443 x 3443 wraps in 32 bits (366 lines a side).
TEST(ResizerDegenerate, CropOfAVeryTallPicture)
{
    const S s = With(
        [](S& r)
        {
            r.SetCustomMode(S::Crop, {4017, 1677, 17, 20});
            r.SetOddWidthAllowed(true);
            r.SetOddHeightAllowed(true);
        });
    CropInfo source;
    CropInfo padding;
    EXPECT_EQ(Text(s.GetROI({9, 3443, 14, 17}, source, padding)),
              Text(FrameInfo{4017, 1677, 17, 20}));
    EXPECT_EQ(Text(source), Text(Margins(0, 0, 1720, 1720)));
    EXPECT_EQ(Text(padding), Text(Margins(0, 2, 0, 0)));
}

// An output axis of a single pixel takes the picture as it is, without padding or extra crop.
TEST(ResizerDegenerate, SinglePixelOutputAxis)
{
    const S s = With(
        [](S& r)
        {
            r.SetCustomMode(S::Letterbox, {1, 1, 1, 1});
            r.SetOddWidthAllowed(true);
            r.SetOddHeightAllowed(true);
        });
    CropInfo source;
    CropInfo padding;
    EXPECT_EQ(Text(s.GetROI({1000, 1000, 1, 1}, source, padding)), Text(FrameInfo{1, 1, 1, 1}));
    EXPECT_EQ(Text(source), Text(CropInfo{}));
    EXPECT_EQ(Text(padding), Text(CropInfo{}));
    ExpectBuffer(s.CalculateCoordBuffer({1000, 1000, 1, 1}),
                 {0, 0, -1, -1, 1, 0, 1, -1, 1, 1, 1, 1, 0, 1, -1, 1});
}

// An empty input or output has nothing to map: its axes span the whole range.
TEST(ResizerDegenerate, EmptyFramesGiveAFiniteQuad)
{
    S s;
    s.SetSizeMode(S::InputSize);
    ExpectBuffer(s.CalculateCoordBuffer({0, 0, 1, 1}),
                 {0, 0, -1, -1, 1, 0, 1, -1, 1, 1, 1, 1, 0, 1, -1, 1});
}

// Over a grid of small and odd sizes, every mode and both odd flags: the source margins stay
// inside the input, the padding inside the output, and the quad is finite.
TEST(ResizerDegenerate, RegionsStayInsideTheFrames)
{
    const uint32_t sizes[] = {0, 1, 2, 3, 7, 1080, 1921};
    const int32_t aspects[][2] = {{1, 1}, {4, 3}, {0, 0}, {1, 1000}};
    std::vector<std::function<void(S&, const FrameInfo&)>> modes;
    for (auto mode : {S::InputSize, S::Half, S::Quarter})
        modes.push_back([mode](S& s, const FrameInfo&) { s.SetSizeMode(mode); });
    modes.push_back([](S& s, const FrameInfo&) { s.SetCustomScale(0.37); });
    for (int32_t mode = S::HalfStretchCrop; mode <= S::FitIfLarger; ++mode)
        modes.push_back([mode](S& s, const FrameInfo& target)
                        { s.SetCustomMode(static_cast<S::CustomModes>(mode), target); });

    int checked = 0;
    for (const auto& setMode : modes)
        for (uint32_t tw : sizes)
            for (uint32_t th : sizes)
                for (int odd = 0; odd < 4; ++odd)
                {
                    S s;
                    setMode(s, {tw, th, 3, 2});
                    s.SetOddWidthAllowed(odd & 1);
                    s.SetOddHeightAllowed(odd & 2);
                    s.SetCrop(Margins(0, tw % 2, 0, th % 2));
                    for (uint32_t w : sizes)
                        for (uint32_t h : sizes)
                            for (const auto& a : aspects)
                            {
                                const FrameInfo input{w + 1, h + 1, a[0], a[1]};
                                CropInfo source;
                                CropInfo padding;
                                const FrameInfo out = s.GetROI(input, source, padding);
                                const std::string where = Text(input) + " -> " + Text(out);
                                ASSERT_LE(uint64_t(source.left) + source.right, input.width)
                                    << where;
                                ASSERT_LE(uint64_t(source.top) + source.bottom, input.height)
                                    << where;
                                ASSERT_LE(uint64_t(padding.left) + padding.right, out.width)
                                    << where;
                                ASSERT_LE(uint64_t(padding.top) + padding.bottom, out.height)
                                    << where;
                                for (float v : s.CalculateCoordBuffer(input))
                                    ASSERT_TRUE(std::isfinite(v)) << where;
                                ++checked;
                            }
                }
    EXPECT_GT(checked, 0);
}

} // namespace
