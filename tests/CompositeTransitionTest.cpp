/*
 * Checks a composite transition setting, which holds one inner transition, an ordered list of
 * effects and three validated numbers. The tests fill it through its setters or by Deserialize,
 * then look at what it holds, what it writes back and what a clone shares with it. Most of the
 * rules come from the order inside Deserialize: a text that is not empty first releases the inner
 * objects, then the numbers are read, then the transition, then the effects by index. A failure
 * stops that sequence and keeps what was already done, so many cases check the state after the
 * exception as well as its message.
 */
#include "TestSupport.h"

#include <Proc/Settings/NodeDescription.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsEffectGlitchMpeg.h>
#include <Proc/Settings/SettingsEffectGlitchSecurityCam.h>
#include <Proc/Settings/SettingsTransitionCrossfade.h>
#include <Proc/Settings/SettingsTransitionFlash.h>
#include <Proc/Settings/SettingsTransitionSlice.h>
#include <Proc/Settings/SettingsTransitionWhipe.h>
#include <Proc/Settings/SettingsTransitionWipe.h>
#include <Proc/Settings/SettingsTransitionWithEffects.h>
#include <Proc/Settings/SettingsTransitionZoom.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::ThrowsWith;

// NaN compares false with every number, so a range check written as "reject when v <= 0 or v > 1"
// would let it through. The tables below list it among the rejected values to hold the setters to
// a check that also fails for NaN.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Composite = SettingsTransitionWithEffects;

// The reference points into the object that the shared pointer owns and does not extend its life.
// It stays usable only while the composite, or another owner, still holds that object, so do not
// keep it across a Deserialize or SetTransition call.
template <class T> const T& As(const std::shared_ptr<Settings>& settings)
{
    // A dynamic_cast of a null pointer gives null, so an empty pointer and an object of another
    // class both reach the throw. The message tells them apart: it names the actual class, or
    // "none". Throwing ends the test with that text, where a null dereference would bring down the
    // whole run.
    const T* typed = dynamic_cast<const T*>(settings.get());
    if (typed == nullptr)
        throw std::runtime_error("inner object of another class: " +
                                 (settings ? settings->GetClassId() : std::string("none")));
    return *typed;
}

// A composite that already holds a transition and an effect, to see what a call releases.
Composite Filled()
{
    Composite composite;
    composite.SetTransition(std::make_shared<SettingsTransitionZoom>());
    composite.AddEffect(std::make_shared<SettingsEffectGlitchMpeg>());
    return composite;
}

TEST(CompositeTransition, ContractAndDefaults)
{
    EXPECT_EQ(Composite::CLASS_ID, "TransitionWithEffects");
    // The registry finds the class by its identifier string alone, so the literal is spelled out
    // here; a changed CLASS_ID would break texts that are already stored.
    std::unique_ptr<Settings> created = Registry::Create("TransitionWithEffects");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetClassId(), Composite::CLASS_ID);
    const Composite composite;
    EXPECT_EQ(composite.GetTransition(), nullptr);
    EXPECT_TRUE(composite.GetEffects().empty());
    // A composite does not count as empty even with no transition and no effects. Comparison is
    // refused with a logic_error, which is why the other tests compare its parts one by one.
    EXPECT_FALSE(composite.IsEmpty());
    EXPECT_THROW(composite.IsEqualTo(Composite()), std::logic_error);
}

TEST(CompositeTransition, ValidatedNumbers)
{
    // One row describes one number. The setter and getter are held as functions so that a single
    // loop can run the same steps for three unrelated properties.
    struct Case
    {
        const char* name;
        std::function<void(Composite&, double)> set;
        std::function<double(const Composite&)> get;
        std::vector<double> accepted;
        std::vector<double> rejected;
        const char* message;
    };
    // The rows differ in how they treat zero: filling and multiplier reject 0.0, power scale
    // accepts it. Values such as 1e-9, -1e-9 and 1.0000001 sit right beside a limit, so a check
    // with the wrong comparison, or with a tolerance, fails here.
    const std::vector<Case> cases = {
        {"transition filling",
         [](Composite& c, double v) { c.SetTransitionFilling(v); },
         [](const Composite& c) { return c.GetTransitionFilling(); },
         {1.0, 1e-9, 0.5},
         {0.0, -1.0, 1.0000001, kNaN},
         "Invalid transition_filling. Must be greater 0.0 and less or equal 1.0 (0.0; 1.0]"},
        {"power scale",
         [](Composite& c, double v) { c.SetPowerScale(v); },
         [](const Composite& c) { return c.GetPowerScale(); },
         {0.0, 250.0},
         {-1e-9, kNaN},
         "Invalid power_scale parameter. Must be greater or equal zero."},
        {"intensity multiplier",
         [](Composite& c, double v) { c.SetIntensityMultiplier(v); },
         [](const Composite& c) { return c.GetIntensityMultiplier(); },
         {1e-9, 40.0},
         {0.0, -2.0, kNaN},
         "Invalid intensity_multiplier parameter. Must be greater then zero."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Composite composite;
        for (double v : c.accepted)
        {
            c.set(composite, v);
            EXPECT_EQ(c.get(composite), v);
        }
        // This is the last accepted value of the row, that is 0.5, 250 or 40. The order inside
        // `accepted` therefore decides what the rejected values are measured against.
        const double kept = c.get(composite);
        for (double v : c.rejected)
        {
            SCOPED_TRACE(v);
            EXPECT_TRUE(ThrowsWith<SettingsException>([&] { c.set(composite, v); }, c.message));
            // Validation has to come before the assignment. A setter that stored first and threw
            // afterwards would show here, for NaN too, because NaN is not equal to the kept value.
            EXPECT_EQ(c.get(composite), kept);
        }
    }
}

TEST(CompositeTransition, EmptyTextKeepsEverything)
{
    Composite composite = Filled();
    // The copy of the shared pointer makes the later comparison one of identity: a newly built
    // zoom transition with equal settings would not pass. It also keeps the first object alive, so
    // no new object could take over its address.
    const auto transition = composite.GetTransition();
    composite.Deserialize("");
    EXPECT_EQ(composite.GetTransition(), transition);
    EXPECT_EQ(composite.GetEffects().size(), 1u);
}

TEST(CompositeTransition, AnyOtherTextStartsFromNothing)
{
    Composite composite = Filled();
    // Numbers and inner objects follow different rules. The 0.5 set here survives a text that does
    // not name transition_filling, while the transition and the effects are dropped although the
    // text does not name them either.
    composite.SetTransitionFilling(0.5);
    composite.Deserialize("power_scale=2");
    EXPECT_EQ(composite.GetTransition(), nullptr);
    EXPECT_TRUE(composite.GetEffects().empty());
    EXPECT_EQ(composite.GetPowerScale(), 2.0);
    EXPECT_EQ(composite.GetTransitionFilling(), 0.5);

    // Even a text without a single known key drops the inner objects.
    Composite other = Filled();
    other.Deserialize("unrelated=1");
    EXPECT_EQ(other.GetTransition(), nullptr);
    EXPECT_TRUE(other.GetEffects().empty());
}

TEST(CompositeTransition, BuildsEachOfTheFiveTransitions)
{
    // `check` looks at the parameters of the built object. It is null for the two transitions that
    // have no parameters to look at, where the class identifier is all there is to compare.
    struct Case
    {
        const char* value;
        // The reference binds to a static CLASS_ID, which outlives the table. A row with an
        // identifier put together on the spot would need a member held by value.
        const std::string& id;
        std::function<void(const std::shared_ptr<Settings>&)> check;
    };
    // The first '=' ends the outer key, so "$$TransitionZoom$$=type=1" needs no quotes: the rest,
    // up to a ':', is the value. In the flash row the unquoted ':' does end the value, and
    // "it=says" becomes an unknown key of the composite, which is ignored.
    const std::vector<Case> cases = {
        {"$$TransitionZoom$$", SettingsTransitionZoom::CLASS_ID,
         [](const auto& t) { EXPECT_EQ(As<SettingsTransitionZoom>(t).GetType(), 0); }},
        {"$$TransitionZoom$$=type=1", SettingsTransitionZoom::CLASS_ID,
         [](const auto& t) { EXPECT_EQ(As<SettingsTransitionZoom>(t).GetType(), 1); }},
        {"TransitionWhipe", SettingsTransitionWhipe::CLASS_ID,
         [](const auto& t)
         { EXPECT_TRUE(As<SettingsTransitionWhipe>(t) == SettingsTransitionWhipe()); }},
        // Quoted: the inner string carries the separators ':' and '='.
        {"\"TransitionWhipe=max_blur=0.5:horizontal_direction=-1:motion_boost_power=2\"",
         SettingsTransitionWhipe::CLASS_ID,
         [](const auto& t)
         {
             // Keys that the inner string leaves out keep the defaults of the class: here the
             // vertical direction stays 0 and the blur boost 3.0, while the three named ones
             // change.
             const auto& whip = As<SettingsTransitionWhipe>(t);
             EXPECT_EQ(whip.GetMaxBlurScale(), 0.5);
             EXPECT_EQ(whip.GetHDirection(), -1);
             EXPECT_EQ(whip.GetVDirection(), 0);
             EXPECT_EQ(whip.GetMotionBoostPower(), 2.0);
             EXPECT_EQ(whip.GetBlurBoostPower(), 3.0);
         }},
        {"'$$EffectWipe$$=smooth_width=7:direction=1'", SettingsTransitionWipe::CLASS_ID,
         [](const auto& t)
         {
             EXPECT_EQ(As<SettingsTransitionWipe>(t).GetSmoothWidth(), 7);
             EXPECT_EQ(As<SettingsTransitionWipe>(t).GetDirection(), 1);
         }},
        {"$$EffectWipe$$", SettingsTransitionWipe::CLASS_ID,
         [](const auto& t) { EXPECT_EQ(As<SettingsTransitionWipe>(t).GetDirection(), 3); }},
        {"TransitionFlash=whatever:it=says", SettingsTransitionFlash::CLASS_ID, nullptr},
        {"$$TransitionCrossfade$$", SettingsTransitionCrossfade::CLASS_ID, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        Composite composite;
        composite.Deserialize(std::string("transition=") + c.value);
        ASSERT_NE(composite.GetTransition(), nullptr);
        EXPECT_EQ(composite.GetTransition()->GetClassId(), c.id);
        // An empty std::function tests false, and calling one would throw std::bad_function_call,
        // so rows with a null check must be passed over.
        if (c.check)
            c.check(composite.GetTransition());
    }
}

TEST(CompositeTransition, UnsupportedIdentifiers)
{
    struct Case
    {
        const char* options;
        const char* message;
    };
    // The message quotes only the identifier, the part before the first '=' of the value:
    // "TransitionSlice=max_blur=0.5" is reported as 'TransitionSlice'. Matching depends on case,
    // so transitionflash is unknown. A key with an empty value is not the same as a missing key:
    // "transition=" is looked up as the identifier '' and fails.
    const std::vector<Case> cases = {
        // The slice transition exists, but only five identifiers are built here.
        {"transition=TransitionSlice", "Invalid transition for deserializing: 'TransitionSlice'"},
        {"transition=\"TransitionSlice=max_blur=0.5\"",
         "Invalid transition for deserializing: 'TransitionSlice'"},
        {"transition=EffectGlitchMpeg", "Invalid transition for deserializing: 'EffectGlitchMpeg'"},
        {"transition=", "Invalid transition for deserializing: ''"},
        {"transition=transitionflash", "Invalid transition for deserializing: 'transitionflash'"},
        {"effect0=TransitionFlash", "'TransitionFlash' effect not suitable for use here"},
        {"effect7=\"$$EffectVHS$$=intensity=1\"",
         "'$$EffectVHS$$' effect not suitable for use here"},
        {"effect2=", "'' effect not suitable for use here"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.options);
        // Starting from a filled composite gives the checks after the exception their meaning. On
        // a fresh one they would hold even if nothing had been released.
        Composite composite = Filled();
        EXPECT_TRUE(
            ThrowsWith<SettingsException>([&] { composite.Deserialize(c.options); }, c.message));
        // The inner objects were released before the failure.
        EXPECT_EQ(composite.GetTransition(), nullptr);
        EXPECT_TRUE(composite.GetEffects().empty());
    }
}

// An inner object quoted after its identifier (TransitionWhipe="max_blur=0.5") hands its class
// a string whose first key begins with a quote, which no class has: rejected, where the literal
// Part builds the object with its defaults and says nothing. The right form quotes the whole
// inner object ("TransitionWhipe=max_blur=0.5").
TEST(CompositeTransition, InnerKeyThatBeginsWithAQuote)
{
    // Builds the whole expected text, so the wording is compared and not only the exception type.
    // The key appears as the inner reader sees it: for TransitionWhipe="max_blur=0.5" it runs from
    // the quote up to the next '=', which gives "max_blur with its opening quote and no closing
    // one.
    const auto message = [](const std::string& id, const std::string& key)
    {
        return "Invalid option string of '" + id + "': the key '" + key +
               "' begins with a quote; quote the identifier together with its options, as in "
               "\"" +
               id + "=key=value:key=value\"";
    };
    // Besides the message, a row records what remains in the composite, because transitions and
    // effects behave differently here: a transition is stored before its options are read, an
    // effect is appended only after its options were read.
    struct Case
    {
        std::string options;
        std::string message;
        const std::string* transition; // the class left stored, or null
        std::size_t effects;           // the effects appended before the failure
    };
    // In the row with white space before the quote, the reported key starts at the quote, without
    // the space. In the two effect rows the count shows the append rule: effect0 is complete
    // before effect1 fails, which leaves 1, while a failing effect4 with nothing before it leaves
    // 0.
    const std::vector<Case> cases = {
        {"transition=TransitionWhipe=\"max_blur=0.5:motion_boost_power=2\"",
         message("TransitionWhipe", "\"max_blur"), &SettingsTransitionWhipe::CLASS_ID, 0},
        {"transition=$$EffectWipe$$='direction=1':power_scale=2",
         message("$$EffectWipe$$", "'direction"), &SettingsTransitionWipe::CLASS_ID, 0},
        {"transition=$$TransitionZoom$$=\"type\"=1", message("$$TransitionZoom$$", "\"type\""),
         &SettingsTransitionZoom::CLASS_ID, 0},
        // Anywhere in the inner string, white space before the quote included.
        {"transition=\"TransitionWhipe=max_blur=0.5: 'motion_boost_power'=2\"",
         message("TransitionWhipe", "'motion_boost_power'"), &SettingsTransitionWhipe::CLASS_ID, 0},
        {"effect0=EffectGlitchMpeg:effect1=EffectGlitchSecurityCam=\"randDist=2:constDist=0.3\"",
         message("EffectGlitchSecurityCam", "\"randDist"), nullptr, 1},
        {"effect4=EffectGlitchMpeg='intensity=0.5'", message("EffectGlitchMpeg", "'intensity"),
         nullptr, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.options);
        Composite composite = Filled();
        EXPECT_TRUE(
            ThrowsWith<SettingsException>([&] { composite.Deserialize(c.options); }, c.message));
        if (c.transition == nullptr)
            EXPECT_EQ(composite.GetTransition(), nullptr);
        else
        {
            // Stored before its options are read, as when they fail; none of them applied.
            ASSERT_NE(composite.GetTransition(), nullptr);
            EXPECT_EQ(composite.GetTransition()->GetClassId(), *c.transition);
        }
        EXPECT_EQ(composite.GetEffects().size(), c.effects);
    }
    // The table compares only the class of the stored transition. This compares the whole object
    // with a default one, which shows that max_blur=0.5 had no effect before the exception.
    Composite whip;
    EXPECT_THROW(whip.Deserialize("transition=TransitionWhipe=\"max_blur=0.5\""),
                 SettingsException);
    EXPECT_TRUE(As<SettingsTransitionWhipe>(whip.GetTransition()) == SettingsTransitionWhipe());
}

// What reads today stays as it is: whole inner objects quoted, quotes inside keys that do not
// begin with them and inside values (unknown keys, ignored), and the two transitions without
// parameters, which never read their inner string.
TEST(CompositeTransition, QuotesThatStayAccepted)
{
    Composite composite;
    // One kind of quote can enclose the other: the single quotes around effect0 keep the double
    // quotes of k="v" as part of the inner string. The adjacent literals form one text, joined by
    // the ':' at the end of the first.
    composite.Deserialize("transition=\"TransitionWhipe=max_blur=0.5:x'y'=1\":"
                          "effect0='EffectGlitchMpeg=intensity=0.5:k=\"v\"'");
    EXPECT_EQ(As<SettingsTransitionWhipe>(composite.GetTransition()).GetMaxBlurScale(), 0.5);
    ASSERT_EQ(composite.GetEffects().size(), 1u);
    EXPECT_EQ(As<SettingsEffectGlitchMpeg>(composite.GetEffects()[0]).GetIntensity(), 0.5f);
    for (const char* options :
         {"transition=TransitionFlash=\"a=1\"", "transition=$$TransitionCrossfade$$='a=1:b=2'",
          "transition=\"TransitionFlash='x\""})
    {
        SCOPED_TRACE(options);
        Composite plain;
        EXPECT_TRUE(Korvel::Test::DoesNotThrow([&] { plain.Deserialize(options); }));
        EXPECT_NE(plain.GetTransition(), nullptr);
    }
}

TEST(CompositeTransition, EffectsFollowTheirIndexWithGaps)
{
    // The index is not a position in the list. With effect3 alone, the effect is found at place 0,
    // and no empty entries stand for effect0 to effect2.
    Composite only3;
    only3.Deserialize("effect3=EffectGlitchMpeg");
    ASSERT_EQ(only3.GetEffects().size(), 1u);
    EXPECT_EQ(only3.GetEffects()[0]->GetClassId(), SettingsEffectGlitchMpeg::CLASS_ID);

    // The index decides the order, not the position in the text; effect10 is not a key.
    Composite composite;
    // The text names 9, 10, 1 and 5 in that order. The list becomes effect1, effect5, effect9, and
    // effect10 is passed over as an unknown key, which leaves three entries.
    composite.Deserialize("effect9=\"EffectGlitchMpeg=intensity=0.5\":effect10=EffectGlitchMpeg:"
                          "effect1=\"EffectGlitchSecurityCam=randDist=2:constDist=0.5\":"
                          "effect5=EffectGlitchSecurityCam");
    const auto& effects = composite.GetEffects();
    ASSERT_EQ(effects.size(), 3u);
    const auto& first = As<SettingsEffectGlitchSecurityCam>(effects[0]);
    EXPECT_EQ(first.GetIntensity(), 1.f);
    EXPECT_EQ(first.GetRandDistortion(), 2.f);
    EXPECT_EQ(first.GetConstDistortion(), 0.5f);
    // effect5 gives only an identifier, so it shows the defaults 1.4 and 0.15. Finding them
    // between two configured effects also shows that no options leak from one effect to the next.
    const auto& second = As<SettingsEffectGlitchSecurityCam>(effects[1]);
    EXPECT_EQ(second.GetRandDistortion(), 1.4f);
    EXPECT_EQ(second.GetConstDistortion(), 0.15f);
    EXPECT_EQ(As<SettingsEffectGlitchMpeg>(effects[2]).GetIntensity(), 0.5f);
}

TEST(CompositeTransition, FullNestedString)
{
    Composite composite;
    composite.Deserialize(
        "transition=\"TransitionWhipe=max_blur=0.5:vertical_direction=1\":transition_filling=0.8:"
        "power_scale=1.5:intensity_multiplier=2:effect0=\"EffectGlitchMpeg=intensity=0.3\":"
        "effect1=\"EffectGlitchSecurityCam=intensity=0.6:randDist=2\"");
    EXPECT_EQ(composite.GetTransitionFilling(), 0.8);
    EXPECT_EQ(composite.GetPowerScale(), 1.5);
    EXPECT_EQ(composite.GetIntensityMultiplier(), 2.0);
    const auto& whip = As<SettingsTransitionWhipe>(composite.GetTransition());
    EXPECT_EQ(whip.GetMaxBlurScale(), 0.5);
    EXPECT_EQ(whip.GetVDirection(), 1);
    ASSERT_EQ(composite.GetEffects().size(), 2u);
    // The effect's numbers are compared with float literals on purpose. 0.3 rounds differently in
    // float and double, so a comparison with the double 0.3 would fail for a correct value.
    EXPECT_EQ(As<SettingsEffectGlitchMpeg>(composite.GetEffects()[0]).GetIntensity(), 0.3f);
    const auto& cam = As<SettingsEffectGlitchSecurityCam>(composite.GetEffects()[1]);
    EXPECT_EQ(cam.GetIntensity(), 0.6f);
    EXPECT_EQ(cam.GetRandDistortion(), 2.f);
}

TEST(CompositeTransition, InnerObjectThatThrows)
{
    // The transition is stored before it reads its own options, and stays.
    Composite composite;
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&]
        {
            composite.Deserialize("transition=\"TransitionWhipe=horizontal_direction=-1:"
                                  "max_blur=3\":effect0=EffectGlitchMpeg");
        },
        "Invalid max_blur parameter"));
    // The inner object is left half configured: its direction was already applied when max_blur=3
    // was refused, and the blur stays at its default of 0.3. Nothing rolls back after a failure,
    // so a caller has to treat the composite as partly read.
    const auto& whip = As<SettingsTransitionWhipe>(composite.GetTransition());
    EXPECT_EQ(whip.GetHDirection(), -1);
    EXPECT_EQ(whip.GetMaxBlurScale(), 0.3);
    EXPECT_TRUE(composite.GetEffects().empty()); // the effects come after the transition

    // An effect that throws is not appended; the ones before it stay.
    Composite effects;
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&]
        {
            effects.Deserialize("effect0=EffectGlitchMpeg:"
                                "effect1=\"EffectGlitchSecurityCam=intensity=2:randDist=9\":"
                                "effect2=EffectGlitchMpeg");
        },
        "Invalid rand distortion value. Must be in the interval [0.0, 3.0]"));
    // One effect remains, not two. effect2 is valid by itself, but reading stops at the first
    // failure and never gets to it.
    ASSERT_EQ(effects.GetEffects().size(), 1u);
    EXPECT_EQ(effects.GetEffects()[0]->GetClassId(), SettingsEffectGlitchMpeg::CLASS_ID);

    // Conversion errors of an inner string come through unchanged.
    Composite conversion;
    // "strong" holds no number, so the conversion throws std::invalid_argument. It is not wrapped
    // in a settings message, and code that calls Deserialize has to expect both kinds.
    EXPECT_THROW(conversion.Deserialize("effect0=\"EffectGlitchMpeg=intensity=strong\""),
                 std::invalid_argument);
    EXPECT_TRUE(conversion.GetEffects().empty());
}

TEST(CompositeTransition, NumbersComeBeforeTheInnerObjects)
{
    // power_scale, intensity_multiplier, transition_filling, transition, effects.
    Composite composite;
    // The text puts the transition first and power_scale last, yet the outcome follows the fixed
    // reading order: power_scale=3 is stored, transition_filling=0 throws, and the flash
    // transition is never built.
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&]
        { composite.Deserialize("transition=TransitionFlash:transition_filling=0:power_scale=3"); },
        "Invalid transition_filling. Must be greater 0.0 and less or equal 1.0 (0.0; 1.0]"));
    EXPECT_EQ(composite.GetPowerScale(), 3.0);
    EXPECT_EQ(composite.GetTransition(), nullptr);

    EXPECT_THROW(composite.Deserialize("intensity_multiplier=x"), std::invalid_argument);
    // An unclosed quote is the reader's error; the inner objects are gone all the same.
    Composite quoted = Filled();
    // The inner objects are released before the text is split into keys. That is why even a text
    // that cannot be split leaves the composite without its transition.
    EXPECT_THROW(quoted.Deserialize("transition=\"TransitionFlash"), SettingsException);
    EXPECT_EQ(quoted.GetTransition(), nullptr);
}

// A host offers the identifiers the nested keys describe: exactly those the reader builds, in the
// order it tries them.
TEST(CompositeTransition, NestedKeysDescribeTheIdentifiersTheyBuild)
{
    const NodeDescription node = DescribeNode(Composite::CLASS_ID);
    // The order of these two lists is part of the check, since vectors compare element by element.
    // Whoever adds an identifier to the reader has to add it here at the same place.
    const std::vector<std::string> transitions{
        SettingsTransitionFlash::CLASS_ID, SettingsTransitionWhipe::CLASS_ID,
        SettingsTransitionWipe::CLASS_ID, SettingsTransitionCrossfade::CLASS_ID,
        SettingsTransitionZoom::CLASS_ID};
    const std::vector<std::string> effects{SettingsEffectGlitchMpeg::CLASS_ID,
                                           SettingsEffectGlitchSecurityCam::CLASS_ID};
    int nested = 0;
    for (const KeyDescription& key : node.keys)
    {
        if (key.kind != ValueKind::Nested)
            continue;
        SCOPED_TRACE(key.key);
        ++nested;
        EXPECT_EQ(key.accepts, key.key == "transition" ? transitions : effects);
    }
    // Eleven is the transition key plus effect0 to effect9. The count also keeps the loop from
    // passing without having compared anything.
    EXPECT_EQ(nested, 11);
}

TEST(CompositeTransition, AddEffectAcceptsOnlyTheTwoGlitches)
{
    Composite composite;
    composite.AddEffect(std::make_shared<SettingsEffectGlitchSecurityCam>());
    composite.AddEffect(std::make_shared<SettingsEffectGlitchMpeg>());
    ASSERT_EQ(composite.GetEffects().size(), 2u);
    EXPECT_EQ(composite.GetEffects()[0]->GetClassId(), SettingsEffectGlitchSecurityCam::CLASS_ID);

    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { composite.AddEffect(std::make_shared<SettingsTransitionWipe>()); },
        "'$$EffectWipe$$' effect not suitable for use here"));
    // A null effect has no identifier to quote, so it has a message of its own.
    EXPECT_TRUE(ThrowsWith<SettingsException>([&] { composite.AddEffect(nullptr); },
                                              "Empty effect not suitable for use here"));
    EXPECT_EQ(composite.GetEffects().size(), 2u);

    // More than the ten that an option string can name.
    for (int i = 0; i < 12; ++i)
        composite.AddEffect(std::make_shared<SettingsEffectGlitchMpeg>());
    // 2 effects from the start plus 12 make 14, so the limit of ten belongs to the keys of the
    // option string and not to the list.
    EXPECT_EQ(composite.GetEffects().size(), 14u);
}

TEST(CompositeTransition, AnInnerTransitionWithoutKeysIsWrittenAsItsIdentifier)
{
    for (const std::string& id :
         {SettingsTransitionFlash::CLASS_ID, SettingsTransitionCrossfade::CLASS_ID})
    {
        SCOPED_TRACE(id);
        Composite composite;
        composite.Deserialize("transition=\"" + id + "=whatever:it=says\"");
        const std::string written = WriteOptions(composite, WriteForm::Full);
        // The closing quote directly after the identifier is what matters in this search: it shows
        // that "=whatever:it=says" was not kept and written out again.
        EXPECT_NE(written.find("transition=\"" + id + "\""), std::string::npos) << written;
        Composite read;
        read.Deserialize(written);
        ASSERT_NE(read.GetTransition(), nullptr);
        EXPECT_EQ(read.GetTransition()->GetClassId(), id);
    }
}

TEST(CompositeTransition, TenEffectsAreWrittenEachUnderItsIndex)
{
    // Each effect told apart by its intensity, 2 .. 11, so a key written from a neighbour shows.
    Composite composite;
    for (int i = 0; i < 10; ++i)
    {
        auto effect = std::make_shared<SettingsEffectGlitchMpeg>();
        // Small whole numbers are exact in float and survive the trip through text, so the
        // comparison below can be exact.
        effect->SetIntensity(static_cast<float>(i + 2));
        composite.AddEffect(effect);
    }
    const std::string written = WriteOptions(composite);
    Composite read;
    read.Deserialize(written);
    ASSERT_EQ(read.GetEffects().size(), 10u) << written;
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(As<SettingsEffectGlitchMpeg>(read.GetEffects()[i]).GetIntensity(),
                  static_cast<float>(i + 2))
            << written;
}

TEST(CompositeTransition, SetTransitionStoresAnything)
{
    Composite composite;
    auto slice = std::make_shared<SettingsTransitionSlice>();
    // SetTransition does not check the class. The slice transition is stored here although
    // Deserialize refuses to build it, so a composite made in code can hold something that its own
    // reader does not accept.
    composite.SetTransition(slice);
    EXPECT_EQ(composite.GetTransition(), slice);
    // Two owners, this test and the composite: the object is shared, not copied. The count has to
    // fall back to 1 after the null is set, or the composite would still be holding on to it.
    EXPECT_EQ(slice.use_count(), 2);
    composite.SetTransition(nullptr);
    EXPECT_EQ(composite.GetTransition(), nullptr);
    EXPECT_EQ(slice.use_count(), 1);
}

TEST(CompositeTransition, CloneSharesInnerObjects)
{
    Composite source;
    source.Deserialize("transition=\"TransitionWhipe=max_blur=0.2\":intensity_multiplier=3:"
                       "effect0=EffectGlitchMpeg");
    std::unique_ptr<Settings> copy(source.Clone());
    // A dynamic_cast to a reference throws std::bad_cast for another class, so a clone of the
    // wrong type ends the test here.
    auto& clone = dynamic_cast<Composite&>(*copy);
    // The pointers themselves are compared, so equal copies would not pass. Code that needs
    // independent inner objects must not rely on Clone for them.
    EXPECT_EQ(clone.GetTransition(), source.GetTransition());
    ASSERT_EQ(clone.GetEffects().size(), 1u);
    EXPECT_EQ(clone.GetEffects()[0], source.GetEffects()[0]);
    EXPECT_EQ(clone.GetIntensityMultiplier(), 3.0);

    // A change through the clone's inner objects is seen from the source.
    auto whip = std::dynamic_pointer_cast<SettingsTransitionWhipe>(clone.GetTransition());
    ASSERT_NE(whip, nullptr);
    whip->SetMaxBlurScale(0.9);
    EXPECT_EQ(As<SettingsTransitionWhipe>(source.GetTransition()).GetMaxBlurScale(), 0.9);
    std::dynamic_pointer_cast<SettingsEffectGlitchMpeg>(clone.GetEffects()[0])->SetIntensity(4.f);
    EXPECT_EQ(As<SettingsEffectGlitchMpeg>(source.GetEffects()[0]).GetIntensity(), 4.f);

    // The list itself is the clone's own: adding to it or rebuilding it leaves the source.
    clone.AddEffect(std::make_shared<SettingsEffectGlitchSecurityCam>());
    EXPECT_EQ(source.GetEffects().size(), 1u);
    // Deserialize releases only the clone's pointers. The source still owns the whipe transition
    // and its one effect, so they live on unchanged.
    clone.Deserialize("transition=$$TransitionCrossfade$$");
    EXPECT_EQ(source.GetTransition()->GetClassId(), SettingsTransitionWhipe::CLASS_ID);
    EXPECT_EQ(source.GetEffects().size(), 1u);
}

} // namespace
