/*
 * Checks the settings of the effects that frame, turn, overlay or key a picture, from their
 * identifiers in the registry to the values they compute. Each class is exercised through what it
 * offers: Pad and Flip through option strings, the others through constructors and setters,
 * because their Deserialize refuses any text. The Pad tests flatten an object into named numbers
 * with FieldsOf, so that one table can state which fields a string changes. Small helper lambdas
 * build borders and rotations from a few arguments to keep the tables short. The Watermark tests
 * go further than stored values: they set times and a position, then read the alpha and the place
 * that GetBlendSettings derives for a given moment and frame size.
 */
#include "ReadCheck.h"
#include "RoundTrip.h"
#include "TestSupport.h"

#include <Proc/Settings/FramingEffectIdentifiers.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsEffectBorder.h>
#include <Proc/Settings/SettingsEffectChromakey.h>
#include <Proc/Settings/SettingsEffectCrop.h>
#include <Proc/Settings/SettingsEffectFlip.h>
#include <Proc/Settings/SettingsEffectPad.h>
#include <Proc/Settings/SettingsEffectRotate.h>
#include <Proc/Settings/SettingsEffectTranspose.h>
#include <Proc/Settings/SettingsEffectWatermark.h>
#include <Proc/Settings/SettingsEffectZoom.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Korvel::Conf::FrameInfo;
using Korvel::Test::CheckReads;
using Korvel::Test::Fails;
using Korvel::Test::Fields;
using Korvel::Test::ThrowsPlainLogic;
using Korvel::Test::ThrowsWith;
using Pad = SettingsEffectPad;

// The ends of the 64-bit range, used as times and blink lengths to reach the places where adding
// on and off would overflow.
constexpr long long kMax = std::numeric_limits<long long>::max();
constexpr long long kMin = std::numeric_limits<long long>::min();

// The argument order is left, right, top, bottom, not clockwise. All four have the same type, so a
// swapped pair compiles without a warning.
CropInfo Crop(uint32_t left, uint32_t right, uint32_t top, uint32_t bottom)
{
    CropInfo crop;
    crop.left = left;
    crop.right = right;
    crop.top = top;
    crop.bottom = bottom;
    return crop;
}

// Gives each field a name, which for all but the alpha "a" is also its key in the option string. A
// table row can then name just the fields it expects, and a new field of Pad goes unchecked until
// it is added here.
Fields FieldsOf(const Pad& s)
{
    return {{"mode", s.GetMode()},    {"left", s.GetCrop().left},     {"right", s.GetCrop().right},
            {"top", s.GetCrop().top}, {"bottom", s.GetCrop().bottom}, {"r", s.GetColor().r},
            {"g", s.GetColor().g},    {"b", s.GetColor().b},          {"a", s.GetColor().a},
            {"gapx", s.GetGapX()},    {"gapy", s.GetGapY()}};
}

TEST(FramingEffects, IdentifiersAndWhatEachClassOffers)
{
    // The id is held by reference to the class's static string, so the rows make no copy of it and
    // must not be given a temporary string.
    struct Case
    {
        const std::string& id;
        const char* text;
        bool creatable;
    };
    for (const Case& c : std::vector<Case>{
             {Pad::CLASS_ID, "EFFECT_PAD", true},
             {SettingsEffectCrop::CLASS_ID, "EFFECT_CROP", true},
             {SettingsEffectFlip::CLASS_ID, "EFFECT_FLIP", true},
             {SettingsEffectBorder::CLASS_ID, "EFFECT_BORDER", true},
             {SettingsEffectRotate::CLASS_ID, "EFFECT_ROTATE", true},
             {SettingsEffectTranspose::CLASS_ID, "EFFECT_TRANSPOSE", true},
             {SettingsEffectWatermark::CLASS_ID, "EffectWatermark", true},
             {SettingsEffectZoom::CLASS_ID, "$$EffectZoom$$", true},
             {SettingsEffectChromakey::CLASS_ID, "$$Effect_Chromakey$$", true},
             {SettingsEffectAlphaExtractor::CLASS_ID, "EFFECT_ALPHA_EXTRACTOR", false},
             {SettingsEffectExtraAlphaExtractor::CLASS_ID, "EFFECT_EXTRA_ALPHA_EXTRACTOR", false},
             {SettingsEffectAlphaInserter::CLASS_ID, "EffectAlphaInserter", false},
             {SettingsEffectMirror::CLASS_ID, "$$EffectMirror$$", false},
             {SettingsEffectOpacity::CLASS_ID, "$$EffectOpacity$$", false},
             {SettingsEffectPanAndZoom::CLASS_ID, "$$EffectPanAndZoom$$", false},
             {SettingsEffectSubFrame::CLASS_ID, "$$EffectSubFrame$$", false},
             {SettingsEffectTransform::CLASS_ID, "EFFECT_TRANSFORM", false},
             {SettingsEffectFixVertVideo::CLASS_ID, "EffectFixVertVideo", false},
             {SettingsEffectCensored::CLASS_ID, "EffectCensored", false},
             {SettingsEffectVideoAlphaEnvelope::CLASS_ID, "EffectVideoAlphaEnvelope", false},
         })
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.id, c.text);
        const Registry::Entry* entry = Registry::Find(c.id);
        // Fatal, because the next line reads through the pointer. Identifiers that cannot be
        // created must still be found in the registry; they are only marked as such.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->IdentifierOnly(), !c.creatable);
    }

    // No option string: the base class's refusal, whatever the text, the empty one included.
    for (const std::string* id :
         {&SettingsEffectCrop::CLASS_ID, &SettingsEffectBorder::CLASS_ID,
          &SettingsEffectRotate::CLASS_ID, &SettingsEffectTranspose::CLASS_ID,
          &SettingsEffectWatermark::CLASS_ID, &SettingsEffectZoom::CLASS_ID,
          &SettingsEffectChromakey::CLASS_ID})
    {
        SCOPED_TRACE(*id);
        const std::unique_ptr<Settings> object = Registry::Create(*id);
        for (const char* text : {"", "left=1"})
            EXPECT_TRUE(ThrowsWith<SettingsException>(
                [&] { object->Deserialize(text); },
                "Not implemented fill from string for settings CLASS_ID=" + *id));
    }
    // Compared through operator== only, or not at all.
    for (const std::string* id :
         {&SettingsEffectRotate::CLASS_ID, &SettingsEffectTranspose::CLASS_ID,
          &SettingsEffectWatermark::CLASS_ID, &SettingsEffectZoom::CLASS_ID,
          &SettingsEffectChromakey::CLASS_ID})
    {
        const std::unique_ptr<Settings> object = Registry::Create(*id);
        // Even an object compared with itself throws, so the refusal comes before any look at the
        // fields. Generic code that compares through the base class has to expect this from these
        // five classes.
        EXPECT_THROW(object->IsEqualTo(*object), std::logic_error) << *id;
        EXPECT_FALSE(object->IsEmpty()) << *id;
    }
}

TEST(Pad, DeserializeReplacesTheCropOnlyWhenASideIsGivenAndAlwaysTheColour)
{
    // The failing rows show the order of work: mode, crop, colour, gapx, gapy. In
    // mode=1:left=x:r=5 the mode is kept and the colour never reached; in left=1:g=x the crop is
    // already stored. Giving one side replaces the whole crop, so top=7 on an object with left=5
    // leaves left at 0. The colour is replaced even when no channel is given: the same row takes r
    // from 9 to 0. For b=-1 the low 8 bits are all set, giving 255.
    CheckReads<Pad>(
        {
            {"", {}},
            {"left=10", {{"left", 10}}},
            {"gapy=-4:gapx=3:b=3:g=2:r=1:bottom=4:top=3:right=2:left=1:mode=2",
             {{"mode", 2},
              {"left", 1},
              {"right", 2},
              {"top", 3},
              {"bottom", 4},
              {"r", 1},
              {"g", 2},
              {"b", 3},
              {"gapx", 3},
              {"gapy", -4}}},
            // All four sides zero: the crop stays, the colour still becomes opaque black.
            {"left=0:right=0:top=0:bottom=0",
             {{"r", 0}, {"g", 0}, {"b", 0}},
             Fails::No,
             "",
             "left=5:top=6:r=9:g=9:b=9"},
            {"top=7", {{"left", 0}, {"top", 7}, {"r", 0}}, Fails::No, "", "left=5:r=9"},
            // Each channel keeps the low 8 bits of its integer.
            {"r=300:g=256:b=-1", {{"r", 44}, {"g", 0}, {"b", 255}}},
            // The mode is stored at once and unchecked; a later error keeps it.
            {"mode=7", {{"mode", 7}}},
            {"mode=1:left=x:r=5", {{"mode", 1}}, Fails::InvalidArgument},
            {"left=1:g=x", {{"left", 1}}, Fails::InvalidArgument}, // the crop comes first
            {"r=1:gapx=1:gapy=y", {{"r", 1}, {"gapx", 1}}, Fails::InvalidArgument},
            {"mode=99999999999", {}, Fails::OutOfRange},
        },
        FieldsOf);
}

TEST(Pad, ConstructorsEmptinessAndEquality)
{
    Pad pad(Pad::Tiled);
    // Emptiness depends on the crop, not on the mode: a tiled pad without any side has nothing to
    // add. One side of 10 is enough to end it.
    EXPECT_TRUE(pad.IsEmpty());
    EXPECT_EQ(FieldsOf(pad).at("a"), 255);
    pad.Deserialize("left=10");
    EXPECT_FALSE(pad.IsEmpty());
    EXPECT_EQ(FieldsOf(pad).at("left"), 10);
    EXPECT_EQ(FieldsOf(Pad(Crop(0, 0, 0, 1), Pad::Mirrored)).at("mode"), Pad::Mirrored);
    const Pad colored(Crop(1, 2, 3, 4), Color(1, 2, 3, 4));
    // This constructor takes no mode; giving a colour implies Solid.
    EXPECT_EQ(colored.GetMode(), Pad::Solid);
    EXPECT_EQ(colored.GetColor(), Color(1, 2, 3, 4));
    EXPECT_FALSE(colored.IsEmpty());

    struct Case
    {
        const char* name;
        const char* a;
        const char* b;
        bool equal;
    };
    // The rows fix the order of the comparison. Mode and crop come first, and a difference there
    // answers false even for the unknown mode 3. Only then does the mode decide what else counts:
    // solid looks at the colour and ignores the gaps, while tiles look at the gaps and need the
    // colour only where a gap lets it show.
    for (const Case& c : std::vector<Case>{
             {"tiles without gaps: colour ignored", "mode=1:left=1:r=5", "mode=1:left=1:r=6", true},
             {"mirrored without gaps", "mode=2:left=1:r=5", "mode=2:left=1:r=6", true},
             {"tiles with a gap: colour counts", "mode=1:left=1:gapx=1:r=5",
              "mode=1:left=1:gapx=1:r=6", false},
             {"tiles, gaps differ", "mode=1:left=1:gapy=1", "mode=1:left=1:gapy=2", false},
             {"solid: colour counts", "mode=0:left=1:r=5", "mode=0:left=1:r=6", false},
             {"solid: gaps ignored", "mode=0:left=1:gapx=1", "mode=0:left=1:gapx=2", true},
             {"modes differ", "mode=0:left=1", "mode=1:left=1", false},
             {"crops differ", "left=1", "right=1", false},
             {"unknown modes, crops differ", "mode=3:left=1", "mode=3:left=2", false},
         })
    {
        SCOPED_TRACE(c.name);
        Pad a;
        Pad b;
        a.Deserialize(c.a);
        b.Deserialize(c.b);
        EXPECT_EQ(a.IsEqualTo(b), c.equal);
        // The operator is asked with the sides exchanged, so this line checks both that it agrees
        // with IsEqualTo and that the order of operands does not matter.
        EXPECT_EQ(b == a, c.equal);
    }
    for (const char* mode : {"mode=3", "mode=-1"})
    {
        SCOPED_TRACE(mode);
        Pad a;
        // Mode and crop are equal when an object meets itself, so the comparison gets as far as
        // choosing by mode and finds no rule for 3 or -1. It throws there instead of answering.
        a.Deserialize(std::string(mode) + ":left=1");
        // The one comparison that throws the plain form: exactly the message, nothing attached.
        EXPECT_TRUE(ThrowsPlainLogic([&] { (void)a.IsEqualTo(a); }, "Unknown mode"));
        EXPECT_TRUE(ThrowsPlainLogic([&] { (void)(a == a); }, "Unknown mode"));
        EXPECT_EQ(Korvel::Test::RoundTripFailure(a), ""); // compared through its written form
    }
    EXPECT_THROW(pad.IsEqualTo(SettingsEffectCrop()), std::bad_cast);
}

TEST(CropAndBorder, EmptinessAndEquality)
{
    using C = SettingsEffectCrop;
    const C crop(1, 2, 3, 4);
    // Each side gets its own decimal digit: 1 + 2*10 + 3*100 + 4*1000 = 4321. A getter that
    // returned another side would change a digit.
    EXPECT_EQ(crop.GetLeft() + crop.GetRight() * 10 + crop.GetTop() * 100 + crop.GetBottom() * 1000,
              4321u);
    // Unlike Pad, a crop never reports itself empty here, even when default-constructed.
    EXPECT_FALSE(C().IsEmpty());
    EXPECT_TRUE(crop.IsEqualTo(C(1, 2, 3, 4)));
    for (const C& other : {C(9, 2, 3, 4), C(1, 9, 3, 4), C(1, 2, 9, 3), C(1, 2, 3, 9)})
        EXPECT_FALSE(crop.IsEqualTo(other));

    using B = SettingsEffectBorder;
    const auto border = [](int relative, CropInfo pixels, double left, Color color = Color())
    {
        // Pixel and relative margins are both set, whatever the relative value, so that a test can
        // put a difference into the unused kind and show that it is ignored. Only the left
        // relative margin can be chosen.
        B b;
        b.SetRelative(relative);
        b.SetPixelMargins(pixels);
        CropInfoF margins;
        margins.left = left;
        b.SetRelativeMargins(margins);
        b.SetColor(color);
        return b;
    };
    // Relative margins on every side: all four count, by their absolute values.
    const auto sides = [](double left, double right, double top, double bottom)
    {
        B b;
        b.SetRelative(1);
        CropInfoF margins;
        margins.left = left;
        margins.right = right;
        margins.top = top;
        margins.bottom = bottom;
        b.SetRelativeMargins(margins);
        return b;
    };
    struct Empty
    {
        B border;
        bool empty;
    };
    // A relative value of 0 selects the pixel margins, and any other value tried, -1 included,
    // selects the relative ones. These are empty when the sum of their absolute values is below
    // 1e-5. Three sides of 3e-6 give 9e-6 and are empty; four give 1.2e-5 and are not, although
    // each side alone is below the limit and a signed sum of the last row would be only 6e-6.
    for (const Empty& c : std::vector<Empty>{{border(0, Crop(0, 0, 0, 0), 5), true},
                                             {border(0, Crop(0, 0, 0, 1), 0), false},
                                             {border(1, Crop(9, 9, 9, 9), 0.000001), true},
                                             {border(1, Crop(0, 0, 0, 0), -0.000001), true},
                                             {border(1, Crop(0, 0, 0, 0), 0.0001), false},
                                             {border(-1, Crop(0, 0, 0, 0), 0.0001), false},
                                             {sides(1e-5, 0, 0, 0), false}, // strictly below
                                             {sides(0, 0.0001, 0, 0), false},
                                             {sides(0, 0, -0.0001, 0), false},
                                             {sides(0, 0, 0, 0.0001), false},
                                             {sides(3e-6, -3e-6, 3e-6, 0), true},
                                             {sides(3e-6, 3e-6, -3e-6, 3e-6), false}})
        EXPECT_EQ(c.border.IsEmpty(), c.empty) << c.border.GetRelative();

    // The margins not in use do not count; relative ones compare within 1e-5.
    EXPECT_TRUE(border(0, Crop(1, 0, 0, 0), 0.1).IsEqualTo(border(0, Crop(1, 0, 0, 0), 0.9)));
    EXPECT_FALSE(border(0, Crop(1, 0, 0, 0), 0).IsEqualTo(border(0, Crop(2, 0, 0, 0), 0)));
    // The pixel crops differ but are not in use, and the margins are 1e-6 apart, inside the
    // tolerance. The next line moves them 1e-4 apart, which is outside.
    EXPECT_TRUE(border(2, Crop(1, 0, 0, 0), 0.1).IsEqualTo(border(2, Crop(2, 0, 0, 0), 0.100001)));
    EXPECT_FALSE(border(2, Crop(0, 0, 0, 0), 0.1).IsEqualTo(border(2, Crop(0, 0, 0, 0), 0.1001)));
    // Both values select relative margins, yet 1 and 2 are not interchangeable: the stored number
    // itself is compared.
    EXPECT_FALSE(border(1, Crop(0, 0, 0, 0), 0.1).IsEqualTo(border(2, Crop(0, 0, 0, 0), 0.1)));
    // The colour counts even for a border without any width, so two empty borders can still be
    // unequal.
    EXPECT_FALSE(border(0, Crop(0, 0, 0, 0), 0, Color(1, 0, 0, 0))
                     .IsEqualTo(border(0, Crop(0, 0, 0, 0), 0, Color(1, 0, 0, 1))));
}

TEST(Flip, WholeCommaSeparatedPartsSetTheFlags)
{
    struct Case
    {
        const char* options;
        bool horizontal;
        bool vertical;
    };
    // Each starts from both flags set.
    for (const Case& c : std::vector<Case>{
             {"flip=h,v", true, true},
             {"flip=v,h", true, true},
             {"flip=\"h,v\"", true, true},
             {"flip=v", false, true},
             {"flip=h", true, false},
             {"flip=,h,", true, false},
             {"flip=hv", false, false},
             {"flip=H", false, false},
             {"flip= h", false, false},
             {"flip=", false, false},
             {"other=1", true, true},
         })
    {
        SCOPED_TRACE(c.options);
        // Starting from both flags set makes the clearing visible: a flip key first drops both
        // flags and then sets those it names, so flip=hv ends with none. Without the key the flags
        // stay. Parts are compared exactly, so a capital letter or a leading space makes a part
        // unknown, while empty parts as in ,h, do no harm.
        SettingsEffectFlip flip(true, true);
        flip.Deserialize(c.options);
        EXPECT_EQ(flip.GetHorizontal(), c.horizontal);
        EXPECT_EQ(flip.GetVertical(), c.vertical);
        EXPECT_EQ(flip.IsEmpty(), !c.horizontal && !c.vertical);
        EXPECT_TRUE(flip.IsEqualTo(SettingsEffectFlip(c.horizontal, c.vertical)));
        // Reversing one flag must break equality, so a comparison that looked only at the vertical
        // flag would fail here.
        EXPECT_FALSE(flip.IsEqualTo(SettingsEffectFlip(!c.horizontal, c.vertical)));
        EXPECT_EQ(Korvel::Test::RoundTripFailure(flip), "");
    }
}

TEST(Rotate, EqualityOrderAndTheModeOneSize)
{
    using R = SettingsEffectRotate;
    const auto rotate = [](double angle, int mode, int width, bool flag, Color color = Color())
    {
        R r;
        r.SetAngle(angle);
        r.SetMode(mode);
        // The height is fixed, so the tests vary the size through its width alone.
        r.SetSize(width, 10);
        r.SetFlag(flag);
        r.SetColor(color);
        return r;
    };
    EXPECT_TRUE(rotate(90, 0, 1, false) == rotate(90, 0, 2, false)); // the size only in mode 1
    EXPECT_FALSE(rotate(90, 1, 1, false) == rotate(90, 1, 2, false));
    EXPECT_TRUE(rotate(90, 1, 1, true) == rotate(90, 1, 1, true));
    EXPECT_FALSE(rotate(90, 0, 1, false) == rotate(90.5, 0, 1, false));
    // Neither object is in mode 1, so the size plays no part and the mode alone makes the
    // difference.
    EXPECT_FALSE(rotate(90, 0, 1, false) == rotate(90, 2, 1, false));
    EXPECT_FALSE(rotate(90, 0, 1, false) == rotate(90, 0, 1, true));
    EXPECT_FALSE(rotate(90, 0, 1, false, Color(0, 0, 0, 1)) == rotate(90, 0, 1, false));
    // NaN is unequal to itself, so an object holding it is not equal even to itself. A shortcut
    // that answers true for the same address would break this.
    const R nan = rotate(std::numeric_limits<double>::quiet_NaN(), 0, 0, false);
    EXPECT_FALSE(nan == nan);
}

TEST(Transpose, QuarterTurnsCycleWithoutOverflow)
{
    struct Case
    {
        int start;
        int added;
        int subtracted;
    };
    // The results are those of (n + 1) % 4 and (n + 3) % 4, worked out as if int had no limits.
    // Subtracting a turn is adding three, so 0 goes to 3 and not to -1. For the largest int,
    // 2147483647 + 1 is divisible by 4 and gives 0, though the sum itself does not fit. For -6 the
    // sums are -5 and -3, with remainders -1 and -3.
    for (const Case& c : std::vector<Case>{{0, 1, 3},
                                           {1, 2, 0},
                                           {2, 3, 1},
                                           {3, 0, 2},
                                           // Truncating remainders keep negative counts negative.
                                           {-1, 0, 2},
                                           {-2, -1, 1},
                                           {-6, -1, -3},
                                           {std::numeric_limits<int>::max(), 0, 2},
                                           {std::numeric_limits<int>::min(), -3, -1}})
    {
        SCOPED_TRACE(c.start);
        SettingsEffectTranspose add(c.start);
        EXPECT_EQ(add.AddAngle90(), c.added);
        EXPECT_EQ(add.GetQuarterTurns(), c.added);
        // A second object is needed because the first call stores its result as well as returning
        // it.
        SettingsEffectTranspose sub(c.start);
        EXPECT_EQ(sub.SubAngle90(), c.subtracted);
        EXPECT_EQ(sub.GetQuarterTurns(), c.subtracted);
    }
    SettingsEffectTranspose steps;
    for (const int expected : {1, 2, 3, 0})
        EXPECT_EQ(steps.AddAngle90(), expected);
}

TEST(Watermark, SettersSwitchBetweenShowAndBlinkMode)
{
    SettingsEffectWatermark mark;
    // The two setters exclude each other: each one writes -1 into both times of the other mode.
    // The mode is therefore given by the last call, not kept as a setting beside the times.
    mark.SetParamsBlink(128, 10, 30);
    EXPECT_EQ(mark.GetAlpha(), 128);
    EXPECT_EQ(mark.GetBlinkOn(), 10);
    EXPECT_EQ(mark.GetBlinkOff(), 30);
    EXPECT_EQ(mark.GetShowStart(), -1);
    EXPECT_EQ(mark.GetShowEnd(), -1);
    mark.SetParamsShow(100, 200);
    // SetParamsShow takes no alpha and puts back full opacity, so the 128 from the blink call does
    // not survive it.
    EXPECT_EQ(mark.GetAlpha(), 255);
    EXPECT_EQ(mark.GetShowStart(), 100);
    EXPECT_EQ(mark.GetShowEnd(), 200);
    EXPECT_EQ(mark.GetBlinkOn(), -1);
    EXPECT_EQ(mark.GetBlinkOff(), -1);
    mark.SetParamsPosition(-1, 7);
    // The negative value is kept as given. It is turned into a centred position only when
    // GetBlendSettings knows the frame size.
    EXPECT_EQ(mark.GetPositionX(), -1);
    EXPECT_EQ(mark.GetPositionY(), 7);
}

TEST(Watermark, AlphaAtATime)
{
    struct Case
    {
        const char* name;
        void (*setup)(SettingsEffectWatermark&);
        std::vector<std::pair<long long, int>> alphaAt;
    };
    // The show interval includes its start and excludes its end: 100 is shown and 200 is not, and
    // an end before the start is never shown. Blinking with 10 on and 30 off has a period of 40:
    // time 39 has phase 39 and is hidden, time 40 has phase 0 and is shown. In the last row the
    // period is 2^63, so the phase of kMax is kMax itself, which is not below on and therefore
    // hidden, while kMin has remainder 0 and is shown.
    const std::vector<Case> cases{
        {"show from 100 to 200",
         [](SettingsEffectWatermark& m) { m.SetParamsShow(100, 200); },
         {{99, 0}, {100, 255}, {199, 255}, {200, 0}, {-150, 0}, {kMin, 0}, {kMax, 0}}},
        {"show over negative times",
         [](SettingsEffectWatermark& m) { m.SetParamsShow(-50, 0); },
         {{-51, 0}, {-50, 255}, {-1, 255}, {0, 0}}},
        {"show with the end first",
         [](SettingsEffectWatermark& m) { m.SetParamsShow(200, 100); },
         {{150, 0}, {200, 0}}},
        {"blink 10 on, 30 off",
         [](SettingsEffectWatermark& m) { m.SetParamsBlink(128, 10, 30); },
         {{0, 128}, {5, 128}, {9, 128}, {10, 0}, {15, 0}, {39, 0}, {40, 128}, {45, 128}}},
        // The phase is the signed remainder: 0 or negative before time 0, so always shown there,
        // also where a floored modulo would fall in the hidden part (-1, -30, -41).
        {"blink before time 0",
         [](SettingsEffectWatermark& m) { m.SetParamsBlink(128, 10, 30); },
         {{-1, 128}, {-10, 128}, {-30, 128}, {-31, 128}, {-40, 128}, {-41, 128}, {kMin, 128}}},
        {"blink 1 on, 1 off before time 0",
         [](SettingsEffectWatermark& m) { m.SetParamsBlink(50, 1, 1); },
         {{-3, 50}, {-2, 50}, {-1, 50}, {0, 50}, {1, 0}, {2, 50}, {3, 0}}},
        // Nothing to hide: off 0 or less shows all the time, also where on + off <= 0.
        {"blink with off 0",
         [](SettingsEffectWatermark& m) { m.SetParamsBlink(77, 10, 0); },
         {{0, 77}, {10, 77}, {-5, 77}}},
        {"blink with period 0",
         [](SettingsEffectWatermark& m) { m.SetParamsBlink(77, 10, -10); },
         {{0, 77}, {15, 77}, {kMin, 77}}},
        {"blink with a negative period",
         [](SettingsEffectWatermark& m) { m.SetParamsBlink(77, 5, -20); },
         {{3, 77}, {kMax, 77}}},
        // on < 1 is show mode: the show times set by SetParamsBlink are -1 .. -1, never shown.
        {"blink with on 0",
         [](SettingsEffectWatermark& m) { m.SetParamsBlink(77, 0, 10); },
         {{-1, 0}, {0, 0}, {5, 0}}},
        // The shortest blink: on 1 is blink mode.
        {"blink with on 1",
         [](SettingsEffectWatermark& m) { m.SetParamsBlink(77, 1, 3); },
         {{0, 77}, {1, 0}, {3, 0}, {4, 77}}},
        // A period beyond 64 signed bits: on + off is never computed in them.
        {"blink with the longest times",
         [](SettingsEffectWatermark& m) { m.SetParamsBlink(9, kMax, kMax); },
         {{0, 9}, {kMax - 1, 9}, {kMax, 0}, {-1, 9}, {kMin + 1, 9}, {kMin, 9}}},
        {"blink with the longest on",
         [](SettingsEffectWatermark& m) { m.SetParamsBlink(9, kMax, 1); },
         {{kMax, 0}, {kMax - 1, 9}, {kMin, 9}, {-1, 9}, {-2, 9}}},
    };
    // The sizes affect only the position, so one pair serves all the times.
    const FrameInfo overlay{100, 50, 1, 1};
    const FrameInfo frame{640, 480, 1, 1};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SettingsEffectWatermark mark;
        c.setup(mark);
        for (const auto& [time, alpha] : c.alphaAt)
        {
            SCOPED_TRACE(time);
            const SettingsEffectImageBlender blend = mark.GetBlendSettings(time, overlay, frame);
            EXPECT_EQ(blend.GetAlpha(), alpha);
            // A hidden moment still yields a blend object, but one that reports itself empty, so a
            // caller can skip the drawing by asking IsEmpty.
            EXPECT_EQ(blend.IsEmpty(), alpha == 0);
            EXPECT_EQ(blend.GetAlphaMode(), SettingsEffectImageBlender::Straight);
        }
    }
}

TEST(Watermark, PositionIsCentredWhereNegativeAndRoundedDownToEven)
{
    struct Case
    {
        const char* name;
        int x, y;
        FrameInfo overlay;
        FrameInfo frame;
        int expectedX, expectedY;
    };
    // The largest 32-bit size, for which a difference of sizes no longer fits a signed 32-bit
    // number and would wrap in an unsigned one.
    constexpr uint32_t kHuge = std::numeric_limits<uint32_t>::max();
    // Centring halves the difference, dropping the fraction toward zero, and then goes down to an
    // even number. For 640 and 101 that is 539 / 2 = 269, then 268. For 0 and 101 it is -101 / 2 =
    // -50, already even; rounding the half down first would give -51 and then -52. A position
    // given as 7 becomes 6. The largest overlay gives -2147483647, and the step down to even lands
    // exactly on the smallest int.
    for (const Case& c : std::vector<Case>{
             {"centred", -1, -1, {101, 51, 1, 1}, {640, 480, 1, 1}, 268, 214},
             {"given", 7, 12, {101, 51, 1, 1}, {640, 480, 1, 1}, 6, 12},
             {"one axis each", -5, 3, {100, 50, 1, 1}, {640, 480, 1, 1}, 270, 2},
             // Larger than the frame: a negative offset, rounded down (-3 to -4).
             {"overlay larger", -1, -1, {646, 1000, 1, 1}, {640, 480, 1, 1}, -4, -260},
             {"zero-sized frame", -1, -1, {101, 51, 1, 1}, {0, 0, 1, 1}, -50, -26},
             {"zero-sized both", -1, -1, {0, 0, 1, 1}, {0, 0, 1, 1}, 0, 0},
             // Sizes beyond 31 bits: half their difference still fits.
             {"largest frame", -1, -1, {0, 1, 1, 1}, {kHuge, kHuge, 1, 1}, 2147483646, 2147483646},
             {"largest overlay",
              -1,
              -1,
              {kHuge, kHuge, 1, 1},
              {0, 1, 1, 1},
              -2147483648,
              -2147483648},
             {"largest position",
              std::numeric_limits<int>::max(),
              0,
              {1, 1, 1, 1},
              {1, 1, 1, 1},
              2147483646,
              0},
         })
    {
        SCOPED_TRACE(c.name);
        SettingsEffectWatermark mark;
        // Time 5 lies inside 0 to 10, so the watermark is visible and the position is checked on a
        // blend that would really be drawn.
        mark.SetParamsShow(0, 10);
        mark.SetParamsPosition(c.x, c.y);
        const SettingsEffectImageBlender blend = mark.GetBlendSettings(5, c.overlay, c.frame);
        EXPECT_EQ(blend.GetX(), c.expectedX);
        EXPECT_EQ(blend.GetY(), c.expectedY);
        EXPECT_EQ(blend.GetAlpha(), 255);
    }
}

TEST(ZoomAndChromakey, ParametersAreStoredAsGiven)
{
    SettingsEffectZoom zoom;
    // No range is enforced: a negative zoom is stored like any other number.
    zoom.SetInOut(1.5, -2);
    EXPECT_EQ(zoom.GetZoomIn(), 1.5);
    EXPECT_EQ(zoom.GetZoomOut(), -2);
    SettingsEffectChromakey key;
    key.SetParams(0x00ff00, 0.4, 0.1, 0.25);
    EXPECT_EQ(key.GetColor(), 0x00ff00);
    // Exact comparison of doubles is sound here, because the values are only stored and read back,
    // with no arithmetic between.
    EXPECT_EQ(key.GetSimilarity(), 0.4);
    EXPECT_EQ(key.GetSmoothness(), 0.1);
    EXPECT_EQ(key.GetSpill(), 0.25);
    const std::unique_ptr<Settings> copy(key.Clone());
    // The spill is the last of the four parameters; reading it through the concrete type also
    // shows that Clone kept the class.
    EXPECT_EQ(dynamic_cast<const SettingsEffectChromakey&>(*copy).GetSpill(), 0.25);
}

} // namespace
