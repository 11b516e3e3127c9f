// korvel-settings draw: the pictures rendered by a real SVG renderer and checked pixel by pixel
// at the places the numbers put things, their XML checked for well-formedness, and bad input
// reported the way check reports it.

#include "Draw.h"
#include "Cli.h"
#include "RenderedSvg.h"

#include <Proc/Settings/SettingsFilterCutController.h>

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace
{

using Korvel::avTime;
using Korvel::Proc::SettingsFilterCutController;
using Korvel::Test::Box;
using Korvel::Test::BoxOf;
using Korvel::Test::Near;
using Korvel::Test::Rendered;
using Korvel::Test::WellFormed;
namespace Colour = Korvel::Tools::DrawColour;

// Runs the draw and animate commands in memory and checks their status, streams and pictures. Cli
// passes arguments and input to RunCli, Resize and Cuts build the command lines of the two main
// pictures on top of it, and RejectedWith and Usage check the two kinds of refusal. A good picture
// is first searched for its texts, then BoxOf finds named elements in the SVG and Rendered gives
// the pixels at places computed from those boxes. The sampling points thus follow the layout
// instead of fixing it, and lie away from edges where colours may blend.
const std::string kResize = "$$RESIZE$$";
const std::string kCut = "$$FILTER_CUT_CONTROLLER$$";
// The background colour, expected wherever nothing is drawn.
const char* const kWhite = "#ffffff";

// What one run of the command leaves behind. Both streams are kept, because the tests also check
// that the wrong one stayed empty.
struct Result
{
    int status;
    std::string out;
    std::string err;
};

// Calls the program's entry function directly with string streams. The arguments start with the
// command, without a program name.
Result Cli(const std::vector<std::string>& args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = Korvel::Tools::RunCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

// An empty crop leaves the option out altogether, so most tests run without --crop.
Result Resize(const std::string& options, const std::string& input, const std::string& crop = "")
{
    std::vector<std::string> args{"draw", kResize, options, "--input", input};
    if (!crop.empty())
        args.insert(args.end(), {"--crop", crop});
    return Cli(args);
}

// Sends the marks through standard input, which "-" selects; messages about them therefore name
// standard input and not a file.
Result Cuts(const std::string& marks, const std::string& duration)
{
    return Cli({"draw", kCut, "--marks", "-", "--duration", duration}, marks);
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// One line on the error stream, nothing on the output, the given status.
::testing::AssertionResult RejectedWith(const Result& r, int status, const std::string& start)
{
    if (r.status != status)
        return ::testing::AssertionFailure() << "status " << r.status << ", err: " << r.err;
    if (!r.out.empty())
        return ::testing::AssertionFailure() << "something was written to the output";
    // Searching backwards from position 0 can match at the start only, which makes this a test for
    // a prefix.
    if (r.err.rfind(start, 0) != 0)
        return ::testing::AssertionFailure() << "err is: " << r.err;
    // The first line feed has to be the last character. This rejects a second line as well as a
    // message without a line feed.
    if (r.err.find('\n') != r.err.size() - 1)
        return ::testing::AssertionFailure() << "not one line: " << r.err;
    return ::testing::AssertionSuccess();
}

// The usage, status 2.
::testing::AssertionResult Usage(const Result& r)
{
    // Looks for "usage:" anywhere, since the usage text spans several lines and may follow another
    // message.
    if (r.status != 2 || !Contains(r.err, "usage:") || !r.out.empty())
        return ::testing::AssertionFailure() << "status " << r.status << ", err: " << r.err;
    return ::testing::AssertionSuccess();
}

// ---- The resizer -----------------------------------------------------------------------------

TEST(DrawResizer, LetterboxPadsAboveAndBelow)
{
    // 1920 x 1080 into 1280 x 1024, square pixels: padding (0, 0, 152, 152).
    const Result r = Resize("1280x1024:custom_mode=3", "1920x1080");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    EXPECT_TRUE(WellFormed(r.out, "letterbox"));
    // The width decides the scale: 1280 / 1920 is 2/3, so 1080 becomes 720, and the 304 lines left
    // over are split into 152 above and 152 below.
    EXPECT_TRUE(Contains(r.out, "picture: 1280\u00d7720 at (0, 152)"));
    EXPECT_TRUE(Contains(r.out, "padding: left 0 \u00b7 right 0 \u00b7 top 152 \u00b7 bottom 152"));

    const Box input = BoxOf(r.out, "input-frame");
    const Box output = BoxOf(r.out, "output-frame");
    EXPECT_NEAR(input.width / input.height, 1920.0 / 1080.0, 0.01);
    EXPECT_NEAR(output.width / output.height, 1280.0 / 1024.0, 0.01);
    // One scale for both frames.
    EXPECT_NEAR(input.width / 1920, output.width / 1280, 1e-3);

    const Rendered picture(r.out, "letterbox");
    ASSERT_TRUE(picture.ok());
    // The height of one padding bar as a share of the output frame, about 0.148. Half of it is the
    // middle of a bar, and 0.03 more is just inside the picture.
    const double pad = 152.0 / 1024;
    EXPECT_TRUE(Near(picture.At(output, 0.5, pad / 2), Colour::kPadding));
    EXPECT_TRUE(Near(picture.At(output, 0.2, 1 - pad / 2), Colour::kPadding));
    EXPECT_TRUE(Near(picture.At(output, 0.5, pad + 0.03), Colour::kTaken));
    EXPECT_TRUE(Near(picture.At(output, 0.5, 0.5), Colour::kTaken));
    EXPECT_TRUE(Near(picture.At(output, 0.02, 0.5), Colour::kTaken)); // no padding at the sides
    EXPECT_TRUE(Near(picture.At(output, 0.98, 1 - pad - 0.03), Colour::kTaken));
    // All of the input is taken.
    EXPECT_TRUE(Near(picture.At(input, 0.02, 0.02), Colour::kTaken));
    EXPECT_TRUE(Near(picture.At(input, 0.98, 0.98), Colour::kTaken));
    // Outside the frames: the background.
    EXPECT_TRUE(Near(picture.At(output.x - 5, output.y + output.height / 2), kWhite));
}

TEST(DrawResizer, CropModeTakesTheMiddleOfTheInput)
{
    // 1920 x 1080 into 1080 x 1080: source margins (420, 420, 0, 0), no padding.
    const Result r = Resize("1080x1080:custom_mode=4", "1920x1080");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(WellFormed(r.out, "crop"));
    // The output is square, so 1080 of the 1920 columns are used and the other 840 are split into
    // 420 on each side.
    EXPECT_TRUE(
        Contains(r.out, "crop to fit: left 420 \u00b7 right 420 \u00b7 top 0 \u00b7 bottom 0"));
    EXPECT_TRUE(Contains(r.out, "source taken: 1080\u00d71080 from (420, 0)"));

    const Box input = BoxOf(r.out, "input-frame");
    const Box source = BoxOf(r.out, "source");
    // The source box must sit in the input frame at the input's own scale, 420 columns in and 1080
    // wide.
    EXPECT_NEAR(source.x - input.x, input.width * 420 / 1920, 0.01);
    EXPECT_NEAR(source.width, input.width * 1080 / 1920, 0.01);

    const Rendered picture(r.out, "crop");
    ASSERT_TRUE(picture.ok());
    // Column 210 is the middle of the left strip of 420; the point at 440 below lies 20 columns
    // inside the part that is taken.
    EXPECT_TRUE(Near(picture.At(input, 210.0 / 1920, 0.5), Colour::kFitCrop));
    EXPECT_TRUE(Near(picture.At(input, 1 - 210.0 / 1920, 0.2), Colour::kFitCrop));
    EXPECT_TRUE(Near(picture.At(input, 440.0 / 1920, 0.02), Colour::kTaken));
    EXPECT_TRUE(Near(picture.At(input, 0.5, 0.5), Colour::kTaken));
    const Box output = BoxOf(r.out, "output-frame");
    EXPECT_TRUE(Near(picture.At(output, 0.02, 0.02), Colour::kTaken));
    EXPECT_TRUE(Near(picture.At(output, 0.98, 0.98), Colour::kTaken));
}

TEST(DrawResizer, SettingsCropAndFittingCropAreMarkedApart)
{
    // The crop is dropped first; half-stretch-crop then crops the rest further.
    const Result r = Resize("1080x1080:custom_mode=0", "1920x1080", "120,80,40,40");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(WellFormed(r.out, "two-crops"));
    EXPECT_TRUE(Contains(r.out,
                         "crop of the settings: left 120 \u00b7 right 80 \u00b7 top 40 \u00b7 "
                         "bottom 40"));
    // The settings crop leaves 1720 x 1000. Fitting takes another 226 and 228 columns off, which
    // leaves 1266, and no rows from the top.
    EXPECT_TRUE(Contains(r.out, "crop to fit: left 226 \u00b7 right 228 \u00b7 top 0"));

    const Box input = BoxOf(r.out, "input-frame");
    const Rendered picture(r.out, "two-crops");
    ASSERT_TRUE(picture.ok());
    // The first three points are the middles of the settings' strips: half of 120 on the left, of
    // 40 at the top and of 80 on the right.
    EXPECT_TRUE(Near(picture.At(input, 60.0 / 1920, 0.5), Colour::kCrop));
    EXPECT_TRUE(Near(picture.At(input, 0.5, 20.0 / 1080), Colour::kCrop));
    EXPECT_TRUE(Near(picture.At(input, 1 - 40.0 / 1920, 0.5), Colour::kCrop));
    // The fitting crop starts where the settings crop ends, so the middle of its 226 columns is at
    // 120 + 113.
    EXPECT_TRUE(Near(picture.At(input, (120 + 113.0) / 1920, 0.5), Colour::kFitCrop));
    EXPECT_TRUE(Near(picture.At(input, 0.5, 0.5), Colour::kTaken));
    // Row 60 is 20 below the settings crop of 40, and fitting takes nothing off the top, so the
    // picture begins there directly.
    EXPECT_TRUE(Near(picture.At(input, 0.5, 60.0 / 1080), Colour::kTaken));
}

TEST(DrawResizer, PixelAspectsAreDrawnToScale)
{
    // 720 x 576 at 16:15 is 4:3 on screen; letterboxed into 1920 x 1080: 1440 x 1080 in the
    // middle, 240 pixels of padding at each side.
    const Result r = Resize("1920x1080:custom_mode=3", "720x576:16:15");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(WellFormed(r.out, "aspect"));
    const Box input = BoxOf(r.out, "input-frame");
    // The frame is drawn with its pixel aspect applied: 720 * 16 / 15 is 768, and 768 to 576 is 4
    // to 3.
    EXPECT_NEAR(input.width / input.height, 4.0 / 3.0, 0.01);
    const Box picture = BoxOf(r.out, "picture");
    EXPECT_NEAR(picture.width / picture.height, 4.0 / 3.0, 0.01);

    const Box output = BoxOf(r.out, "output-frame");
    const Rendered rendered(r.out, "aspect");
    ASSERT_TRUE(rendered.ok());
    // Column 120 is the middle of the 240 columns of padding; column 260 two lines on is 20 inside
    // the picture.
    EXPECT_TRUE(Near(rendered.At(output, 120.0 / 1920, 0.5), Colour::kPadding));
    EXPECT_TRUE(Near(rendered.At(output, 1 - 120.0 / 1920, 0.1), Colour::kPadding));
    EXPECT_TRUE(Near(rendered.At(output, 260.0 / 1920, 0.02), Colour::kTaken));
    EXPECT_TRUE(Near(rendered.At(output, 0.5, 0.98), Colour::kTaken));

    // A non-square output: 1440 x 1080 at 4:3 is 16:9 on screen.
    const Result wide = Resize("1440x1080:aspect=4x3:custom_mode=1", "1920x1080");
    ASSERT_EQ(wide.status, 0) << wide.err;
    const Box frame = BoxOf(wide.out, "output-frame");
    // 1440 * 4 / 3 is 1920, and 1920 to 1080 is 16 to 9. The label below still gives the size in
    // stored pixels.
    EXPECT_NEAR(frame.width / frame.height, 16.0 / 9.0, 0.01);
    EXPECT_TRUE(Contains(wide.out, "output 1440\u00d71080, pixel aspect 4:3"));
}

TEST(DrawResizer, FramesOfVeryDifferentSizesGetScalesOfTheirOwn)
{
    const Result r = Resize("640x480:scale=0.01", "1920x1080");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Contains(r.out, "not drawn to the same scale"));
    const Box output = BoxOf(r.out, "output-frame");
    // At a scale of 0.01 the output is only about 6 pixels wide, some 300 times narrower than the
    // input. On a shared scale it would all but vanish, so it is enlarged and the picture says so.
    EXPECT_GT(output.width, 100);
    EXPECT_TRUE(WellFormed(r.out, "own-scales"));
}

TEST(DrawResizer, EmptyOutputFrame)
{
    // Both sides truncate to 0 and stay 0.
    const Result r = Resize("2x2:scale=0.0001:odd_w_allowed=1:odd_h_allowed=1", "100x100");
    // A frame without area is a valid outcome of the settings, so it is drawn with a note and not
    // refused.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Contains(r.out, "empty output frame"));
    EXPECT_TRUE(WellFormed(r.out, "empty-output"));
}

TEST(DrawResizer, BadInputIsOneLineLikeCheck)
{
    // Faults in the settings are reported with the type of the exception first. Where the text
    // goes on with the place of the throw, the expected start stops at "(at ", so that moving code
    // does not break the test.
    EXPECT_TRUE(RejectedWith(Resize("640x480:custom_mode=6", "1920x1080"), 1,
                             "korvel-settings: SettingsException: Bad custom mode (at "));
    EXPECT_TRUE(RejectedWith(Resize("640x480:size_mode=9", "1920x1080"), 1,
                             "korvel-settings: SettingsException: Bad size mode (at "));
    EXPECT_TRUE(RejectedWith(Resize("size_mode=0", "1920x1080"), 1,
                             "korvel-settings: SettingsException: "));
    EXPECT_TRUE(RejectedWith(Resize("640x480:scale=big", "1920x1080"), 1,
                             "korvel-settings: std::invalid_argument: "));
    EXPECT_TRUE(RejectedWith(Resize("-1x480", "1920x1080"), 1,
                             "korvel-settings: std::out_of_range: Error: Can't parse sizes, -1 "
                             "does not fit in [0, 4294967295]\n"));
    // Left and right together take 2000 columns, more than the 1920 there are.
    EXPECT_TRUE(RejectedWith(Resize("640x480", "1920x1080", "1000,1000,0,0"), 1,
                             "korvel-settings: std::logic_error: Crop exceeds the input frame"));
    // Missing parts, zero and negative sizes, half a pixel aspect, one with a zero or negative
    // term, a part too many, blanks at either end, and 4294967296, one more than 32 bits hold. All
    // are refused by the option's own parser, so the message names --input and no exception type.
    for (const char* input :
         {"1920", "1920x", "x1080", "0x1080", "1920x0", "-5x4", "1920x1080:4", "1920x1080:0:1",
          "1920x1080:4:-3", "1920x1080:4:3:1", " 1920x1080", "1920x1080 ", "4294967296x1"})
        EXPECT_TRUE(RejectedWith(Resize("640x480", input), 1, "korvel-settings: --input: "))
            << input;
    // Too few numbers, too many, an empty one, letters and a negative one.
    for (const char* crop : {"1,2,3", "1,2,3,4,5", "1,2,,4", "a,b,c,d", "-1,0,0,0"})
        EXPECT_TRUE(
            RejectedWith(Resize("640x480", "1920x1080", crop), 1, "korvel-settings: --crop: "))
            << crop;
}

TEST(DrawResizer, MalformedCommandsGetTheUsage)
{
    EXPECT_TRUE(Usage(Cli({"draw"})));
    EXPECT_TRUE(Usage(Cli({"draw", kResize})));
    EXPECT_TRUE(Usage(Cli({"draw", kResize, "640x480"})));
    EXPECT_TRUE(Usage(Cli({"draw", kResize, "640x480", "--input"})));
    // A crop without the input size it applies to is not a complete command.
    EXPECT_TRUE(Usage(Cli({"draw", kResize, "640x480", "--crop", "0,0,0,0"})));
    // A repeated option is refused even when both values agree.
    EXPECT_TRUE(Usage(Cli({"draw", kResize, "640x480", "--input", "8x8", "--input", "8x8"})));
    EXPECT_TRUE(Usage(Cli({"draw", kResize, "640x480", "--input", "8x8", "--size", "1"})));
    // This command has a valid shape, so the answer is a message with status 1 and not the usage:
    // the node can be drawn, but as an animation, which takes more arguments than these.
    EXPECT_TRUE(
        RejectedWith(Cli({"draw", "SettingsAudioCompressor", "ratio=2"}), 1,
                     "korvel-settings: draw knows '$$RESIZE$$', '$$FILTER_CUT_CONTROLLER$$' "
                     "and the animations of the nodes it lists"));
    EXPECT_TRUE(Contains(Cli({}).err, "draw '$$RESIZE$$' OPTIONS --input WxH[:NUM:DEN]"));
}

// ---- The cut list ----------------------------------------------------------------------------

// The x of source or result time t on a timeline drawn at `box` for a stream `duration` long.
double At(const Box& box, double t, double duration)
{
    // Plain proportion along the box. A time beyond the duration lands to the right of it, which
    // the tests use to look past the end of a bar.
    return box.x + t / duration * box.width;
}

TEST(DrawCutList, KeptAndDeletedAlongBothTimelines)
{
    // Kept 10 .. 20 but 12 .. 14; the result is 8 long, with a cut at 2.
    const Result r = Cuts("10 20 kept\n12 14 deleted\n", "100");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    EXPECT_TRUE(WellFormed(r.out, "cuts"));
    EXPECT_TRUE(Contains(r.out, "2 marks, stream duration 100"));
    // With marks given, time outside the kept mark counts as deleted. Kept are 10 to 12 and 14 to
    // 20, 2 + 6 = 8 long; deleted are 0 to 10, 12 to 14 and 20 to 100, 10 + 2 + 80 = 92 long.
    EXPECT_TRUE(Contains(r.out, "2 kept spans (8 long), 3 deleted (92)"));
    // The first five are times in the source; 2 and 8 are the cut and the end in the result.
    for (const char* label : {">10<", ">12<", ">14<", ">20<", ">100<", ">2<", ">8<"})
        EXPECT_TRUE(Contains(r.out, label)) << label;

    const Box source = BoxOf(r.out, "source-timeline");
    const Box result = BoxOf(r.out, "result-timeline");
    EXPECT_NEAR(result.width, source.width * 8 / 100, 0.01); // the same time scale
    const Rendered picture(r.out, "cuts");
    ASSERT_TRUE(picture.ok());
    const double middle = source.y + source.height / 2;
    for (const auto& [t, colour] :
         std::vector<std::pair<double, const char*>>{{1, Colour::kDeleted},
                                                     {5, Colour::kDeleted},
                                                     {11, Colour::kKept},
                                                     {13, Colour::kDeleted},
                                                     {17, Colour::kKept},
                                                     {19.5, Colour::kKept},
                                                     {60, Colour::kDeleted},
                                                     {99, Colour::kDeleted}})
        EXPECT_TRUE(Near(picture.At(At(source, t, 100), middle), colour)) << "source " << t;
    const double resultMiddle = result.y + result.height / 2;
    for (const double t : {1.0, 4.0, 7.5})
        EXPECT_TRUE(Near(picture.At(At(result, t, 8), resultMiddle), Colour::kKept))
            << "result " << t;
    // Time 20 on a bar 8 long is two and a half bar widths from its start, well clear of its end.
    EXPECT_TRUE(Near(picture.At(At(result, 20, 8), resultMiddle), kWhite)); // past the result
    // The cut at result time 2 crosses the bar and shows above it.
    const auto cut = picture.At(At(result, 2, 8), result.y - 2);
    // Bounds on the red and green parts instead of an exact colour, because a thin line may be
    // blended with what lies behind it.
    EXPECT_GT(cut.r, 180);
    EXPECT_LT(cut.g, 90);
    // The band from the kept span 14 .. 20 to its place 2 .. 8 in the result, halfway between
    // the bars, runs from about x(8) to x(14); nothing maps from a deleted span.
    const double halfway = (source.y + source.height + result.y) / 2;
    // Halfway between the bars a band lies at the mean of its source and result times: 14 and 2
    // give 8, 20 and 8 give 14. Time 11 is the middle of that. The bounds below ask for a green
    // tint that is not the white background.
    const auto band = picture.At(At(source, 11, 100), halfway);
    EXPECT_GT(band.g, band.r + 20);
    EXPECT_LT(band.g, 250);
    EXPECT_TRUE(Near(picture.At(At(source, 50, 100), halfway), kWhite));
}

TEST(DrawCutList, ACutNarrowerThanAPixelStaysVisible)
{
    // 50 of 100000 is half a pixel: drawn a pixel wide, over its kept neighbours.
    const Result r = Cuts("0 100000 kept\n61000 61050 deleted\n", "100000");
    ASSERT_EQ(r.status, 0) << r.err;
    const Box source = BoxOf(r.out, "source-timeline");
    const Rendered picture(r.out, "short-cut");
    ASSERT_TRUE(picture.ok());
    // Time 61025 is the middle of the deleted 50. Red has to outweigh green clearly, but the exact
    // colour is not asked for, as so narrow a cut may blend with its neighbours.
    const auto cut = picture.At(At(source, 61025, 100000), source.y + source.height / 2);
    EXPECT_GT(cut.r, cut.g + 60) << cut;
    // A thousand ticks before the cut, about ten pixels, the bar has its plain colour again, so
    // the cut was widened without spreading.
    EXPECT_TRUE(
        Near(picture.At(At(source, 60000, 100000), source.y + source.height / 2), Colour::kKept));
}

TEST(DrawCutList, NoMarksIsNoCut)
{
    // A comment and a blank line hold no mark. An empty list keeps the whole stream, whereas in a
    // list with marks the time that no mark covers is deleted.
    const Result r = Cuts("# nothing yet\n\n", "1000");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Contains(r.out, "no cut configured: the whole stream is kept"));
    EXPECT_TRUE(WellFormed(r.out, "no-cut"));
    const Box source = BoxOf(r.out, "source-timeline");
    const Box result = BoxOf(r.out, "result-timeline");
    // Nothing is removed, so both bars are equally long.
    EXPECT_NEAR(result.width, source.width, 0.01);
    const Rendered picture(r.out, "no-cut");
    ASSERT_TRUE(picture.ok());
    for (const double across : {0.02, 0.5, 0.98})
    {
        EXPECT_TRUE(Near(picture.At(source, across, 0.5), Colour::kKept));
        EXPECT_TRUE(Near(picture.At(result, across, 0.5), Colour::kKept));
    }
}

TEST(DrawCutList, SpansNarrowerThanAPixelAreMergedWithTheirKeptShare)
{
    // 5000 deleted marks of 50 in the first half, one every 100: 9999 spans of about a twentieth
    // of a pixel, half of their time kept; the second half is one kept span.
    std::string marks = "0 1000000 kept\n";
    for (int i = 0; i < 5000; ++i)
        marks += std::to_string(i * 100) + " " + std::to_string(i * 100 + 50) + " deleted\n";
    const Result r = Cuts(marks, "1000000");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(WellFormed(r.out, "merged"));
    // The narrow spans are the 5000 deleted ones and the 4999 kept gaps between them. The kept
    // span after the last mark runs from 499950 to the end and is drawn by itself.
    EXPECT_TRUE(Contains(r.out, ">9999 spans<"));
    EXPECT_TRUE(Contains(r.out, "9999 spans narrower than a pixel merged into 1 group"));
    // Drawn one by one, 9999 spans would need far more text than this, so the bound shows that the
    // merging also shortens the file.
    EXPECT_LT(r.out.size(), 64u * 1024);

    const Box source = BoxOf(r.out, "source-timeline");
    const Box result = BoxOf(r.out, "result-timeline");
    const Rendered picture(r.out, "merged");
    ASSERT_TRUE(picture.ok());
    // The kept half at the bottom of the bar, the deleted half above it.
    for (const double t : {50000.0, 250000.0, 450000.0})
    {
        // Vertical positions grow downwards, so a quarter of the height is in the upper half of
        // the bar and three quarters in the lower.
        EXPECT_TRUE(
            Near(picture.At(At(source, t, 1e6), source.y + 0.25 * source.height), Colour::kDeleted))
            << t;
        EXPECT_TRUE(
            Near(picture.At(At(source, t, 1e6), source.y + 0.75 * source.height), Colour::kKept))
            << t;
    }
    EXPECT_TRUE(
        Near(picture.At(At(source, 750000, 1e6), source.y + 0.25 * source.height), Colour::kKept));
    // In the result (750000 long): a strip of cut points along the top of the first third, the
    // kept result below it.
    EXPECT_TRUE(Near(picture.At(At(result, 125000, 750000), result.y + 2), Colour::kDeleted));
    EXPECT_TRUE(Near(picture.At(At(result, 125000, 750000), result.y + 0.75 * result.height),
                     Colour::kKept));
    EXPECT_TRUE(Near(picture.At(At(result, 500000, 750000), result.y + 0.25 * result.height),
                     Colour::kKept));
}

// Marks as automatic silence cutting makes them (as in the benchmark): one every 1000 ticks,
// mostly deleted, a few kept, now and then overlapping the next one.
SettingsFilterCutController SilenceCuts(size_t count)
{
    // Seeded with the count, so a given size yields the same marks on each run.
    std::mt19937_64 random(count);
    SettingsFilterCutController cuts;
    // One kept interval without an end comes first; the deleted marks added afterwards cut pieces
    // out of it.
    cuts.AddInterval(0, SettingsFilterCutController::OPEN_END, 0, false);
    for (size_t i = 0; i < count; ++i)
    {
        // A mark begins 0 to 399 ticks into its thousand and lasts 50 to 699. It can thus end as
        // late as 1098, up to 98 past the next thousand, which is where the overlaps come from.
        const avTime begin = static_cast<avTime>(i) * 1000 + static_cast<avTime>(random() % 400);
        const avTime end = begin + 50 + static_cast<avTime>(random() % 650);
        cuts.AddInterval(begin, end, 0, i % 7 != 3);
    }
    return cuts;
}

TEST(DrawCutList, SizeStaysBoundedWhateverTheNumberOfMarks)
{
    // The bound follows from the drawing (a few elements per pixel column); 100,000 marks
    // over a stream a little longer than they reach.
    for (const size_t count : {10u, 1000u, 100000u})
    {
        const SettingsFilterCutController cuts = SilenceCuts(count);
        // Drawn through the function directly, without printing the marks as text and parsing them
        // again. The last mark ends before count * 1000 + 99, so a duration of 1100 per mark
        // covers them all from ten marks on.
        const std::string svg =
            Korvel::Tools::DrawCutList(cuts, static_cast<avTime>(count) * 1100, count);
        // The same limit for ten marks as for a hundred thousand, so growth with the number of
        // marks would show.
        EXPECT_LT(svg.size(), 200u * 1024) << count;
        EXPECT_TRUE(WellFormed(svg, "silence-" + std::to_string(count))) << count;
        // The largest picture alone is rendered as well, to show that the renderer copes with it.
        if (count == 100000)
        {
            const Rendered picture(svg, "silence");
            EXPECT_TRUE(picture.ok());
        }
    }
}

TEST(DrawCutList, SizeStaysBoundedForTheDensestPatternsTried)
{
    // At 1000 ticks a pixel: a wide kept span, a narrow deleted one, a narrow kept one, a wide
    // deleted one, again and again: every kind of element at every few pixels.
    SettingsFilterCutController cuts;
    cuts.AddInterval(0, 960000, 0, false);
    size_t marks = 1;
    // One round is 2930 ticks: 300 deleted, 300 kept, 1010 deleted and 1320 kept, or about 0.3,
    // 0.3, 1.0 and 1.3 pixels. Narrow spans keep meeting ones wide enough to be drawn alone, so
    // long runs cannot be merged away. Two marks are added per round, which the counter follows.
    for (avTime t = 1010; t + 3000 < 960000; t += 2930, marks += 2)
    {
        cuts.AddInterval(t, t + 300, 0, true);
        cuts.AddInterval(t + 600, t + 1610, 0, true);
    }
    const std::string svg = Korvel::Tools::DrawCutList(cuts, 960000, marks);
    EXPECT_LT(svg.size(), 256u * 1024);
    EXPECT_TRUE(WellFormed(svg, "dense"));
}

TEST(DrawCutList, MarkLinesEndInLineFeedsOrCarriageReturns)
{
    // A lone carriage return, both characters together and a lone line feed each end a line here,
    // and tabs, repeated blanks and blanks at either end of a mark are accepted.
    const Result r = Cuts("10 20 kept\r12 14 deleted\r\n# c\r\t30  40\tkept \n", "100");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Contains(r.out, "3 marks, stream duration 100"));
    // Kept are 10 to 12, 14 to 20 and 30 to 40, so 2 + 6 + 10 = 18. A line joined to its neighbour
    // would change the count or the length.
    EXPECT_TRUE(Contains(r.out, "3 kept spans (18 long)"));
}

TEST(DrawCutList, BadMarksAreOneLineLikeCheck)
{
    const std::string where = "korvel-settings: standard input:";
    // A missing word, a non-number, a misspelt word, a word too many, a plus sign, a number beyond
    // 64 bits, a fraction and commas instead of blanks all get the same message, since the line as
    // a whole is what does not fit.
    for (const char* line : {"10 20", "10 x kept", "10 20 keep", "10 20 kept extra", "+10 20 kept",
                             "99999999999999999999 1 kept", "1.5 2 kept", "10,20,kept"})
        EXPECT_TRUE(RejectedWith(Cuts(line, "100"), 1,
                                 where + "1: expected BEGIN END kept|deleted (64-bit integers)"))
            << line;
    EXPECT_TRUE(RejectedWith(Cuts("20 10 kept", "100"), 1,
                             where + "1: the mark ends before it begins or is empty"));
    // A mark of no length is refused like a reversed one.
    EXPECT_TRUE(RejectedWith(Cuts("10 10 deleted", "100"), 1, where + "1: the mark ends"));
    // Line numbers count every line, comments and blank ones included.
    EXPECT_TRUE(RejectedWith(Cuts("# marks\n10 20 kept\n\n5 kept\n", "100"), 1, where + "4: "));
    // An overlong line is refused for its length, and the message does not repeat the 5000 digits.
    EXPECT_TRUE(RejectedWith(Cuts(std::string(5000, '1') + " 2 kept\n", "100"), 1,
                             where + "1: longer than 1024 bytes, not a mark"));
    for (const char* duration : {"0", "-5", "abc", "10.5", " 10", ""})
        EXPECT_TRUE(RejectedWith(Cuts("10 20 kept\n", duration), 1,
                                 "korvel-settings: --duration: expected a positive integer"))
            << duration;
}

TEST(DrawCutList, UnreadableMarksFileIsStatusTwo)
{
    // A file that cannot be read gives status 2, while readable marks with wrong contents give
    // status 1.
    EXPECT_TRUE(
        RejectedWith(Cli({"draw", kCut, "--marks", "/nonexistent/marks.txt", "--duration", "100"}),
                     2, "korvel-settings: cannot open '/nonexistent/marks.txt'"));
    // A directory is the case of a path that gets past opening but yields no data, so the message
    // is about reading.
    const std::string directory = Korvel::Test::TempPath("");
    EXPECT_TRUE(RejectedWith(Cli({"draw", kCut, "--marks", directory, "--duration", "100"}), 2,
                             "korvel-settings: cannot read '" + directory + "'"));

    // The file's name is echoed escaped, as check echoes input.
    EXPECT_TRUE(RejectedWith(
        Cli({"draw", kCut, "--marks", "/nonexistent/\x1b]0;pwned\x07\xc2\x9b", "--duration",
             "100"}),
        2, "korvel-settings: cannot open '/nonexistent/\\x1b]0;pwned\\x07\\xc2\\x9b'\n"));
    // The same escaping when the file opens and its contents are wrong: the name then stands
    // before the line number, and the status is 1.
    const std::string evil = Korvel::Test::TempPath("marks\x1b[2J\r.txt");
    Korvel::Test::WriteFile(evil, "10 x kept\n");
    EXPECT_TRUE(
        RejectedWith(Cli({"draw", kCut, "--marks", evil, "--duration", "100"}), 1,
                     "korvel-settings: " + Korvel::Test::TempPath("marks\\x1b[2J\\x0d.txt") +
                         ":1: expected BEGIN END"));

    const std::string file = Korvel::Test::TempPath("marks.txt");
    Korvel::Test::WriteFile(file, "10 20 kept\n");
    // Here the duration comes before the marks, so the order of the options does not matter.
    const Result r = Cli({"draw", kCut, "--duration", "100", "--marks", file});
    EXPECT_EQ(r.status, 0) << r.err;
    // One mark is written in the singular.
    EXPECT_TRUE(Contains(r.out, "1 mark, stream duration 100"));
}

TEST(DrawCutList, MalformedCommandsGetTheUsage)
{
    EXPECT_TRUE(Usage(Cli({"draw", kCut})));
    EXPECT_TRUE(Usage(Cli({"draw", kCut, "--marks", "-"})));
    EXPECT_TRUE(Usage(Cli({"draw", kCut, "--duration", "10"})));
    EXPECT_TRUE(Usage(Cli({"draw", kCut, "--marks", "-", "--duration"})));
    EXPECT_TRUE(Usage(Cli({"draw", kCut, "--marks", "-", "--marks", "-", "--duration", "1"})));
    // --input belongs to the resizer's picture and is refused for the cut list, though the rest of
    // the command is complete.
    EXPECT_TRUE(Usage(Cli({"draw", kCut, "--marks", "-", "--duration", "1", "--input", "1"})));
    EXPECT_TRUE(
        Contains(Cli({}).err, "draw '$$FILTER_CUT_CONTROLLER$$' --marks FILE|- --duration D"));
}

// ---- Both ------------------------------------------------------------------------------------

class Full : public std::streambuf
{
protected:
    // The class sets up no buffer, so the first character written already comes here, and
    // returning end of file makes the stream go bad, as a full disk would.
    int overflow(int) override { return traits_type::eof(); }
};

TEST(Draw, AnOutputThatCannotBeWrittenIsStatusTwo)
{
    Full full;
    std::ostream out(&full);
    std::ostringstream err;
    std::istringstream in("10 20 kept\n");
    // The command itself is valid, so status 2 can come from the writing alone. The marks in the
    // input are not needed by the resizer.
    EXPECT_EQ(
        Korvel::Tools::RunCli({"draw", kResize, "640x480", "--input", "1920x1080"}, in, out, err),
        2);
    EXPECT_EQ(err.str(), "korvel-settings: cannot write the output\n");
}

} // namespace

// An animation's picture: each key's curve drawn, its keyframes marked, and every point of the
// curve inside the shaded range, also where an ease overshoots.
TEST(DrawAnimation, TheCurveStaysInsideTheShadedRange)
{
    // The keyframes run from 0 to 300 and the picture from -50 to 350, so the stretches before the
    // first and after the last keyframe are drawn too. Elastic and back eases are the ones that
    // leave the span between two values.
    const Result r = Cli({"draw", "SettingsAudioCompressor", "knee=4",
                          "ratio=\"0~=2;100[elastic]=18;200[back]=4;300=20\":"
                          "attack=\"0[in-out]=10;300=900\"",
                          "--from", "-50", "--to", "350"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    EXPECT_TRUE(WellFormed(r.out, "animation"));
    const Rendered picture(r.out, "animation");
    ASSERT_TRUE(picture.ok());
    for (const char* key : {"ratio", "attack"})
    {
        SCOPED_TRACE(key);
        const Box band = BoxOf(r.out, std::string("range-") + key);
        ASSERT_GT(band.height, 0);
        int curve = 0;
        // Every third column is enough to follow the curve; two units are left out at each side to
        // keep clear of the band's edges.
        for (double x = band.x + 2; x < band.x + band.width - 2; x += 3)
        {
            // The panel around the band: the curve's pixels in this column are all in the band.
            for (double y = band.y - 30; y < band.y + band.height + 30; y += 1)
            {
                if (!Near(picture.At(x, y), Colour::kCurve, 40))
                    continue;
                ++curve;
                // Two units of tolerance, since the line has a width and its centre may run along
                // the edge of the band.
                EXPECT_GE(y, band.y - 2) << x;
                EXPECT_LE(y, band.y + band.height + 2) << x;
            }
        }
        // The checks above run on curve pixels alone and would all pass on an empty panel, so a
        // good number of them has to be found.
        EXPECT_GT(curve, 200);
    }
    // The ratio's back ease overshoots 20 and is held at it: the curve touches the band's top.
    const Box band = BoxOf(r.out, "range-ratio");
    bool touches = false;
    for (double x = band.x; x < band.x + band.width; x += 1)
        touches = touches || Near(picture.At(x, band.y + 1), Colour::kCurve, 40);
    EXPECT_TRUE(touches);
    // Keyframes are marked.
    EXPECT_NE(r.out.find("<circle"), std::string::npos);

    // Bad input: one line on the error stream, status 1.
    const Result bad = Cli({"draw", "SettingsAudioCompressor", "", "ratio=\"0=2;50=30\"", "--from",
                            "0", "--to", "100"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.out.empty());
    // The message names the key and the time of the faulty keyframe, here the value 30 at 50,
    // which is above the 20 that ratios are held at.
    EXPECT_NE(bad.err.find("Invalid ratio! (key 'ratio', keyframe at 50)"), std::string::npos);
    // A range that ends where it begins has no length to draw along, so it is refused although the
    // animation is valid.
    EXPECT_EQ(
        Cli({"draw", "SettingsAudioCompressor", "", "ratio=\"0=2\"", "--from", "5", "--to", "5"})
            .status,
        1);
}

// The node an animation gives at one time, as write prints it; a failure on the error stream.
TEST(AnimateCommand, PrintsTheNodeAtATime)
{
    // Detection is animated too, but its change comes at 150, so at 70 it does not appear in the
    // short form that write prints.
    const Result at =
        Cli({"animate", "SettingsAudioCompressor", "knee=4",
             "ratio=\"0[back]=2;100=20;200=4\":detection=\"0|=0;150|=1\"", "--at", "70"});
    EXPECT_EQ(at.status, 0) << at.err;
    EXPECT_EQ(at.out, "ratio=20:knee=4\n"); // the back ease past 20, held at it
    const Result full = Cli(
        {"animate", "SettingsAudioCompressor", "", "ratio=\"0=2;100=4\"", "--at", "50", "--full"});
    // Halfway between 2 and 4 the ratio is 3. With --full, keys that the short form leaves out are
    // written as well; the start alone is compared, so keys further on are free to change.
    EXPECT_EQ(full.out.rfind("levelIn=1:threshold=0.125:ratio=3:", 0), 0u) << full.out;
    // The faulty keyframe is at 50 but the time asked for is 0: the whole animation is checked,
    // not just the value needed.
    const Result bad =
        Cli({"animate", "SettingsAudioCompressor", "", "ratio=\"0=2;50=30\"", "--at", "0"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.out.empty());
    // The exception's place follows "(at ", so the comparison stops there.
    EXPECT_EQ(
        bad.err.rfind("EffectException: Invalid ratio! (key 'ratio', keyframe at 50) (at ", 0), 0u)
        << bad.err;
    EXPECT_EQ(Cli({"animate", "SettingsAudioCompressor", "", "ratio=\"0=2\"", "--at", "x"}).status,
              1);
}
