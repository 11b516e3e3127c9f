// Colours, crop rectangles, relative points, frame-size helpers and the comparison tolerance.

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Color.h>
#include <Proc/Settings/CropInfo.h>
#include <Proc/Settings/FrameSize.h>
#include <Proc/Settings/RelativePoint.h>
#include <Proc/Settings/Saturate.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>

namespace
{

using namespace Korvel::Proc;
using Korvel::Conf::FrameInfo;

// The packing names list the channels from the lowest byte up: rgba() puts r in bits 0 to 7 and a
// in bits 24 to 31, so the colour 11 22 33 44 reads 0x44332211 as a number.
TEST(Color, PackingsAreInversesOfTheirFromFunctions)
{
    EXPECT_EQ(Color::Black(Color::Opacity::Opaque).rgba(), 0xFF000000u);
    // A transparent white or black keeps its own colour channels and only loses its alpha, so
    // transparent white differs from Color::Transparent(), whose four channels are all zero.
    EXPECT_EQ(Color::White(Color::Opacity::Transparent).rgba(), 0x00FFFFFFu);
    EXPECT_EQ(Color::White(static_cast<Color::Opacity>(7)).a, 0); // any non-zero is transparent
    EXPECT_EQ(Color::Black(Color::Opacity::Transparent), Color(0, 0, 0, 0));
    EXPECT_EQ(Color::White(Color::Opacity::Opaque), Color(255, 255, 255, 255));
    EXPECT_EQ(Color::Transparent(), Color(0, 0, 0, 0));
    const Color c(0x11, 0x22, 0x33, 0x44);
    EXPECT_EQ(c.rgba(), 0x44332211u);
    EXPECT_EQ(c.bgra(), 0x44112233u);
    EXPECT_EQ(c.argb(), 0x33221144u);
    EXPECT_EQ(c.abgr(), 0x11223344u);
    // The fixed seed gives the same 1000 colours on every run. The loop alone would accept a pair
    // that swaps two channels in both directions; the literal values above pin the byte order of
    // each packing.
    std::mt19937 random(7);
    for (int i = 0; i < 1000; ++i)
    {
        const uint32_t v = random();
        const Color x = Color::FromRGBA(v);
        EXPECT_EQ(Color::FromARGB(x.argb()), x);
        EXPECT_EQ(Color::FromBGRA(x.bgra()), x);
        EXPECT_EQ(Color::FromABGR(x.abgr()), x);
        EXPECT_EQ(x.rgba(), v);
    }
    EXPECT_TRUE(Color(1, 2, 3, 255).IsOpaque());
    EXPECT_NE(Color(1, 2, 3, 255), Color(1, 2, 3, 254));
}

TEST(Color, StudioRangeLumaAndChroma)
{
    struct Case
    {
        Color color;
        int y, u, v;
    };
    for (const Case& c : {
             // White and black have no chroma, so u and v rest at their middle value 128 and only
             // y moves, between its limits 16 and 235.
             Case{Color(255, 255, 255, 255), 235, 128, 128},
             Case{Color(0, 0, 0, 255), 16, 128, 128},
             Case{Color(0, 0, 255, 255), 40, 235, 110}, // u limited to 235, not 240
             Case{Color(255, 0, 0, 255), 81, 91, 235},  // v limited to 235
             Case{Color(0, 255, 0, 255), 144, 54, 35},
             Case{Color(1, 0, 0, 255), 16, 128, 128}, // trunc toward zero: u stays 128
             // Each at a step of one of the sums: one unit more or less in any coefficient or
             // in the divisor moves a result.
             Case{Color(148, 64, 254, 255), 111, 199, 151},
             Case{Color(128, 128, 254, 255), 138, 183, 120},
             Case{Color(146, 255, 200, 255), 201, 120, 85},
             Case{Color(165, 254, 200, 255), 206, 118, 93},
             Case{Color(205, 200, 128, 255), 181, 96, 135},
             Case{Color(254, 254, 128, 255), 221, 73, 136},
             Case{Color(55, 2, 254, 255), 55, 230, 133},
             Case{Color(5, 20, 254, 255), 52, 232, 105}, // and in u's or v's own divisor
             Case{Color(1, 209, 64, 255), 127, 96, 48},
             Case{Color(0, 255, 255, 255), 169, 165, 16}, // v's sum is exactly -112 x 255000
         })
    {
        EXPECT_EQ(c.color.y(), c.y) << c.color;
        EXPECT_EQ(c.color.u(), c.u) << c.color;
        EXPECT_EQ(c.color.v(), c.v) << c.color;
    }
}

TEST(Color, PrintsUpperCaseHexWithAlphaUnlessOpaque)
{
    std::ostringstream out;
    // Channels print in the order r, g, b, a, two digits each. Only alpha 255 is left out; alpha 0
    // still prints, which gives FF800000.
    out << Color(255, 128, 0, 255) << ' ' << Color(255, 128, 0, 0) << ' ' << Color(1, 2, 3, 4);
    EXPECT_EQ(out.str(), "FF8000 FF800000 01020304");
}

TEST(CropInfo, CombinesRectangles)
{
    // The initialiser order is left, right, top, bottom. Align works on each axis by itself: the
    // argument's columns 0..0 are empty and leave 10..20 alone, where a plain minimum would pull
    // left down to 0.
    CropInfo a{10, 20, 5, 5};
    a.Align(CropInfo{0, 0, 3, 9});
    EXPECT_EQ(a.left, 10u);
    EXPECT_EQ(a.right, 20u);
    EXPECT_EQ(a.top, 3u);
    EXPECT_EQ(a.bottom, 9u);

    // Rectangles that don't meet give an inverted result, the larger left and the smaller right,
    // here 20 and 10. A caller has to compare the edges before it subtracts them.
    const CropInfo i = CropInfo{0, 10, 0, 10}.Intersection(CropInfo{20, 30, 0, 10});
    EXPECT_EQ(i.left, 20u);
    EXPECT_EQ(i.right, 10u);
    // The union is the bounding rectangle, so it also covers the gap between columns 10 and 20.
    const CropInfo u = CropInfo{0, 10, 5, 10}.Union(CropInfo{20, 30, 0, 8});
    EXPECT_EQ(u.left, 0u);
    EXPECT_EQ(u.right, 30u);
    EXPECT_EQ(u.top, 0u);
    EXPECT_EQ(u.bottom, 10u);

    CropInfo p{5, 6, 5, 6};
    // Apart grows the rectangle just enough to hold the pixel. Right and bottom are exclusive, so
    // x = 9 moves right to 10, while y = 2 moves top to 2 itself.
    p.Apart(9, 2);
    EXPECT_EQ(p.left, 5u);
    EXPECT_EQ(p.right, 10u);
    EXPECT_EQ(p.top, 2u);
    EXPECT_EQ(p.bottom, 6u);
    p.Apart(1, 8);
    EXPECT_EQ(p.left, 1u);
    EXPECT_EQ(p.right, 10u);
    EXPECT_EQ(p.top, 2u);
    EXPECT_EQ(p.bottom, 9u);
    // The sum of the absolute edge differences: 2 + 3 + 1 + 0 = 6.
    EXPECT_EQ((CropInfo{0, 10, 0, 10}.Diff(CropInfo{2, 7, 1, 10})), 6u);
    // Differences are taken as signed 32-bit values, also at the extremes.
    EXPECT_EQ((CropInfo{0, 0, 0, 0}.Diff(CropInfo{0x80000000u, 0, 0, 0})), 0x80000000u);
}

TEST(CropInfo, Prints)
{
    std::ostringstream out;
    // The output order is left, top, right, bottom, unlike the initialiser order.
    out << CropInfo{0, 1920, 0, 1080};
    EXPECT_EQ(out.str(), "(l:   0, t:   0, r:1920, b:1080) (w:1920, h:1080)");
    // A colour printed first leaves the stream in hexadecimal with fill '0'.
    std::ostringstream mixed;
    mixed << Color(1, 2, 3, 255) << ' ' << CropInfo{10, 20, 0, 5};
    EXPECT_EQ(mixed.str(), "010203 (l:  10, t:   0, r:  20, b:   5) (w:  10, h:   5)");
    std::ostringstream outF;
    outF << CropInfoF{0.5, 2, 0, 1};
    EXPECT_EQ(outF.str(), "(l:       0.5, t:         0, r:         2, b:         1) "
                          "(w:       1.5, h:         1)");
}

TEST(CropInfoF, EqualityToleratesASumBelowOneHundredThousandth)
{
    const CropInfoF base{1, 2, 3, 4};
    // The four differences are added before the comparison: 4 x 0.000004 = 0.000016 is too much
    // although each edge alone would pass, and 4 x 0.000002 = 0.000008 is accepted.
    EXPECT_NE(base, (CropInfoF{1.000004, 2.000004, 3.000004, 4.000004}));
    EXPECT_EQ(base, (CropInfoF{1.000002, 2.000002, 3.000002, 4.000002}));
    EXPECT_NE(base, (CropInfoF{std::nan(""), 2, 3, 4}));
    CropInfoF a{1, 2, 1, 2};
    a.Align(CropInfoF{0, 0, 0, 5});
    // Comparing whole rectangles uses the tolerant equality, so these checks don't notice errors
    // that add up to less than 0.00001.
    EXPECT_EQ(a, (CropInfoF{1, 2, 0, 5}));
    a.Align(CropInfoF{0.5, 3, 2, 2}); // empty vertically: only the columns grow
    EXPECT_EQ(a, (CropInfoF{0.5, 3, 0, 5}));

    // The same combinations as the integer rectangle, in double.
    EXPECT_EQ((CropInfoF{0, 10, 0, 10}.Diff(CropInfoF{2, 7, 1, 10.5})), 6.5);
    EXPECT_EQ((CropInfoF{0, 10, 5, 10}.Union(CropInfoF{20, 30, 0, 8})), (CropInfoF{0, 30, 0, 10}));
    EXPECT_EQ((CropInfoF{0, 10, 5, 10}.Intersection(CropInfoF{20, 30, 0, 8})),
              (CropInfoF{20, 10, 5, 8}));
    CropInfoF p{5, 6, 5, 6};
    // The exclusive end is one whole unit past the point in double as well: 9.5 gives right =
    // 10.5.
    p.Apart(9.5, 2.25);
    EXPECT_EQ(p, (CropInfoF{5, 10.5, 2.25, 6}));
    p.Apart(1, 8);
    EXPECT_EQ(p, (CropInfoF{1, 10.5, 2.25, 9}));
}

TEST(RelativePoint, AnchorsClampsAndConvertsToPixels)
{
    EXPECT_EQ(RelativePoint().GetCenter(), std::make_pair(0.5, 0.5));
    EXPECT_EQ(RelativePoint(RelativePoint::BottomLeft).GetCenter(), std::make_pair(0.0, 1.0));
    // An unknown anchor gives the middle at construction, whereas SetCenter below ignores it and
    // keeps the point it had.
    EXPECT_EQ(RelativePoint(static_cast<RelativePoint::Centers>(9)).GetCenter(),
              std::make_pair(0.5, 0.5));

    RelativePoint p;
    p.SetCenter(-0.2, 1.7);
    EXPECT_EQ(p.GetCenter(), std::make_pair(0.0, 1.0));
    p.SetCenter(RelativePoint::TopRight);
    EXPECT_EQ(p.GetCenter(), std::make_pair(1.0, 0.0));
    p.SetCenter(static_cast<RelativePoint::Centers>(-1)); // unknown: the point stays
    EXPECT_EQ(p.GetCenter(), std::make_pair(1.0, 0.0));

    p.SetCenter(1.0, 1.0);
    // 1.0 x 1920 + 0.5 would land on pixel 1920, one past the last, so the result is held to width
    // - 1.
    EXPECT_EQ(p.GetCenter(1920, 1080), std::make_pair(1919u, 1079u));
    p.SetCenter(0.5, 0.5);
    EXPECT_EQ(p.GetCenter(1920, 1080), std::make_pair(960u, 540u));
    // With an empty frame, width - 1 would wrap round in unsigned arithmetic; the answer must be
    // pixel 0.
    EXPECT_EQ(p.GetCenter(0, 0), std::make_pair(0u, 0u));
    p.SetCenter(0.25, 0.125); // 4 x 0.25 + 0.5 and 8 x 0.125 + 0.5: pixel 1 on both axes
    EXPECT_EQ(p.GetCenter(4, 8), std::make_pair(1u, 1u));
    // A point written directly outside 0..1 still gives a pixel inside the frame.
    p.x = -5;
    // Writing the fields bypasses the clamping in SetCenter, so the pixel conversion has to limit
    // the value itself. Converting a negative or not-a-number double straight to unsigned is
    // undefined in C++.
    p.y = std::nan("");
    EXPECT_EQ(p.GetCenter(100, 100), std::make_pair(0u, 0u));
}

TEST(FrameSize, CroppedAndLimited)
{
    // Here the four numbers are margins to cut off, not edges: 1920 - 10 - 20 = 1890 and 1080 - 30
    // - 40 = 1010. The aspect ratio passes through unchanged.
    const FrameInfo cropped = GetCropped(FrameInfo{1920, 1080, 4, 3}, CropInfo{10, 20, 30, 40});
    EXPECT_EQ(cropped.width, 1890u);
    EXPECT_EQ(cropped.height, 1010u);
    EXPECT_EQ(cropped.aspectNum, 4);

    struct Case
    {
        uint32_t maxW, maxH;
        FrameInfo in;
        uint32_t w, h;
    };
    // Frames shrink in proportion but never grow, and the scaled side is truncated: 101x33 in
    // 100x100 gives 33 x 100 / 101 = 32.67, so 32. A side may reach 0, as for 5x3 in 1x1, where 3
    // / 5 is cut to 0.
    for (const Case& c :
         {Case{1280, 720, {1920, 1080, 1, 1}, 1280, 720},
          Case{1280, 720, {640, 480, 1, 1}, 640, 480},
          Case{1000, 1000, {3000, 1500, 1, 1}, 1000, 500}, Case{100, 100, {101, 33, 1, 1}, 100, 32},
          Case{0, 0, {0, 0, 1, 1}, 0, 0}, // no room, nothing to fit
          Case{0, 100, {50, 50, 1, 1}, 0, 0}, Case{0, 100, {1, 50, 1, 1}, 0, 0},
          Case{1, 1, {5, 3, 1, 1}, 1, 0}})
    {
        const FrameInfo out = LimitTo(c.maxW, c.maxH, c.in);
        EXPECT_EQ(out.width, c.w) << c.in.width << "x" << c.in.height;
        EXPECT_EQ(out.height, c.h) << c.in.width << "x" << c.in.height;
    }
}

TEST(Saturate, ClampsWithoutOrderCheck)
{
    EXPECT_EQ(Saturate(-5, 0, 10), 0);
    EXPECT_EQ(Saturate(5, 0, 10), 5);
    EXPECT_EQ(Saturate(10, 0, 10), 10);
    EXPECT_EQ(Saturate(15u, 0u, 10u), 10u);
    EXPECT_EQ(Saturate(0.5, 0.0, 1.0), 0.5);
    EXPECT_EQ(Saturate(5, 10, 0), 10); // low > high: low wins below, high otherwise
    // Strictly below low: -0 is not, and comes back as it is; not-a-number is below neither.
    EXPECT_TRUE(std::signbit(Saturate(-0.0, 0.0, 1.0)));
    // Not-a-number must end up at high. That depends on asking whether the value is below high;
    // asking whether it is above high would let it through.
    EXPECT_EQ(Saturate(std::nan(""), 0.0, 1.0), 1.0);
}

TEST(AlmostEqual, RelativeToleranceInBothPrecisions)
{
    // The sum rounds to the next double after 1.0, a single step of about 2.22e-16; 1e-15 is about
    // five steps away and too far.
    EXPECT_TRUE(AlmostEqual(1.0, 1.0 + 2.2e-16));
    EXPECT_FALSE(AlmostEqual(1.0, 1.0 + 1e-15));
    EXPECT_TRUE(AlmostEqual(0.0, 0.0));
    // A purely relative tolerance would make 0 equal to nothing but itself. The smallest subnormal
    // still counts as equal to it, the smallest normal number no longer does.
    EXPECT_TRUE(AlmostEqual(0.0, std::numeric_limits<double>::denorm_min()));
    EXPECT_FALSE(AlmostEqual(0.0, std::numeric_limits<double>::min()));
    EXPECT_FALSE(AlmostEqual(1.0, std::nan("")));
    // One float step above 1.0 is about 1.19e-7, so 1e-7f rounds to one step and 1e-6f to eight.
    EXPECT_TRUE(AlmostEqual(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(AlmostEqual(1.0f, 1.0f + 1e-6f));
    EXPECT_TRUE(AlmostEqual(0.0f, std::numeric_limits<float>::denorm_min()));
    EXPECT_FALSE(AlmostEqual(0.0f, std::numeric_limits<float>::min()));
}

} // namespace
