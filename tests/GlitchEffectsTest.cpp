/*
 * Pins the behaviour of the settings classes for glitch, retro and stripe effects: their
 * registered identifiers, defaults, validation, option reading, emptiness and equality. Tests
 * shared by several classes hold small functions in their tables, so one loop can drive unrelated
 * types through the same steps. Tests for a single class then cover its own rules, such as a floor
 * for the intensity or flags that accept only one value. The classes differ on purpose in these
 * tables: some reject bad values, some raise them to a minimum and some store them as given, so a
 * rule seen for one must not be assumed for another.
 */
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsEffectFilmStrip.h>
#include <Proc/Settings/SettingsEffectGlitchMpeg.h>
#include <Proc/Settings/SettingsEffectGlitchSecurityCam.h>
#include <Proc/Settings/SettingsEffectJalousie.h>
#include <Proc/Settings/SettingsEffectRetroArtefacts.h>
#include <Proc/Settings/SettingsEffectStripes.h>
#include <Proc/Settings/SettingsEffectTelevision70s.h>
#include <Proc/Settings/SettingsEffectVHS.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace
{

using namespace Korvel::Proc;
using Korvel::Test::ThrowsWith;

// Fails every ordered comparison, so a range check that only asks whether a value is too small or
// too large would let it through. It is also unequal to itself.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Reads into a default-constructed object, so keys missing from the text leave the defaults in
// place. An exception from reading passes straight to the test.
template <class T> T Read(const std::string& options)
{
    T settings;
    settings.Deserialize(options);
    return settings;
}

TEST(GlitchEffects, IdentifiersAreRegistered)
{
    struct Case
    {
        const std::string& id;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{
             {SettingsEffectGlitchMpeg::CLASS_ID, "EffectGlitchMpeg"},
             {SettingsEffectGlitchSecurityCam::CLASS_ID, "EffectGlitchSecurityCam"},
             {SettingsEffectTelevision70s::CLASS_ID, "EffectTelevision70s"},
             {SettingsEffectVHS::CLASS_ID, "$$EffectVHS$$"},
             {SettingsEffectRetroArtefacts::CLASS_ID, "$$Effect_Retro_Artefacts$$"},
             {SettingsEffectStripes::CLASS_ID, "$$EffectStripes$$"},
             {SettingsEffectFilmStrip::CLASS_ID, "EffectFilmStrip"},
             {SettingsEffectJalousie::CLASS_ID, "$$EffectJalousie$$"},
         })
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.id, c.text);
        std::unique_ptr<Settings> created = Registry::Create(c.id);
        // Fatal, because the following lines dereference the object.
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->GetClassId(), c.id);
        // The temporary owner lives until the comparison is finished and then frees the clone. A
        // clone that fell back to a base class would show another identifier.
        EXPECT_EQ(std::unique_ptr<Settings>(created->Clone())->GetClassId(), c.id);
    }
}

// Runs every class through the same two questions. Classes without a comparison must refuse
// loudly, since a plain false would look like an ordinary difference.
TEST(GlitchEffects, WhichOnesCompareAndWhichKeepTheBaseEmptiness)
{
    struct Case
    {
        // Returns a new object that the caller owns; the loop puts it into a unique_ptr at once.
        std::function<Settings*()> make;
        bool comparable;
        bool baseEmptiness; // IsEmpty is false whatever the values
    };
    const std::vector<Case> cases = {
        {[] { return new SettingsEffectGlitchMpeg; }, true, false},
        {[] { return new SettingsEffectGlitchSecurityCam; }, true, true},
        {[] { return new SettingsEffectTelevision70s; }, true, true},
        {[] { return new SettingsEffectVHS; }, false, true},
        {[] { return new SettingsEffectRetroArtefacts; }, true, true},
        {[] { return new SettingsEffectStripes; }, false, false},
        {[] { return new SettingsEffectFilmStrip; }, false, true},
        {[] { return new SettingsEffectJalousie; }, false, true},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<Settings> settings(c.make());
        SCOPED_TRACE(settings->GetClassId());
        const std::unique_ptr<Settings> copy(settings->Clone());
        // The two classes marked false decide emptiness from their values, so they are skipped
        // here and covered in their own tests.
        if (c.baseEmptiness)
        {
            EXPECT_FALSE(settings->IsEmpty());
            EXPECT_FALSE(copy->IsEmpty());
        }
        if (c.comparable)
        {
            // Comparing with a clone checks two things at once: that comparison works, and that
            // the copy carries over the compared values.
            EXPECT_TRUE(settings->IsEqualTo(*copy));
            continue;
        }
        try
        {
            settings->IsEqualTo(*copy);
            // Reached only if the comparison returned normally. Without this line a missing
            // exception would go unnoticed.
            ADD_FAILURE() << "compared";
        }
        catch (const std::logic_error& e)
        {
            // The message names the class of the object asked, so the text differs from row to
            // row.
            EXPECT_EQ(std::string(e.what()),
                      "Not implemented comparison for settings CLASS_ID=" + settings->GetClassId());
        }
    }
}

// One validated property, reached through a pair of closures. They refer to objects in the test by
// reference, so those objects must outlive the table.
struct Validated
{
    const char* name;
    std::function<void(float)> set;
    std::function<float()> get;
    // Applied in order. The last one is the value that must survive all the rejected ones.
    std::vector<float> accepted;
    std::vector<float> rejected;
    const char* message;
};

// A rejected value must throw before anything is stored. The limits themselves are valid: 0 and 3
// are accepted for the random distortion, while 3.0001 and -0.0001 are not. NaN is rejected by
// every setter here.
TEST(GlitchEffects, ValidatingSettersKeepTheOldValue)
{
    // Shared by the rows rather than rebuilt. This works because each row reads and writes only
    // its own property.
    SettingsEffectGlitchMpeg mpeg;
    SettingsEffectGlitchSecurityCam cam;
    const char* intensity = "Invalid intensity value. Must be greater or equal 0.0";
    const std::vector<Validated> cases = {
        {"mpeg intensity",
         [&](float v) { mpeg.SetIntensity(v); },
         [&] { return mpeg.GetIntensity(); },
         {0.f, 1e6f, 0.5f},
         {-0.01f, kNaN},
         intensity},
        {"cam intensity",
         [&](float v) { cam.SetIntensity(v); },
         [&] { return cam.GetIntensity(); },
         {0.f, 2.f},
         {-0.01f, kNaN},
         intensity},
        {"rand distortion",
         [&](float v) { cam.SetRandDistortion(v); },
         [&] { return cam.GetRandDistortion(); },
         {0.f, 3.f, 1.f},
         {3.0001f, -0.0001f, kNaN},
         "Invalid rand distortion value. Must be in the interval [0.0, 3.0]"},
        {"const distortion",
         [&](float v) { cam.SetConstDistortion(v); },
         [&] { return cam.GetConstDistortion(); },
         {0.f, 0.5f, 0.25f},
         {0.51f, -0.1f, kNaN},
         "Invalid const distortion value. Must be in the interval [0.0, 0.5]"},
    };
    for (const Validated& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (float v : c.accepted)
        {
            c.set(v);
            EXPECT_EQ(c.get(), v);
        }
        // For the random distortion this is 1, the last accepted value. After 3.0001 has been
        // refused, the getter must still return 1.
        const float kept = c.get();
        for (float v : c.rejected)
        {
            SCOPED_TRACE(v);
            EXPECT_TRUE(ThrowsWith<SettingsException>([&] { c.set(v); }, c.message));
            EXPECT_EQ(c.get(), kept);
        }
    }
}

TEST(GlitchMpeg, EmptinessEqualityAndPrivateFlags)
{
    SettingsEffectGlitchMpeg mpeg;
    EXPECT_EQ(mpeg.GetIntensity(), 1.f);
    EXPECT_EQ(mpeg.GetPrivateParameters(), std::make_tuple(false, false, false));
    EXPECT_FALSE(mpeg.IsEmpty());

    struct Case
    {
        float intensity;
        bool empty;
    };
    // Approximately zero: zero or below the smallest normal float.
    for (const Case& c : std::vector<Case>{
             {0.f, true}, {1e-40f, true}, {1e-30f, false}, {1e-7f, false}, {0.5f, false}})
    {
        SCOPED_TRACE(c.intensity);
        mpeg.SetIntensity(c.intensity);
        EXPECT_EQ(mpeg.IsEmpty(), c.empty);
    }

    SettingsEffectGlitchMpeg a;
    SettingsEffectGlitchMpeg b;
    a.SetPrivateParameters(true, false, true);
    EXPECT_EQ(a.GetPrivateParameters(), std::make_tuple(true, false, true));
    EXPECT_TRUE(a.IsEqualTo(b)); // the flags are not compared
    b.SetIntensity(0.9f);
    EXPECT_FALSE(a.IsEqualTo(b));
    std::unique_ptr<Settings> copy(a.Clone());
    // The clone keeps the flags although equality ignores them, so two objects that compare equal
    // need not be identical.
    EXPECT_EQ(dynamic_cast<SettingsEffectGlitchMpeg&>(*copy).GetPrivateParameters(),
              std::make_tuple(true, false, true));
    // The comparison casts its argument to the same class by reference; another effect therefore
    // throws instead of yielding false.
    EXPECT_THROW(a.IsEqualTo(SettingsEffectGlitchSecurityCam()), std::bad_cast);

    SettingsEffectGlitchMpeg read;
    read.Deserialize("intensity=0.25");
    EXPECT_EQ(read.GetIntensity(), 0.25f);
    // Reading applies the same limit as the setter, and the refused value leaves the earlier 0.25
    // in place.
    EXPECT_TRUE(
        ThrowsWith<SettingsException>([&] { read.Deserialize("intensity=-1"); },
                                      "Invalid intensity value. Must be greater or equal 0.0"));
    EXPECT_EQ(read.GetIntensity(), 0.25f);
}

TEST(GlitchSecurityCam, DefaultsOrderAndEquality)
{
    const SettingsEffectGlitchSecurityCam defaults;
    EXPECT_EQ(defaults.GetIntensity(), 1.f);
    EXPECT_EQ(defaults.GetRandDistortion(), 1.4f);
    EXPECT_EQ(defaults.GetConstDistortion(), 0.15f);

    // The keys stand in the reverse of the order in which they are handled, and both distortions
    // sit exactly on their upper limits.
    const auto read = Read<SettingsEffectGlitchSecurityCam>("constDist=0.5:randDist=3:intensity=4");
    EXPECT_EQ(read.GetIntensity(), 4.f);
    EXPECT_EQ(read.GetRandDistortion(), 3.f);
    EXPECT_EQ(read.GetConstDistortion(), 0.5f);

    // The intensity is handled first and stays; the const distortion is never reached.
    SettingsEffectGlitchSecurityCam cam;
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { cam.Deserialize("constDist=0.2:randDist=5:intensity=2"); },
        "Invalid rand distortion value. Must be in the interval [0.0, 3.0]"));
    // 2 has replaced the default, while the two distortions still hold theirs: a failed read is
    // not undone, so the object can end up partly updated.
    EXPECT_EQ(cam.GetIntensity(), 2.f);
    EXPECT_EQ(cam.GetRandDistortion(), 1.4f);
    EXPECT_EQ(cam.GetConstDistortion(), 0.15f);

    using C = SettingsEffectGlitchSecurityCam;
    // Each entry moves one property away from its default. A property left out of the comparison
    // would make its entry compare equal.
    const std::vector<std::function<void(C&)>> changes = {
        [](C& c) { c.SetIntensity(0.5f); },
        [](C& c) { c.SetRandDistortion(1.f); },
        [](C& c) { c.SetConstDistortion(0.1f); },
    };
    EXPECT_TRUE(defaults.IsEqualTo(C()));
    EXPECT_FALSE(defaults.IsEmpty());
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        SCOPED_TRACE(i);
        // A new object for each change, so that one difference alone has to be noticed.
        C changed;
        changes[i](changed);
        EXPECT_FALSE(defaults.IsEqualTo(changed));
    }
}

TEST(Television70s, StoresWithoutChecksAndCompares)
{
    // The negative intensity is kept here, whereas the two glitch classes would throw for it.
    const auto tv = Read<SettingsEffectTelevision70s>("stripesWidth=7.5:intensity=-3");
    EXPECT_EQ(tv.GetIntensity(), -3.f);
    EXPECT_EQ(tv.GetStripesWidth(), 7.5f);
    SettingsEffectTelevision70s other;
    other.SetIntensity(-3.f);
    // The intensities already agree, so the difference comes from the stripe width alone.
    EXPECT_FALSE(tv.IsEqualTo(other));
    other.SetStripesWidth(7.5f);
    EXPECT_TRUE(tv.IsEqualTo(other));
    other.SetIntensity(kNaN);
    EXPECT_FALSE(other.IsEqualTo(other)); // a NaN never equals
    EXPECT_FALSE(tv.IsEmpty());
}

TEST(VHSEffect, IntensityFloorAndKeys)
{
    struct Case
    {
        const char* name;
        std::function<void(SettingsEffectVHS&)> apply;
        float expected;
    };
    // The floor applies to the setter and to the option alike: 0, -3 and NaN all end at 0.000001.
    // NaN gets there only if a failed comparison selects the floor, so the order of the operands
    // matters. There is no upper limit in these cases, and 12 stays 12.
    const std::vector<Case> cases = {
        {"setter zero", [](SettingsEffectVHS& v) { v.SetIntensity(0.f); }, 0.000001f},
        {"setter NaN", [](SettingsEffectVHS& v) { v.SetIntensity(kNaN); }, 0.000001f},
        {"setter inside", [](SettingsEffectVHS& v) { v.SetIntensity(0.5f); }, 0.5f},
        {"option negative", [](SettingsEffectVHS& v) { v.Deserialize("intensity=-3"); }, 0.000001f},
        {"option large", [](SettingsEffectVHS& v) { v.Deserialize("intensity=12"); }, 12.f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SettingsEffectVHS vhs;
        c.apply(vhs);
        EXPECT_EQ(vhs.GetIntensity(), c.expected);
    }

    // Distinct values, so that a key mapped to the wrong field shows up.
    const auto read = Read<SettingsEffectVHS>("speed=1.5:relief=2:smoothness=3:shift=-4");
    EXPECT_EQ(read.GetSpeed(), 1.5);
    EXPECT_EQ(read.GetRelief(), 2.0);
    EXPECT_EQ(read.GetSmoothness(), 3.0);
    EXPECT_EQ(read.GetShift(), -4.0);

    SettingsEffectVHS params;
    // The argument order differs from the order of the keys in the text above, so both are checked
    // with four distinct values.
    params.SetParams(1.0, 2.0, 3.0, 4.0); // speed, shift, smoothness, relief
    params.SetDrawBorder(true);
    EXPECT_EQ(params.GetSpeed(), 1.0);
    EXPECT_EQ(params.GetShift(), 2.0);
    EXPECT_EQ(params.GetSmoothness(), 3.0);
    EXPECT_EQ(params.GetRelief(), 4.0);
    EXPECT_TRUE(params.GetDrawBorder());
    EXPECT_THROW(params.IsEqualTo(SettingsEffectVHS()), std::logic_error);
}

// The option is compared with 1 rather than tested for being nonzero, so 2 and -1 switch a flag
// off.
TEST(RetroArtefacts, FlagsAreOnOnlyForOne)
{
    struct Case
    {
        const char* text;
        bool expected;
    };
    for (const Case& c : std::vector<Case>{{"1", true}, {"2", false}, {"0", false}, {"-1", false}})
    {
        SCOPED_TRACE(c.text);
        SettingsEffectRetroArtefacts retro;
        // Starts from the opposite of the expected value, so the result can come only from reading
        // the text and not from a default.
        retro.SetShake(!c.expected);
        retro.SetVignetting(!c.expected);
        retro.Deserialize(std::string("shake=") + c.text + ":vignetting=" + c.text);
        EXPECT_EQ(retro.GetShake(), c.expected);
        EXPECT_EQ(retro.GetVignetting(), c.expected);
    }
    // The numeric fields are stored without a check, as the negative scratches value shows.
    const auto retro =
        Read<SettingsEffectRetroArtefacts>("grain=3:scratches=-4:rollerTrack=5:intensity=0.25");
    EXPECT_EQ(retro.GetGrain(), 3);
    EXPECT_EQ(retro.GetScratches(), -4);
    EXPECT_EQ(retro.GetRollerTrack(), 5);
    EXPECT_EQ(retro.GetIntensity(), 0.25f);
}

TEST(RetroArtefacts, EqualityComparesEveryField)
{
    using R = SettingsEffectRetroArtefacts;
    // One change for each compared field. A field added to the class needs an entry here, or its
    // absence from the comparison will not be noticed.
    const std::vector<std::function<void(R&)>> changes = {
        [](R& r) { r.SetShake(true); },    [](R& r) { r.SetVignetting(true); },
        [](R& r) { r.SetGrain(1); },       [](R& r) { r.SetScratches(1); },
        [](R& r) { r.SetRollerTrack(1); }, [](R& r) { r.SetIntensity(0.5f); },
    };
    const R reference;
    EXPECT_TRUE(reference.IsEqualTo(R()));
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        SCOPED_TRACE(i);
        R changed;
        changes[i](changed);
        EXPECT_FALSE(reference.IsEqualTo(changed));
    }
}

// Either a count of 0 or an intensity of 0 is enough to make the effect empty. The count is tested
// for being exactly 0: -1 with intensity 0.5 is not empty.
TEST(Stripes, EmptyWithoutStripesOrIntensity)
{
    struct Case
    {
        int count;
        float intensity;
        bool empty;
    };
    for (const Case& c : std::vector<Case>{
             {0, 1.f, true}, {3, 0.f, true}, {0, 0.f, true}, {3, 1.f, false}, {-1, 0.5f, false}})
    {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.intensity);
        SettingsEffectStripes stripes;
        stripes.SetCount(c.count);
        stripes.SetIntensity(c.intensity);
        EXPECT_EQ(stripes.IsEmpty(), c.empty);
    }
    const auto read = Read<SettingsEffectStripes>("count=4:deep=0.75:intensity=2");
    EXPECT_EQ(read.GetCount(), 4);
    // 0.75 is exact in binary, so comparing without a tolerance is sound.
    EXPECT_EQ(read.GetDeep(), 0.75);
    EXPECT_EQ(read.GetIntensity(), 2.f);
    EXPECT_THROW(read.IsEqualTo(SettingsEffectStripes()), std::logic_error);
}

TEST(NamedOnlyEffects, HoldValuesButReadNoOptions)
{
    SettingsEffectFilmStrip strip;
    strip.SetType(SettingsEffectFilmStrip::Vertical);
    EXPECT_EQ(strip.GetType(), SettingsEffectFilmStrip::Vertical);
    // Even an empty text is refused, while classes that read options accept it and change nothing.
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { strip.Deserialize(""); },
        "Not implemented fill from string for settings CLASS_ID=EffectFilmStrip"));

    SettingsEffectJalousie jalousie;
    jalousie.SetThickness(12);
    std::unique_ptr<Settings> copy(jalousie.Clone());
    // The thickness is cloned although it cannot be read from text, so copying does not go through
    // the option string.
    EXPECT_EQ(dynamic_cast<SettingsEffectJalousie&>(*copy).GetThickness(), 12u);
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { jalousie.Deserialize("thickness=3"); },
        "Not implemented fill from string for settings CLASS_ID=$$EffectJalousie$$"));
    // The refusal comes before any value is taken from the text, so the 3 never arrives.
    EXPECT_EQ(jalousie.GetThickness(), 12u);
}

// Keys missing from the text keep the current values rather than resetting them: the intensity
// stays 2, not the default 1. A key unknown to the class, such as speed for the camera, is ignored
// without an error.
TEST(GlitchEffects, EmptyTextChangesNothing)
{
    SettingsEffectGlitchSecurityCam cam;
    cam.SetIntensity(2.f);
    cam.Deserialize("");
    cam.Deserialize("speed=3");
    EXPECT_EQ(cam.GetIntensity(), 2.f);
    SettingsEffectRetroArtefacts retro;
    retro.SetShake(true);
    retro.Deserialize("");
    EXPECT_TRUE(retro.GetShake());
}

} // namespace
