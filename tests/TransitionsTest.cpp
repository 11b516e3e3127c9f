/*
 * Checks the settings classes of the transitions: their ids in the registry, the option text they
 * read, and the state they are left in when a value cannot be used. A table of identifiers drives
 * the registry test, which creates and clones an object for each id that has a class to create.
 * Many other tests start from option text: Deserialize handles the keys in the order of the
 * class's own table, not of the text, and the getters show the result. Fields are stored one by
 * one, so a failing key leaves the earlier ones changed and the later ones as they were.
 */
#include "TestSupport.h"

#include "Cli.h"

#include <Proc/Settings/NodeDescription.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsTransitionBarnDoor.h>
#include <Proc/Settings/SettingsTransitionBlur.h>
#include <Proc/Settings/SettingsTransitionCircle.h>
#include <Proc/Settings/SettingsTransitionCross.h>
#include <Proc/Settings/SettingsTransitionCrossfade.h>
#include <Proc/Settings/SettingsTransitionDisintegrate.h>
#include <Proc/Settings/SettingsTransitionFlash.h>
#include <Proc/Settings/SettingsTransitionGlitch.h>
#include <Proc/Settings/SettingsTransitionLens.h>
#include <Proc/Settings/SettingsTransitionMatrix.h>
#include <Proc/Settings/SettingsTransitionOrigamiFlips.h>
#include <Proc/Settings/SettingsTransitionOrigamiPleats.h>
#include <Proc/Settings/SettingsTransitionPageturn.h>
#include <Proc/Settings/SettingsTransitionPinwheel.h>
#include <Proc/Settings/SettingsTransitionPixels.h>
#include <Proc/Settings/SettingsTransitionPush.h>
#include <Proc/Settings/SettingsTransitionPuzzle.h>
#include <Proc/Settings/SettingsTransitionRadial.h>
#include <Proc/Settings/SettingsTransitionRippleSmooth.h>
#include <Proc/Settings/SettingsTransitionRoll.h>
#include <Proc/Settings/SettingsTransitionScale.h>
#include <Proc/Settings/SettingsTransitionShatter.h>
#include <Proc/Settings/SettingsTransitionSlide.h>
#include <Proc/Settings/SettingsTransitionSlidingDoor.h>
#include <Proc/Settings/SettingsTransitionSnake.h>
#include <Proc/Settings/SettingsTransitionSpin.h>
#include <Proc/Settings/SettingsTransitionSpiral.h>
#include <Proc/Settings/SettingsTransitionTwist.h>
#include <Proc/Settings/SettingsTransitionWaterbrush.h>
#include <Proc/Settings/SettingsTransitionWipe.h>
#include <Proc/Settings/SettingsTransitionZoom.h>
#include <Proc/Settings/TransitionIdentifiers.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::ThrowsLogic;
using Korvel::Test::ThrowsWith;

// A default object with the options applied. When Deserialize throws, no object comes back, so the
// tests that look at fields after a failure build the object themselves.
template <class T> T Read(const std::string& options)
{
    T settings;
    settings.Deserialize(options);
    return settings;
}

struct Identifier
{
    // Bound by reference, so where CLASS_ID is a std::string the table does not read it during
    // static initialization, when a string defined in another source file may not have been
    // constructed yet.
    const std::string& id;
    // The expected spelling, written out by hand because no rule derives it from the class name:
    // some ids have the dollar signs and some do not, and the wipe is an "Effect".
    const char* text;
    bool identifierOnly;
};

// The six rows at the end, marked true, are ids that the registry knows but cannot create an
// object for. A row with the wrong flag fails at IdentifierOnly.
const Identifier kIdentifiers[] = {
    {SettingsTransitionBarnDoor::CLASS_ID, "$$TransitionBarnDoor$$", false},
    {SettingsTransitionBlur::CLASS_ID, "TransitionBlur", false},
    {SettingsTransitionCircle::CLASS_ID, "$$TransitionCircle$$", false},
    {SettingsTransitionCross::CLASS_ID, "TransitionCross", false},
    {SettingsTransitionCrossfade::CLASS_ID, "$$TransitionCrossfade$$", false},
    {SettingsTransitionDisintegrate::CLASS_ID, "$$TransitionDisintegrate$$", false},
    {SettingsTransitionFlash::CLASS_ID, "TransitionFlash", false},
    {SettingsTransitionGlitch::CLASS_ID, "TransitionGlitch", false},
    {SettingsTransitionLens::CLASS_ID, "$$TransitionLens$$", false},
    {SettingsTransitionMatrix::CLASS_ID, "$$TransitionMatrix$$", false},
    {SettingsTransitionOrigamiFlips::CLASS_ID, "$$TransitionOrigamiFlips$$", false},
    {SettingsTransitionOrigamiPleats::CLASS_ID, "$$TransitionOrigamiPleats$$", false},
    {SettingsTransitionPageturn::CLASS_ID, "$$TransitionPageturn$$", false},
    {SettingsTransitionPinwheel::CLASS_ID, "$$TransitionPinwheel$$", false},
    {SettingsTransitionPixels::CLASS_ID, "TransitionPixels", false},
    {SettingsTransitionPush::CLASS_ID, "$$TransitionPush$$", false},
    {SettingsTransitionPuzzle::CLASS_ID, "TransitionPuzzle", false},
    {SettingsTransitionRadial::CLASS_ID, "$$TransitionRadial$$", false},
    {SettingsTransitionRippleSmooth::CLASS_ID, "$$TransitionRippleSmooth$$", false},
    {SettingsTransitionRoll::CLASS_ID, "$$TransitionRoll$$", false},
    {SettingsTransitionScale::CLASS_ID, "$$TransitionScale$$", false},
    {SettingsTransitionShatter::CLASS_ID, "$$TransitionShatter$$", false},
    {SettingsTransitionSlide::CLASS_ID, "$$TransitionSlide$$", false},
    {SettingsTransitionSlidingDoor::CLASS_ID, "$$TransitionSlidingDoor$$", false},
    {SettingsTransitionSnake::CLASS_ID, "$$TransitionSnake$$", false},
    {SettingsTransitionSpin::CLASS_ID, "TransitionSpin", false},
    {SettingsTransitionSpiral::CLASS_ID, "$$TransitionSpiral$$", false},
    {SettingsTransitionTwist::CLASS_ID, "$$TransitionTwist$$", false},
    {SettingsTransitionWaterbrush::CLASS_ID, "$$TransitionWaterbrush$$", false},
    {SettingsTransitionWipe::CLASS_ID, "$$EffectWipe$$", false},
    {SettingsTransitionZoom::CLASS_ID, "$$TransitionZoom$$", false},
    {SettingsTransitionBlinds::CLASS_ID, "$$TransitionBlinds$$", true},
    {SettingsTransitionCube::CLASS_ID, "TransitionCube", true},
    {SettingsTransitionFadeInFadeOut::CLASS_ID, "$$TransitionFadeInFadeOut$$", true},
    {SettingsTransitionMosaic::CLASS_ID, "TransitionMosaic", true},
    {SettingsTransitionOrigamiValley::CLASS_ID, "$$TransitionOrigamiValley$$", true},
    {SettingsTransitionPieces::CLASS_ID, "TransitionPieces", true},
};

TEST(Transitions, IdentifiersAreRegisteredWithTheFamilyContract)
{
    for (const Identifier& entry : kIdentifiers)
    {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(entry.id, entry.text);
        const Registry::Entry* found = Registry::Find(entry.id);
        // Fatal, because `found` is dereferenced next. It ends the whole test, so the rows after a
        // missing id are not checked in that run.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->IdentifierOnly(), entry.identifierOnly);
        std::unique_ptr<Settings> settings = Registry::Create(entry.id);
        if (entry.identifierOnly)
        {
            // Creating an identifier-only entry gives a null pointer and no exception. The rest of
            // the loop uses the object, hence the `continue`.
            EXPECT_EQ(settings, nullptr);
            continue;
        }
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->GetClassId(), entry.id);
        EXPECT_FALSE(settings->IsEmpty());
        std::unique_ptr<Settings> copy(settings->Clone());
        EXPECT_EQ(copy->GetClassId(), entry.id);
        EXPECT_FALSE(copy->IsEmpty());
        try
        {
            // Comparison is not implemented in this family, not even against an exact clone: the
            // call must throw a std::logic_error whose whole text is the message below with the
            // class's own id at its end. Getting past this line means that it returned, which
            // counts as a failure.
            settings->IsEqualTo(*copy);
            ADD_FAILURE() << "compared";
        }
        catch (const std::logic_error& e)
        {
            EXPECT_EQ(std::string(e.what()),
                      "Not implemented comparison for settings CLASS_ID=" + entry.id);
        }
    }
}

TEST(Transitions, CliListsThemMarkingIdentifierOnlyOnes)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(Korvel::Tools::RunCli({"list"}, in, out, err), 0);
    const std::string listing = out.str();
    // Columns are separated by tabs. The line feed right after the class name shows that a
    // creatable transition carries no third column; the identifier-only ones below have that mark
    // before theirs.
    EXPECT_NE(listing.find("$$EffectWipe$$\tSettingsTransitionWipe\n"), std::string::npos);
    EXPECT_NE(listing.find("TransitionCube\tSettingsTransitionCube\tidentifier-only\n"),
              std::string::npos);
    EXPECT_NE(listing.find("$$TransitionOrigamiValley$$\tSettingsTransitionOrigamiValley\t"
                           "identifier-only\n"),
              std::string::npos);
}

TEST(Transitions, EveryKeyReachesItsField)
{
    EXPECT_EQ(Read<SettingsTransitionBarnDoor>("direction=1").GetDirection(), 1);
    EXPECT_EQ(Read<SettingsTransitionBlur>("direction=1").GetDirection(), 1);
    EXPECT_EQ(Read<SettingsTransitionCircle>("direction=1").GetDirection(), 1);
    EXPECT_EQ(Read<SettingsTransitionDisintegrate>("n=12").GetNum(), 12u);
    EXPECT_EQ(Read<SettingsTransitionLens>("type=1").GetType(), 1);
    EXPECT_EQ(Read<SettingsTransitionOrigamiFlips>("n=6").GetNum(), 6u);
    EXPECT_EQ(Read<SettingsTransitionPixels>("type=1").GetType(), 1);
    EXPECT_EQ(Read<SettingsTransitionPush>("direction=3").GetDir(), 3);
    EXPECT_EQ(Read<SettingsTransitionPuzzle>("type=1").GetType(), 1);
    EXPECT_EQ(Read<SettingsTransitionRadial>("direction=1").GetDirection(), 1);
    EXPECT_EQ(Read<SettingsTransitionScale>("type=1").GetType(), 1);
    EXPECT_EQ(Read<SettingsTransitionSlide>("direction=2").GetDirection(), 2);
    EXPECT_EQ(Read<SettingsTransitionSlidingDoor>("direction=1").GetDirection(), 1);
    EXPECT_EQ(Read<SettingsTransitionSpin>("type=1").GetType(), 1);
    EXPECT_EQ(Read<SettingsTransitionSpiral>("type=1").GetType(), 1);
    EXPECT_EQ(Read<SettingsTransitionTwist>("type=1").GetType(), 1);
    EXPECT_EQ(Read<SettingsTransitionZoom>("type=1").GetType(), 1);

    // Distinct values per key, so that two keys swapped in a table show up.
    const auto matrix = Read<SettingsTransitionMatrix>("blocks=8:smoothness=3");
    EXPECT_EQ(matrix.GetBlockCount(), 8u);
    EXPECT_EQ(matrix.GetSmoothness(), 3u);
    // The stored code and the value read back differ here: code 0 comes out of GetDir as the
    // multiplier -1.
    const auto pleats = Read<SettingsTransitionOrigamiPleats>("n=3:direction=0");
    EXPECT_EQ(pleats.GetNum(), 3u);
    EXPECT_EQ(pleats.GetDir(), -1);
    const auto page = Read<SettingsTransitionPageturn>("type=1:direction=2");
    EXPECT_EQ(page.GetType(), 1);
    EXPECT_EQ(page.GetDir(), 2);
    const auto pinwheel = Read<SettingsTransitionPinwheel>("n=1:freq=2:ampl=3:smoothness=-4");
    EXPECT_EQ(pinwheel.GetNum(), 1);
    EXPECT_EQ(pinwheel.GetFreq(), 2);
    EXPECT_EQ(pinwheel.GetAmpl(), 3);
    EXPECT_EQ(pinwheel.GetSmoothness(), -4);
    const auto ripple = Read<SettingsTransitionRippleSmooth>("freq=5:ampl=-6");
    EXPECT_EQ(ripple.GetFreq(), 5);
    EXPECT_EQ(ripple.GetAmpl(), -6);
    const auto roll = Read<SettingsTransitionRoll>("size=7:direction=1:type=2");
    EXPECT_EQ(roll.GetSize(), 7u);
    EXPECT_EQ(roll.GetDir(), 1);
    EXPECT_EQ(roll.GetType(), 2);
    const auto shatter = Read<SettingsTransitionShatter>("n=9:direction=1");
    EXPECT_EQ(shatter.GetNum(), 9u);
    EXPECT_EQ(shatter.GetDir(), 1);
    const auto snake = Read<SettingsTransitionSnake>("thickness=4:smoothness=2");
    EXPECT_EQ(snake.GetThickness(), 4u);
    EXPECT_EQ(snake.GetSmoothness(), 2u);
    const auto brush = Read<SettingsTransitionWaterbrush>("angle=-45:size=3:rough=2:type=1");
    EXPECT_EQ(brush.GetAngle(), -45);
    EXPECT_EQ(brush.GetSize(), 3u);
    EXPECT_EQ(brush.GetRough(), 2u);
    EXPECT_EQ(brush.GetType(), 1);
    const auto wipe = Read<SettingsTransitionWipe>("smooth_width=12:direction=1");
    EXPECT_EQ(wipe.GetSmoothWidth(), 12);
    EXPECT_EQ(wipe.GetDirection(), 1);
}

TEST(Transitions, DefaultsThatOtherClassesRelyOn)
{
    const SettingsTransitionWipe wipe;
    EXPECT_EQ(wipe.GetSmoothWidth(), 0);
    EXPECT_EQ(wipe.GetDirection(), 3);
    EXPECT_EQ(SettingsTransitionZoom().GetType(), 0);
    // Held by value, since the temporary circle is gone at the end of the statement. 0.5 has an
    // exact binary form, so EXPECT_EQ needs no tolerance.
    const auto point = SettingsTransitionCircle().GetPoint().GetCenter();
    EXPECT_EQ(point.first, 0.5);
    EXPECT_EQ(point.second, 0.5);
}

TEST(Transitions, EmptyTextAndUnknownKeysChangeNothing)
{
    // Keys of other classes are ignored, whatever their values.
    for (const char* text : {"", "speed=2", "n=abc:width=3", "no pairs here"})
    {
        SCOPED_TRACE(text);
        SettingsTransitionWaterbrush brush;
        // Known values go in first, so that a field reset by Deserialize would show. In the third
        // text "abc" could not be converted to a number: no exception means that the value of a
        // key the class does not have is not even looked at.
        brush.SetAngle(30);
        brush.SetSize(4);
        brush.SetRough(5);
        brush.SetType(SettingsTransitionWaterbrush::Hard);
        brush.Deserialize(text);
        EXPECT_EQ(brush.GetAngle(), 30);
        EXPECT_EQ(brush.GetSize(), 4u);
        EXPECT_EQ(brush.GetRough(), 5u);
        EXPECT_EQ(brush.GetType(), SettingsTransitionWaterbrush::Hard);
    }
}

TEST(Transitions, IntegerConversions)
{
    // The conversion behaves like std::stoi: leading blanks are skipped and reading stops at the
    // first character that does not fit, so " 12abc" gives 12 and "7.9" gives 7. The int then
    // turns unsigned modulo 2^32: -1 becomes 4294967295 and -2147483648 becomes 2147483648.
    struct Case
    {
        const char* text;
        unsigned int expected;
    };
    // Unsigned fields are read as int and keep its bits; the rest of a number is ignored.
    for (const Case& c : std::vector<Case>{{"-1", 4294967295u},
                                           {"-2147483648", 2147483648u},
                                           {"2147483647", 2147483647u},
                                           {"7.9", 7u},
                                           {" 12abc", 12u}})
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Read<SettingsTransitionDisintegrate>(std::string("n=") + c.text).GetNum(),
                  c.expected);
    }
    // Beyond int: the int conversion rejects the value even for an unsigned field.
    EXPECT_THROW(Read<SettingsTransitionDisintegrate>("n=4294967295"), std::out_of_range);
    EXPECT_THROW(Read<SettingsTransitionZoom>("type=2147483648"), std::out_of_range);
    EXPECT_THROW(Read<SettingsTransitionZoom>("type=in"), std::invalid_argument);
    // A key with an empty value is an error, unlike a key that is absent, which leaves its field
    // alone.
    EXPECT_THROW(Read<SettingsTransitionZoom>("type="), std::invalid_argument);
}

TEST(Transitions, FailingKeyKeepsEarlierKeysOnly)
{
    // "type" is handled before "direction": the failure leaves the direction as it was.
    SettingsTransitionPageturn page;
    page.SetDir(SettingsTransitionPageturn::Right);
    // The text has a usable direction in front of the bad type. If keys were applied in the order
    // of the text, the direction would already be 0 when the exception is thrown.
    EXPECT_THROW(page.Deserialize("direction=0:type=x"), std::invalid_argument);
    EXPECT_EQ(page.GetDir(), SettingsTransitionPageturn::Right);

    // "size" comes first in the roll's table and keeps its new value.
    SettingsTransitionRoll roll;
    // The table's order is size, direction, type, the reverse of this text. So 5 is stored, "abc"
    // throws, and "type=1" is not reached although it stands first: the type stays 0.
    EXPECT_THROW(roll.Deserialize("type=1:direction=abc:size=5"), std::invalid_argument);
    EXPECT_EQ(roll.GetSize(), 5u);
    EXPECT_EQ(roll.GetDir(), 0);
    EXPECT_EQ(roll.GetType(), 0);
}

TEST(Transitions, CrossIsTrueForPositiveIntegers)
{
    struct Case
    {
        const char* text;
        bool expected;
    };
    // The text becomes an int first and is then tested for being above 0, not for being nonzero:
    // "0.9" is cut to 0 and gives false, and so does -3.
    for (const Case& c :
         std::vector<Case>{{"1", true}, {"7", true}, {"0", false}, {"-3", false}, {"0.9", false}})
    {
        SCOPED_TRACE(c.text);
        SettingsTransitionCross cross;
        // Starts from the opposite of the expected value, so the check passes only if Deserialize
        // really wrote the field.
        cross.SetParams(!c.expected);
        cross.Deserialize(std::string("cross=") + c.text);
        EXPECT_EQ(cross.GetCross2(), c.expected);
    }
    EXPECT_THROW(Read<SettingsTransitionCross>("cross=true"), std::invalid_argument);
}

TEST(Transitions, GlitchRejectsTypesFromFourUp)
{
    struct Case
    {
        const char* text;
        int expected;
    };
    // 3 is the highest type accepted. There is no lower limit: -1 is stored as it is.
    for (const Case& c : std::vector<Case>{{"3", 3}, {"0", 0}, {"-1", -1}})
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Read<SettingsTransitionGlitch>(std::string("type=") + c.text).GetType(),
                  c.expected);
    }
    for (const char* text : {"type=4", "type=2147483647"})
    {
        SCOPED_TRACE(text);
        SettingsTransitionGlitch glitch;
        // The type is checked before it is stored, so this value must outlast the exception.
        // ThrowsWith also asks for a call stack and a throw location, besides the exact
        // description.
        glitch.SetType(SettingsTransitionGlitch::Blocks);
        EXPECT_TRUE(
            ThrowsWith<SettingsException>([&] { glitch.Deserialize(text); }, "Invalid type"));
        EXPECT_EQ(glitch.GetType(), SettingsTransitionGlitch::Blocks);
    }
    // The setter itself does not check.
    SettingsTransitionGlitch glitch;
    glitch.SetType(static_cast<SettingsTransitionGlitch::Type>(9));
    EXPECT_EQ(glitch.GetType(), 9);
}

// The barn door names its two directions and keeps any other code as written, as its
// description says: a host may meet 99 or -1 in a stored project.
TEST(Transitions, BarnDoorKeepsDirectionsOutsideItsListAsWritten)
{
    const NodeDescription node = DescribeNode(SettingsTransitionBarnDoor::CLASS_ID);
    ASSERT_EQ(node.keys.size(), 1u);
    const KeyDescription& direction = node.keys[0];
    ASSERT_EQ(direction.choices.size(), 2u);
    EXPECT_EQ(direction.choices[0].code, SettingsTransitionBarnDoor::Horizontal);
    EXPECT_EQ(direction.choices[0].name, "horizontal");
    EXPECT_EQ(direction.choices[1].code, SettingsTransitionBarnDoor::Vertical);
    EXPECT_EQ(direction.choices[1].name, "vertical");
    // The description promises that a code missing from the choices is stored; the loop below
    // holds the class to that.
    EXPECT_EQ(direction.unlisted, Unlisted::Stored);

    for (const std::string code : {"99", "-1", "2147483647"})
    {
        SCOPED_TRACE(code);
        const auto door = Read<SettingsTransitionBarnDoor>("direction=" + code);
        EXPECT_EQ(door.GetDirection(), std::stoi(code));
        // Writing gives back the very text that was read, so an unlisted code survives a round
        // trip through the options.
        EXPECT_EQ(WriteOptions(door, WriteForm::Full), "direction=" + code);
    }
}

TEST(Transitions, OrigamiPleatsDirectionIsAMultiplier)
{
    SettingsTransitionOrigamiPleats pleats;
    pleats.SetDir(SettingsTransitionOrigamiPleats::Backward);
    EXPECT_EQ(pleats.GetDir(), -1);
    pleats.SetDir(SettingsTransitionOrigamiPleats::Forward);
    EXPECT_EQ(pleats.GetDir(), 1);

    // Reading does not check the code, so Read succeeds, and the error comes later, from GetDir.
    // -1 is bad too, although GetDir returns it for Backward: what is stored is a code, not the
    // multiplier.
    for (const char* text : {"direction=2", "direction=-1"})
    {
        SCOPED_TRACE(text);
        const auto bad = Read<SettingsTransitionOrigamiPleats>(text);
        EXPECT_TRUE(
            ThrowsLogic([&] { bad.GetDir(); }, "Incorrect value passed, use enumerated value"));
    }
    pleats.SetDir(static_cast<SettingsTransitionOrigamiPleats::Direction>(2));
    // Written out instead of calling ThrowsLogic, because the exception object itself is needed to
    // look up the throwing function.
    try
    {
        pleats.GetDir();
        FAIL() << "did not throw";
    }
    catch (const std::logic_error& e)
    {
        // std::logic_error is unrelated to boost::exception, so this cast works only when the
        // thrown object derives from both, as one thrown with Boost's location records does. A
        // null result means that no records are attached.
        const auto* info = dynamic_cast<const boost::exception*>(&e);
        ASSERT_NE(info, nullptr);
        EXPECT_NE(Korvel::Test::FunctionOf(*info).find("SettingsTransitionOrigamiPleats::GetDir"),
                  std::string::npos);
    }
}

TEST(Transitions, ParameterlessOnesIgnoreAnyText)
{
    // The texts include an unclosed quote and bare separators. These two classes have no keys to
    // look for, so even malformed text must not make them throw.
    for (const char* text : {"", "anything", "a=1:b='unclosed", ":::==="})
    {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(SettingsTransitionFlash().Deserialize(text));
        EXPECT_NO_THROW(SettingsTransitionCrossfade().Deserialize(text));
    }
}

TEST(Transitions, CloneIsIndependent)
{
    SettingsTransitionWaterbrush brush;
    // Four different values, so that two fields swapped while cloning would show.
    brush.Deserialize("angle=10:size=20:rough=30:type=1");
    std::unique_ptr<Settings> copy(brush.Clone());
    auto& clone = dynamic_cast<SettingsTransitionWaterbrush&>(*copy);
    EXPECT_EQ(clone.GetAngle(), 10);
    EXPECT_EQ(clone.GetSize(), 20u);
    EXPECT_EQ(clone.GetRough(), 30u);
    EXPECT_EQ(clone.GetType(), 1);
    // Changes all four fields of the clone. The original must keep 10, 20, 30 and 1, which it
    // would not if the two shared their state.
    clone.Deserialize("angle=-1:size=2:rough=3:type=0");
    EXPECT_EQ(brush.GetAngle(), 10);
    EXPECT_EQ(brush.GetSize(), 20u);
    EXPECT_EQ(brush.GetRough(), 30u);
    EXPECT_EQ(brush.GetType(), 1);
}

TEST(Transitions, KeysAreListedInHandlingOrder)
{
    using Keys = std::vector<std::string>;
    // The parentheses around Keys{...} keep the preprocessor from splitting the macro's arguments
    // at the comma inside the braces.
    EXPECT_EQ(SettingsTransitionPageturn::Options().Keys(), (Keys{"type", "direction"}));
    // The order is part of the behaviour: it decides which fields have changed when a value fails,
    // as FailingKeyKeepsEarlierKeysOnly shows for this class.
    EXPECT_EQ(SettingsTransitionRoll::Options().Keys(), (Keys{"size", "direction", "type"}));
    EXPECT_EQ(SettingsTransitionWaterbrush::Options().Keys(),
              (Keys{"angle", "size", "rough", "type"}));
    EXPECT_EQ(SettingsTransitionWipe::Options().Keys(), (Keys{"smooth_width", "direction"}));
}

} // namespace
