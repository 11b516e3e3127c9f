// Subtitle rendering: the renderer's style overrides with their validation and warnings, and the
// placement of a subtitle on the frame.

#include <Proc/Settings/AssRendererSettings.h>
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsSubtitleDrawer.h>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Ass = AssRendererSettings;
using Drawer = SettingsSubtitleDrawer;

constexpr int kUnset = Ass::SETTING_DEFAULT_VALUE;
constexpr double kUnsetD = 2147483647.0;
// Kept as a font size, because a NaN is neither below 1 nor above 200. It is unequal even to
// itself, so the check for it needs std::isnan.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const char* const kWarning = "AssRenderer setting out of range. Set to default value.";

// Collects what the library logs while it is alive.
class LogCapture : public google::LogSink
{
public:
    LogCapture() { google::AddLogSink(this); }
    ~LogCapture() override { google::RemoveLogSink(this); }

    using google::LogSink::send;
    // glog hands over the text as a pointer and a length, with no promise of a terminating zero,
    // so the string is built from both.
    void send(google::LogSeverity severity, const char*, const char*, int,
              const google::LogMessageTime&, const char* message, size_t length) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back({severity, std::string(message, length)});
    }

    // The number of warnings with the renderer's text; fails on any other entry.
    int Warnings()
    {
        // Drains the list: a count covers what was logged since the previous call, or since
        // construction for the first one. That lets one capture serve a whole loop of cases.
        std::lock_guard<std::mutex> lock(m_mutex);
        int count = 0;
        for (const auto& [severity, text] : m_entries)
        {
            EXPECT_EQ(severity, google::GLOG_WARNING);
            EXPECT_EQ(text, kWarning);
            ++count;
        }
        m_entries.clear();
        return count;
    }

private:
    // Guards m_entries, since glog calls a sink on the thread that logs, which need not be the one
    // calling Warnings.
    std::mutex m_mutex;
    std::vector<std::pair<google::LogSeverity, std::string>> m_entries;
};

// Every tested field through one accessor, for a table of cases.
struct Field
{
    const char* name;
    std::function<void(Ass&, double)> set;
    std::function<double(const Ass&)> get;
    bool floating;
    // Values that validation must leave alone. The limits of a range stand here, because both ends
    // are inclusive: 0 and 1000 for a margin, while 1001 belongs in `reset`.
    std::vector<double> kept;
    std::vector<double> reset;
};

std::vector<Field> TestedFields()
{
    std::vector<Field> fields;
    // The helpers append to `fields` by reference, but the accessors they store copy the member
    // pointer: `field` is a parameter and is gone by the time a test calls them.
    const auto integer =
        [&](const char* name, int Ass::*field, std::vector<double> kept, std::vector<double> reset)
    {
        fields.push_back({name, [field](Ass& a, double v) { a.*field = static_cast<int>(v); },
                          [field](const Ass& a) { return a.*field; }, false, std::move(kept),
                          std::move(reset)});
    };
    const auto floating = [&](const char* name, double Ass::*field, std::vector<double> kept,
                              std::vector<double> reset)
    {
        fields.push_back({name, [field](Ass& a, double v) { a.*field = v; },
                          [field](const Ass& a) { return a.*field; }, true, std::move(kept),
                          std::move(reset)});
    };
    const std::vector<double> margins{0, 1000, 500};
    const std::vector<double> badMargins{-1, 1001, INT_MIN};
    integer("left margin", &Ass::leftMargin, margins, badMargins);
    integer("right margin", &Ass::rightMargin, margins, badMargins);
    integer("vertical margin", &Ass::verticalMargin, margins, badMargins);
    floating("font size", &Ass::fontSize, {1.0, 200.0, 24.0, kNaN}, {0.5, 200.5, -1.0});
    floating("spacing", &Ass::spacing, {0.0, 100.0}, {-0.001, 100.5});
    floating("angle", &Ass::angle, {-360.0, 360.0, 0.0}, {-360.5, 400.0});
    floating("outline", &Ass::outline, {0.0, 4.0}, {-0.1, 4.1});
    floating("shadow", &Ass::shadow, {0.0, 4.0}, {-0.1, 4.1});
    integer("alignment", &Ass::alignment, {1, 9, 5}, {0, 10, -1});
    floating("extra percentage", &Ass::extraPercentage, {0.0, 100.0}, {-1.0, 101.0});
    floating("horizontal scale", &Ass::horizontalScale, {0.1, 10.0, 1.0}, {0.09, 10.01, 0.0});
    floating("vertical scale", &Ass::verticalScale, {0.1, 10.0}, {0.0999, 10.5});
    // Not a range: 1 and 3 are accepted while 2, which lies between them, is reset.
    integer("border style", &Ass::borderStyle, {1, 3}, {2, 0, 4, -1});
    integer("extra code", &Ass::extraCode, {0, 15}, {16, -1});
    return fields;
}

// The unset marker lies far outside the allowed ranges, 2147483647 against a limit of 200 for the
// font size, yet it must pass quietly: validation has to tell "unset" from "out of range".
TEST(AssRenderer, DefaultsAreUnsetAndValidateWithoutWarnings)
{
    LogCapture log;
    Ass ass;
    ass.ValidateSettings();
    EXPECT_EQ(log.Warnings(), 0);
    for (const Field& field : TestedFields())
    {
        SCOPED_TRACE(field.name);
        EXPECT_EQ(field.get(ass), field.floating ? kUnsetD : kUnset);
    }
    EXPECT_EQ(ass.fontName, "");
    for (uint32_t colour :
         {ass.primaryColour, ass.secondaryColour, ass.outlineColour, ass.backColour})
        EXPECT_EQ(colour, uint32_t(kUnset));
    const Ass copy(ass);
    EXPECT_EQ(log.Warnings(), 0);
}

TEST(AssRenderer, EachOutOfRangeFieldIsResetWithOneWarning)
{
    LogCapture log;
    for (const Field& field : TestedFields())
    {
        SCOPED_TRACE(field.name);
        for (double v : field.kept)
        {
            SCOPED_TRACE(v);
            Ass ass;
            field.set(ass, v);
            const double stored = field.get(ass);
            ass.ValidateSettings();
            EXPECT_EQ(log.Warnings(), 0);
            if (std::isnan(v))
                EXPECT_TRUE(std::isnan(field.get(ass))); // not-a-number passes
            else
                EXPECT_EQ(field.get(ass), stored);
        }
        for (double v : field.reset)
        {
            SCOPED_TRACE(v);
            Ass ass;
            field.set(ass, v);
            const double unset = field.get(Ass());
            ass.ValidateSettings();
            EXPECT_EQ(log.Warnings(), 1);
            EXPECT_EQ(field.get(ass), unset);
            ass.ValidateSettings(); // unset now: nothing more
            EXPECT_EQ(log.Warnings(), 0);
        }
    }

    // Several bad fields: one warning each, the good ones and the untested ones untouched.
    Ass ass;
    // Three fields break their rule: 0.5 is below 1, 2 is no accepted border style and 1001 is
    // above 1000, hence three warnings.
    ass.fontSize = 0.5;
    ass.borderStyle = 2;
    ass.leftMargin = 1001;
    ass.rightMargin = 10;
    ass.fontName = "Sans";
    ass.primaryColour = 0xffffffffu;
    ass.ValidateSettings();
    EXPECT_EQ(log.Warnings(), 3);
    EXPECT_EQ(ass.fontSize, kUnsetD);
    EXPECT_EQ(ass.borderStyle, kUnset);
    EXPECT_EQ(ass.leftMargin, kUnset);
    EXPECT_EQ(ass.rightMargin, 10);
    EXPECT_EQ(ass.fontName, "Sans");
    EXPECT_EQ(ass.primaryColour, 0xffffffffu);
}

// The copy is checked, not its source. 400 is above the angle's limit of 360, so the copy gets the
// marker with one warning while the original keeps 400. An outline of 2 lies within 0 to 4 and is
// carried over.
TEST(AssRenderer, CopiesAreValidated)
{
    LogCapture log;
    Ass original;
    original.angle = 400.0; // set directly, never validated
    original.outline = 2.0;
    const Ass copy(original);
    EXPECT_EQ(log.Warnings(), 1);
    EXPECT_EQ(copy.angle, kUnsetD);
    EXPECT_EQ(copy.outline, 2.0);
    EXPECT_EQ(original.angle, 400.0);

    Ass assigned;
    // A valid value that the assignment must replace: the source's spacing is unset, so 3.0 has to
    // turn into the marker.
    assigned.spacing = 3.0;
    assigned = original;
    EXPECT_EQ(log.Warnings(), 1); // one warning for one bad field, whatever the copies inside
    EXPECT_EQ(assigned.angle, kUnsetD);
    EXPECT_EQ(assigned.outline, 2.0);
    EXPECT_EQ(assigned.spacing, kUnsetD);
}

TEST(AssRenderer, ColoursPackRedGreenBlueIntoTheHighBytes)
{
    Ass ass;
    // Three different bytes show the order: 0x12 goes to bits 24 to 31, 0x34 to bits 16 to 23 and
    // 0x56 to bits 8 to 15, with the lowest byte left 0.
    ass.SetPrimaryColour(0x12, 0x34, 0x56);
    ass.SetSecondaryColour(0xff, 0, 0);
    ass.SetOutlineColour(0, 0xff, 0);
    ass.SetBackColour(0, 0, 0xff);
    EXPECT_EQ(ass.primaryColour, 0x12345600u);
    EXPECT_EQ(ass.secondaryColour, 0xff000000u);
    EXPECT_EQ(ass.outlineColour, 0x00ff0000u);
    EXPECT_EQ(ass.backColour, 0x0000ff00u);
}

// --- Placement ---------------------------------------------------------------------------------

Drawer Make(Drawer::PositioningMode mode)
{
    Drawer drawer;
    drawer.SetPositioningMode(mode);
    return drawer;
}

TEST(SubtitleDrawer, AlignmentsSetTheirPercentPositions)
{
    struct Case
    {
        int alignment;
        int horizontal;
        int vertical;
    };
    // The same code means opposite ends on the two axes: 1 is 0 percent across but 100 percent
    // down, and 2 is the reverse. Code 3 is the middle across but 90 percent down.
    for (const Case& c : std::vector<Case>{{0, 50, 50}, {1, 0, 100}, {2, 100, 0}, {3, 50, 90}})
    {
        SCOPED_TRACE(c.alignment);
        Drawer drawer;
        drawer.SetHorizontalAlignment(static_cast<Drawer::AlignmentHorizontal>(c.alignment));
        drawer.SetVerticalAligment(static_cast<Drawer::AlignmentVertical>(c.alignment));
        EXPECT_EQ(drawer.GetHorizontalAlignment(), c.alignment);
        EXPECT_EQ(drawer.GetVerticalAlignment(), c.alignment);
        EXPECT_EQ(drawer.GetHorizontalPosition(), c.horizontal);
        EXPECT_EQ(drawer.GetVerticalPosition(), c.vertical);
    }
    Drawer drawer;
    // Starts from 100 and 0, not from the default 50, so that the loop can tell positions left
    // alone from positions reset to the middle.
    drawer.SetHorizontalAlignment(Drawer::HorizontalRight);
    drawer.SetVerticalAligment(Drawer::VerticalTop);
    // Codes outside the table above are stored and reported as given but bring no percent
    // position: the ones set by the last known code remain.
    for (int other : {7, 4, -1})
    {
        drawer.SetHorizontalAlignment(static_cast<Drawer::AlignmentHorizontal>(other));
        drawer.SetVerticalAligment(static_cast<Drawer::AlignmentVertical>(other));
        EXPECT_EQ(drawer.GetHorizontalAlignment(), other);
        EXPECT_EQ(drawer.GetVerticalAlignment(), other);
        EXPECT_EQ(drawer.GetHorizontalPosition(), 100);
        EXPECT_EQ(drawer.GetVerticalPosition(), 0);
    }
}

TEST(SubtitleDrawer, MovesShiftOffsetsOrClampedPositionsByMode)
{
    // The first argument of a move is vertical, the second horizontal. In relative mode a move
    // adds to the percent positions and clamps them to 0 to 100: 20 - 30 = -10 becomes 0, and 50 +
    // 120 = 170 becomes 100.
    Drawer relative = Make(Drawer::Relative);
    relative.SetVerticalAligment(Drawer::VerticalTop); // vertical 0
    relative.SetMoveSubtitles(20, 0);
    relative.SetMoveSubtitles(-30, 120); // from (horizontal 50, vertical 20)
    EXPECT_EQ(relative.GetVerticalPosition(), 0);
    EXPECT_EQ(relative.GetHorizontalPosition(), 100);
    relative.SetMoveSubtitles(INT_MAX, INT_MIN); // no overflow on the way to the clamp
    EXPECT_EQ(relative.GetVerticalPosition(), 100);
    EXPECT_EQ(relative.GetHorizontalPosition(), 0);
    EXPECT_EQ(relative.GetVerticalOffset(), 0);
    EXPECT_EQ(relative.GetHorizontalOffset(), 0);

    Drawer aligned = Make(Drawer::Aligned);
    // In aligned mode moves add up in the pixel offsets without that clamp, -30 + 5 = -25 and 120
    // + 5 = 125, and the percent positions stay at 50.
    aligned.SetMoveSubtitles(-30, 120);
    aligned.SetMoveSubtitles(5, 5);
    EXPECT_EQ(aligned.GetVerticalOffset(), -25);
    EXPECT_EQ(aligned.GetHorizontalOffset(), 125);
    EXPECT_EQ(aligned.GetVerticalPosition(), 50);
    // 125 + INT_MAX is 2^31 + 124, which in 32 bits comes out as INT_MIN + 124.
    aligned.SetMoveSubtitles(0, INT_MAX); // wraps
    EXPECT_EQ(aligned.GetHorizontalOffset(), INT_MIN + 124);

    Drawer other = Make(static_cast<Drawer::PositioningMode>(2));
    other.SetMoveSubtitles(10, 10);
    EXPECT_EQ(other.GetVerticalOffset(), 0);
    EXPECT_EQ(other.GetVerticalPosition(), 50);
}

// One row of the placement tables. It describes the horizontal case; ExpectPlacement derives the
// vertical one from it and holds both to the same `expected`.
struct Placement
{
    const char* name;
    Drawer::PositioningMode mode;
    int alignment;  // horizontal code; the top uses the vertical code of the same place
    int position;   // percent, relative mode
    int offset;     // pixels, aligned mode
    uint32_t frame; // width and height
    CropInfo box;   // left, right, top, bottom
    long long expected;
};

// The vertical alignment that places the top as `horizontal` places the left: the near edge
// (left, top) and the far edge (right, bottom) have different codes on the two axes.
Drawer::AlignmentVertical SamePlace(int horizontal)
{
    if (horizontal == Drawer::HorizontalLeft)
        return Drawer::VerticalTop;
    if (horizontal == Drawer::HorizontalRight)
        return Drawer::VerticalBottom;
    // The centre, the kept position and unknown codes have the same number on both axes and pass
    // through.
    return static_cast<Drawer::AlignmentVertical>(horizontal);
}

// The left of the box, and the top of the same box turned on its side, placed by the same rules.
void ExpectPlacement(const Placement& c)
{
    SCOPED_TRACE(c.name);
    Drawer drawer = Make(Drawer::Aligned);
    // The alignments come before the moves, because setting one overwrites the percent position of
    // its axis.
    drawer.SetHorizontalAlignment(static_cast<Drawer::AlignmentHorizontal>(c.alignment));
    drawer.SetVerticalAligment(SamePlace(c.alignment));
    // Made in aligned mode, so the move lands in the offsets, which start at 0 and end at
    // c.offset.
    drawer.SetMoveSubtitles(c.offset, c.offset);
    drawer.SetPositioningMode(Drawer::Relative);
    // Made in relative mode, so this move lands in the percent positions. Subtracting the current
    // ones turns the move into an assignment: alignment 3 leaves 90 down and 50 across, so a
    // target of 0 needs -90 and -50.
    drawer.SetMoveSubtitles(c.position - drawer.GetVerticalPosition(),
                            c.position - drawer.GetHorizontalPosition());
    // Set last, since the two moves above each needed a mode of their own. Changing the mode must
    // leave offsets and positions in place.
    drawer.SetPositioningMode(c.mode);

    const Korvel::Conf::FrameInfo frame{c.frame, c.frame, 1, 1};
    EXPECT_EQ(drawer.GetPositionLeft(frame, c.box), c.expected) << "left";
    // Left and right become top and bottom. With a frame as high as it is wide, the top of the
    // turned box has to equal the left of the original one.
    const CropInfo turned{0, 0, c.box.left, c.box.right};
    EXPECT_EQ(drawer.GetPositionTop(frame, turned), c.expected) << "top";
}

TEST(SubtitleDrawer, PlacementByHand)
{
    constexpr auto R = Drawer::Relative;
    constexpr auto A = Drawer::Aligned;
    // Box 101 wide (left 0, right 101) on 1920: W - w = 1819.
    const CropInfo box{0, 101, 0, 0};
    // Relative: the percentage of W less half the box, limited to 0 and W - w, then rounded to
    // even. 51 percent of 1920 is 979, less 50 is 929, so 928. Aligned: the centre is made even
    // before the offset is added, so 908 + 3 gives the odd 911. The far edge is not made even: it
    // is 1819, and an offset of -1 gives 1818.
    const std::vector<Placement> cases{
        {"relative centre: 960 - 50", R, 0, 50, 0, 1920, box, 910},
        {"relative odd rounds down", R, 0, 51, 0, 1920, box, 928}, // 979 - 50 = 929
        {"relative far edge: 1870 > 1819 gives 1818", R, 0, 100, 0, 1920, box, 1818},
        {"relative near edge", R, 0, 0, 0, 1920, box, 0},
        {"relative ignores the offset", R, 0, 50, 7, 1920, box, 910},
        {"aligned centre: 1819 / 2 = 909, even 908", A, 0, 0, 0, 1920, box, 908},
        {"aligned centre plus an odd offset", A, 0, 0, 3, 1920, box, 911},
        {"aligned near edge", A, 1, 0, 5, 1920, box, 5},
        {"aligned far edge", A, 2, 0, -1, 1920, box, 1818},
        {"far edge of a box away from 0", A, 2, 0, 0, 1920, {20, 121, 0, 0}, 1819},
        {"aligned keeps the box position", A, 3, 0, 2, 1920, {33, 134, 0, 0}, 35},
        {"unknown alignment is the near edge", A, 9, 0, 4, 1920, box, 4},
        {"unknown mode", static_cast<Drawer::PositioningMode>(5), 0, 50, 4, 1920, box, 0},
    };
    for (const Placement& c : cases)
        ExpectPlacement(c);
}

TEST(SubtitleDrawer, PlacementOfBoxesLargerThanTheFrameEmptyBoxesAndHugeValues)
{
    constexpr auto R = Drawer::Relative;
    constexpr auto A = Drawer::Aligned;
    // Box 151 wide on a frame of 100: W - w = -51.
    const CropInfo wide{0, 151, 0, 0};
    // In the notes p is the percentage of the frame less half the box: 50 - 75 = -25 at 50
    // percent. The check for p below 0 wins over the one against W - w: -25 is beyond -51 as well,
    // yet the result is 0.
    const std::vector<Placement> cases{
        // The chosen edge or the centre stays in place: negative positions, still even.
        {"centred wide box", A, 0, 0, 0, 100, wide, -26}, // -51 / 2 = -25, rounded down
        {"centred wide box, offset", A, 0, 0, 6, 100, wide, -20},
        {"far edge of a wide box", A, 2, 0, 0, 100, wide, -51},
        {"relative wide box at 0", R, 0, 0, 0, 100, wide, 0},       // p = -75 < 0
        {"relative wide box at 100", R, 0, 100, 0, 100, wide, -50}, // -51 toward zero to even
        {"relative wide box at 50", R, 0, 50, 0, 100, wide, 0},     // p = -25 < 0
        // p = 0 is not below 0, and lies beyond W - w: the far edge, not 0.
        {"relative wide box at 75", R, 0, 75, 0, 100, wide, -50},
        // right < left is an empty box: placed as if it had no width.
        {"empty box centred", A, 0, 0, 0, 1920, {200, 100, 0, 0}, 960},
        {"empty box far edge", A, 2, 0, 0, 1920, {200, 100, 0, 0}, 1920},
        {"empty box relative", R, 0, 50, 0, 1921, {200, 100, 0, 0}, 960},
        {"empty box kept", A, 3, 0, 0, 1920, {200, 100, 0, 0}, 200},
        // No wrap in 32 bits: frames and boxes beyond the int range, results limited to it.
        {"huge frame, far edge", A, 2, 0, 0, 4000000000u, {0, 2, 0, 0}, INT_MAX},
        {"huge frame, centred", A, 0, 0, 0, 4000000000u, {0, 0, 0, 0}, 2000000000},
        {"huge frame, relative", R, 0, 100, 0, 4000000000u, {0, 2, 0, 0}, INT_MAX},
        {"huge box on a small frame", A, 2, 0, 0, 10, {0, 4000000000u, 0, 0}, INT_MIN},
        {"kept position beyond the int range",
         A,
         3,
         0,
         -5,
         1920,
         {3000000000u, 3000000001u, 0, 0},
         INT_MAX},
        {"kept position, offset brings it back",
         A,
         3,
         0,
         INT_MIN,
         1920,
         {3000000000u, 3000000001u, 0, 0},
         3000000000LL + INT_MIN},
    };
    // The limit to int applies to the finished sum, not to its parts: 3000000000 + INT_MIN is
    // 852516352, whereas cutting 3000000000 to INT_MAX first would give -1.
    for (const Placement& c : cases)
        ExpectPlacement(c);
}

TEST(SubtitleDrawer, ComparesAlignmentsOffsetsAndUserValuesOnly)
{
    Drawer a;
    Drawer b = Make(Drawer::Relative);
    // Now 60 down and 30 across against 50 and 50 in `a`, and still equal: percent positions take
    // no part in the comparison.
    b.SetMoveSubtitles(10, -20); // percent positions
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    // Each change is made to a default drawer and must be noticed. The two moves count because a
    // fresh drawer puts them into the offsets; as percent positions they would leave the drawers
    // equal.
    const std::vector<std::function<void(Drawer&)>> changes{
        [](Drawer& d) { d.SetUserValue1(1); },
        [](Drawer& d) { d.SetUserValue2(1); },
        [](Drawer& d) { d.SetHorizontalAlignment(Drawer::HorizontalLeft); },
        [](Drawer& d) { d.SetVerticalAligment(Drawer::VerticalBottom); },
        [](Drawer& d) { d.SetMoveSubtitles(1, 0); },
        [](Drawer& d) { d.SetMoveSubtitles(0, 1); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        SCOPED_TRACE(i);
        Drawer changed;
        changes[i](changed);
        EXPECT_TRUE(changed != a);
        // The clone has to carry the changed value along. If it were of another type, the
        // dynamic_cast to a reference would throw std::bad_cast.
        const std::unique_ptr<Settings> copy(changed.Clone());
        EXPECT_TRUE(dynamic_cast<const Drawer&>(*copy) == changed);
    }
    EXPECT_EQ(a.GetClassId(), "SettingsSubtitleDrawer");
    EXPECT_NE(Registry::Find("SettingsSubtitleDrawer"), nullptr);
    EXPECT_THROW(a.Deserialize("x=1"), SettingsException);
}

} // namespace
