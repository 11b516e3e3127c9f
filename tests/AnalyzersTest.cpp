// Analyzer settings: audio shift detection and the object trackers, with their results.

#include "RoundTrip.h"
#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAnalyzerAudioDetectShift.h>
#include <Proc/Settings/SettingsAnalyzerVideoTrackObjectBase.h>
#include <Proc/Settings/SettingsAnalyzerVideoTrackObjectOnnxRT.h>
#include <Proc/Settings/SettingsAnalyzerVideoTrackObjectOpenCV.h>

#include <cmath>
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

using Shift = SettingsAnalyzerAudioDetectShift;
using Base = SettingsAnalyzerVideoTrackObjectBase;
using OpenCV = SettingsAnalyzerVideoTrackObjectOpenCV;
using Onnx = SettingsAnalyzerVideoTrackObjectOnnxRT;

// Pins down what callers can observe of the analyzer settings: which values are refused, what an
// object still holds after a refusal, the order in which Deserialize applies its keys, and what
// the comparison operators look at. Within a test the statements often build on each other,
// because an object keeps the values of earlier calls and later expectations depend on them. The
// tests share no objects. Refusals are checked by exception type and message, regions by exact
// equality of their four parts.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Analyzers, IdentifiersContractAndNoComparisonThroughIsEqualTo)
{
    struct Case
    {
        // A reference, so the string it names has to outlive the table.
        const std::string& id;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{
             {Shift::CLASS_ID, "SettingsAnalyzerAudioDetectShift"},
             {Base::CLASS_ID, "SettingsAnalyzerVideoTrackObject"},
             {OpenCV::CLASS_ID, "SettingsAnalyzerVideoTrackObjectOpenCV"},
             {Onnx::CLASS_ID, "SettingsAnalyzerVideoTrackObjectOnnxRT"},
         })
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.id, c.text);
        const std::unique_ptr<Settings> settings = Registry::Create(c.id);
        // ASSERT ends the test here, because the lines below dereference the pointer.
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->GetClassId(), c.id);
        // Clone() returns a raw pointer that the caller owns, so it goes straight into a
        // unique_ptr.
        const std::unique_ptr<Settings> copy(settings->Clone());
        EXPECT_EQ(copy->GetClassId(), c.id);
        // A newly created object, with no option set, already counts as not empty.
        EXPECT_FALSE(settings->IsEmpty());
        try
        {
            settings->IsEqualTo(*copy);
            // Reached only if the comparison returns. An exception outside std::logic_error is not
            // caught below and fails the test as well.
            ADD_FAILURE() << "compared";
        }
        catch (const std::logic_error& e)
        {
            EXPECT_EQ(std::string(e.what()),
                      "Not implemented comparison for settings CLASS_ID=" + c.id);
        }
    }
}

// --- Audio shift detection ---------------------------------------------------------------------

TEST(AudioDetectShift, SettersRejectValuesBelowTheirFloorAndKeepTheOldValue)
{
    Shift shift;
    shift.SetSampleRate(44100);
    // 10 and 1 are the lowest values accepted for window and step; the cases below try 9 and 0, so
    // both sides of each limit are covered.
    shift.SetWindow(10);
    shift.SetPatternStep(1);
    EXPECT_EQ(shift.GetSampleRate(), 44100);
    EXPECT_EQ(shift.GetWindow(), 10u);
    EXPECT_EQ(shift.GetPatternStep(), 1u);

    struct Case
    {
        std::function<void()> set;
        const char* message;
    };
    // The lambdas hold shift by reference, so all cases act on one object. A setter that stored
    // its value before throwing would show up in the checks after the loop.
    for (const Case& c :
         std::vector<Case>{
             {[&] { shift.SetSampleRate(0); }, "Invalid sample rate"},
             {[&] { shift.SetSampleRate(-44100); }, "Invalid sample rate"},
             {[&] { shift.SetWindow(9); }, "Invalid window (less than 10 sec)"},
             {[&] { shift.SetPatternStep(0); }, "Invalid pattern step (less than 1 sec)"},
         })
    {
        SCOPED_TRACE(c.message);
        EXPECT_TRUE(ThrowsWith<SettingsException>(c.set, c.message));
    }
    EXPECT_EQ(shift.GetSampleRate(), 44100);
    EXPECT_EQ(shift.GetWindow(), 10u);
    EXPECT_EQ(shift.GetPatternStep(), 1u);
}

TEST(AudioDetectShift, DeserializeAppliesKeysInOrderAndStopsAtTheFirstFailure)
{
    Shift shift;
    // The keys may stand in any order in the string; here the sample rate comes last.
    shift.Deserialize("patternStep=3:window=20:sampleRate=22050");
    EXPECT_EQ(shift.GetSampleRate(), 22050);
    EXPECT_EQ(shift.GetWindow(), 20u);
    EXPECT_EQ(shift.GetPatternStep(), 3u);

    // The sample rate is stored, then the window fails; the step is never reached.
    EXPECT_TRUE(ThrowsWith<SettingsException>(
        [&] { shift.Deserialize("sampleRate=48000:window=5:patternStep=7"); },
        "Invalid window (less than 10 sec)"));
    // There is no rollback: after a failed Deserialize the object can hold a mix of new and old
    // values, here 48000 beside the earlier 20 and 3.
    EXPECT_EQ(shift.GetSampleRate(), 48000);
    EXPECT_EQ(shift.GetWindow(), 20u);
    EXPECT_EQ(shift.GetPatternStep(), 3u);

    // Read unsigned: a negative window is a very large one.
    shift.Deserialize("window=-1");
    // The converted value lies far above the floor of 10, so the setter has no reason to refuse
    // it.
    EXPECT_EQ(shift.GetWindow(), std::numeric_limits<size_t>::max());
    // A failed number conversion comes out as the standard exception, not as a SettingsException,
    // so a caller has to handle both kinds.
    EXPECT_THROW(shift.Deserialize("sampleRate=many"), std::invalid_argument);
    // 3000000000 is above 2147483647, the largest 32-bit signed integer.
    EXPECT_THROW(shift.Deserialize("sampleRate=3000000000"), std::out_of_range);
}

TEST(AudioDetectShift, ResultIsOwnedThroughTheAnalyzerInterface)
{
    // The object is deleted through the interface pointer, which needs a virtual destructor in
    // IAnalyzerResult.
    const std::unique_ptr<IAnalyzerResult> owned(new Shift::Result(-1200, 0.87));
    // A cast to a reference throws std::bad_cast on a wrong type, so no null check is needed.
    const auto& result = dynamic_cast<const Shift::Result&>(*owned);
    EXPECT_EQ(result.GetShift(), -1200);
    EXPECT_EQ(result.GetScore(), 0.87);
}

// --- Object tracking ---------------------------------------------------------------------------

void ExpectRect(const RectRel& rect, double x, double y, double w, double h)
{
    // The comparison is exact, which works because the tests expect back the very values they
    // stored. A NaN would fail here even if it had been stored correctly.
    EXPECT_EQ(rect.leftTopX, x);
    EXPECT_EQ(rect.leftTopY, y);
    EXPECT_EQ(rect.width, w);
    EXPECT_EQ(rect.height, h);
}

TEST(TrackObject, RectMustKeepBothCornersInTheFrame)
{
    struct Case
    {
        RectRel rect;
        bool accepted;
    };
    // The far corner is position plus size, and the limits 0 and 1 are themselves allowed. {0.5,
    // 0.5, -0.2, -0.2} ends at 0.3 and passes; {0.2, 0.2, -0.3, 0} ends at -0.1 and fails. {0,
    // 1.1, 0, -0.5} ends at 0.6, inside the frame, but starts outside it, so both corners need
    // their own check. NaN compares false with any limit, so a check that only looks for values
    // below 0 or above 1 would let it through.
    const std::vector<Case> cases{
        {{0, 0, 1, 1}, true},
        {{0.5, 0.5, -0.2, -0.2}, true}, // a negative size keeps the far corner inside
        {{1, 1, 0, 0}, true},
        {{1, 1, -1, -1}, true},
        {{0.5, 0.5, 0.6, 0.1}, false}, // x + width beyond 1
        {{0.5, 0.5, 0.1, 0.6}, false},
        {{-0.1, 0, 0.5, 0.5}, false},
        {{0, 1.1, 0, -0.5}, false},
        {{0.2, 0.2, -0.3, 0}, false}, // far corner left of the frame
        {{kNaN, 0, 0.5, 0.5}, false},
        {{0, 0, kNaN, 0.5}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.rect.leftTopX << " " << c.rect.leftTopY << " "
                                          << c.rect.width << " " << c.rect.height);
        Base base;
        // A region unlike the whole frame, so that a refusal which reset the region could be told
        // from one which kept it.
        base.SetRect({0.1, 0.2, 0.3, 0.4});
        if (c.accepted)
        {
            base.SetRect(c.rect);
            ExpectRect(base.GetRect(), c.rect.leftTopX, c.rect.leftTopY, c.rect.width,
                       c.rect.height);
            // The checks below are for refused regions only.
            continue;
        }
        EXPECT_TRUE(ThrowsWith<SettingsException>([&] { base.SetRect(c.rect); },
                                                  "Rect not in range [0, 1]"));
        ExpectRect(base.GetRect(), 0.1, 0.2, 0.3, 0.4);
    }
}

TEST(TrackObject, EveryNonEmptyStringSetsTheRegionFromTheWholeFrame)
{
    Base base;
    // The far corner is at 0.75 in both directions, inside the frame. A negative begin is
    // accepted.
    base.Deserialize("leftTopX=0.25:leftTopY=0.5:width=0.5:height=0.25:begin=-7");
    EXPECT_EQ(base.GetBegin(), -7);
    ExpectRect(base.GetRect(), 0.25, 0.5, 0.5, 0.25);

    // Without region keys the region is the whole frame again; with some, the others are the
    // whole frame's.
    base.Deserialize("begin=250");
    EXPECT_EQ(base.GetBegin(), 250);
    // The region set by the first string is gone, although this string names no region key. A
    // caller cannot change begin alone through Deserialize and keep the region.
    ExpectRect(base.GetRect(), 0, 0, 1, 1);
    base.Deserialize("width=0.5");
    ExpectRect(base.GetRect(), 0, 0, 0.5, 1);
    base.Deserialize("unknown=1");
    // An unknown key raises no error, yet it makes the string non-empty, and that is enough to
    // bring the width back from 0.5 to 1.
    ExpectRect(base.GetRect(), 0, 0, 1, 1);

    // Nothing at all for the empty string.
    base.Deserialize("height=0.5");
    base.Deserialize("");
    // The height of 0.5 survives, so the empty string returns before the region is rebuilt.
    ExpectRect(base.GetRect(), 0, 0, 1, 0.5);
}

TEST(TrackObject, BaseFailuresKeepWhatWasStoredBefore)
{
    Base base;
    // Gives begin and region values that differ from the defaults, so that the checks below can
    // tell a kept value from a reset one.
    base.Deserialize("begin=10:width=0.5");
    // The begin time is stored before the region is checked.
    EXPECT_TRUE(ThrowsWith<SettingsException>([&] { base.Deserialize("begin=20:leftTopX=0.6"); },
                                              "Rect not in range [0, 1]"));
    // The missing width counts as 1, so the region would end at 0.6 + 1 = 1.6 and is refused. The
    // new begin stays beside the old region.
    EXPECT_EQ(base.GetBegin(), 20);
    ExpectRect(base.GetRect(), 0, 0, 0.5, 1);

    // Read as a 32-bit integer: a larger begin changes nothing, the region included.
    EXPECT_THROW(base.Deserialize("begin=3000000000"), std::out_of_range);
    EXPECT_EQ(base.GetBegin(), 20);
    // The string was not empty, yet the region is not reset: the conversion of begin fails before
    // the region is touched.
    ExpectRect(base.GetRect(), 0, 0, 0.5, 1);
    EXPECT_THROW(base.Deserialize("width=wide"), std::invalid_argument);
    // The region is stored as a whole after its parts are read, so a part that cannot be read
    // leaves the old one in place.
    ExpectRect(base.GetRect(), 0, 0, 0.5, 1);
}

TEST(TrackObject, WrittenBackWithTheRegionWholeAndTheSubclassKeysFirst)
{
    OpenCV tracker;
    // The order here differs from the written one, which shows that the writer uses its own fixed
    // order and does not remember the input's.
    tracker.Deserialize("width=0.5:algorithm=2:begin=-3");
    // The region's keys are one group: one differing part writes all four, since a reader
    // starts every region from the whole frame.
    EXPECT_EQ(WriteOptions(tracker),
              "algorithm=2:begin=-3:leftTopX=0:leftTopY=0:width=0.5:height=1");
    // An empty string means that the round trip succeeded; otherwise the text says what failed.
    EXPECT_EQ(Korvel::Test::RoundTripFailure(tracker), "");

    Onnx onnx;
    onnx.Deserialize("head_nnm_file='my head.onnx':confidence_threshold=0.25");
    // The quotes are removed on reading and are not needed again for a space. Begin and region
    // still have their defaults and are left out.
    EXPECT_EQ(WriteOptions(onnx), "head_nnm_file=my head.onnx:confidence_threshold=0.25");
    EXPECT_EQ(Korvel::Test::RoundTripFailure(onnx), "");

    std::vector<std::string> keys;
    for (const KeyDescription& key : DescribeOptions(OpenCV::CLASS_ID))
    {
        keys.push_back(key.key);
        if (key.key == "algorithm")
        {
            // The same five numbers that Deserialize accepts; the test of the algorithm check
            // below relies on 4 being the last one.
            EXPECT_EQ(key.values, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
        }
        if (key.key == "leftTopX" || key.key == "height")
        {
            // The shared group number marks the keys that are written together, as in the string
            // expected above.
            EXPECT_EQ(key.group, 1);
            EXPECT_TRUE(key.ranges.empty()); // one rule over the region, not a range per key
        }
    }
    // The description lists the keys in the order in which the writer puts them, the subclass key
    // before those of the base.
    EXPECT_EQ(keys, (std::vector<std::string>{"algorithm", "begin", "leftTopX", "leftTopY", "width",
                                              "height"}));
}

TEST(TrackObjectOpenCV, AlgorithmIsCheckedBeforeTheBaseKeys)
{
    OpenCV tracker;
    // 4 is the highest algorithm accepted, and it differs from the values tried below, so a kept
    // value can be recognised.
    tracker.Deserialize("algorithm=4:begin=5");
    EXPECT_EQ(tracker.GetAlgorithm(), OpenCV::MinimumOutputSumOfSquaredError);
    EXPECT_EQ(tracker.GetBegin(), 5);

    // The nearest values outside 0 to 4. Each string also carries valid base keys, which would
    // leave a trace if they were applied.
    for (const char* bad : {"algorithm=5:begin=9:width=0.5", "algorithm=-1:begin=9:width=0.5"})
    {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(ThrowsWith<SettingsException>([&] { tracker.Deserialize(bad); },
                                                  "Invalid algorithm value"));
        EXPECT_EQ(tracker.GetAlgorithm(), OpenCV::MinimumOutputSumOfSquaredError);
        EXPECT_EQ(tracker.GetBegin(), 5); // the base keys are not applied
        // width=0.5 was not applied: the region is still the whole frame that the first string
        // set.
        ExpectRect(tracker.GetRect(), 0, 0, 1, 1);
    }

    // A good algorithm stays when the region fails.
    EXPECT_THROW(tracker.Deserialize("algorithm=2:leftTopY=2"), SettingsException);
    // The algorithm is stored before the base keys are read, so it is not undone when leftTopY=2
    // is refused.
    EXPECT_EQ(tracker.GetAlgorithm(), OpenCV::KernelizedCorrelationFilters);

    // The setter stores any value.
    tracker.SetAlgorithm(static_cast<OpenCV::Algorithm>(9));
    EXPECT_EQ(tracker.GetAlgorithm(), 9);
}

TEST(TrackObjectOpenCV, OperatorsCompareBeginRegionAndAlgorithmExactly)
{
    OpenCV a;
    OpenCV b;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    const std::vector<std::function<void(OpenCV&)>> changes{
        [](OpenCV& t) { t.SetBegin(1); },
        [](OpenCV& t) {
            // The closest double below 1, so a comparison with even a small tolerance would miss
            // this change.
            t.SetRect({0, 0, 1, 0.9999999999999999});
        },
        [](OpenCV& t) {
            t.SetRect({1e-300, 0, 0.5, 1});
        },
        [](OpenCV& t) { t.SetAlgorithm(OpenCV::MedianFlow); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        SCOPED_TRACE(i);
        // A new object for each change, so that one difference alone has to make the objects
        // unequal.
        OpenCV changed;
        changes[i](changed);
        // Both operators are checked, since either could overlook a part that the other compares.
        EXPECT_FALSE(changed == a);
        EXPECT_TRUE(changed != a);
        const std::unique_ptr<Settings> copy(changed.Clone());
        // Fails if Clone() returns another type, through the cast, or if it loses the changed
        // value, through the comparison.
        EXPECT_TRUE(dynamic_cast<const OpenCV&>(*copy) == changed);
    }
}

TEST(TrackObjectOnnx, ModelFormsExcludeEachOtherThroughGuardedSetters)
{
    // Runs the same steps for both models; the table holds their member functions and the messages
    // expected from them.
    struct Model
    {
        const char* name;
        std::function<void(Onnx&, const std::string&)> setPath;
        std::function<void(Onnx&, const std::string&)> setData;
        // Returns a reference into the Onnx object, so each use below sees its current state and
        // must not outlive it.
        std::function<const NeuralNetworkModelInfo&(const Onnx&)> get;
        // The message expected when a path is set while data is present; byPath is for the
        // opposite case.
        const char* byData;
        const char* byPath;
    };
    const std::vector<Model> models{
        {"backbone", &Onnx::SetBackboneModelPath, &Onnx::SetBackboneModelBinaryData,
         &Onnx::GetBackboneModelInfo, "Backbone model already settled by binary data!",
         "Backbone model already settled by file path!"},
        {"head", &Onnx::SetHeadModelPath, &Onnx::SetHeadModelBinaryData, &Onnx::GetHeadModelInfo,
         "Head model already settled by binary data!", "Head model already settled by file path!"},
    };
    for (const Model& m : models)
    {
        SCOPED_TRACE(m.name);
        Onnx onnx;
        m.setPath(onnx, "a.onnx");
        m.setPath(onnx, "b.onnx"); // a path over a path replaces it
        EXPECT_EQ(m.get(onnx).path, "b.onnx");
        EXPECT_TRUE(ThrowsWith<AnalyzerException>([&] { m.setData(onnx, "bytes"); }, m.byPath));
        // Empty data is refused too: the guard looks at whether a path is present, not at the new
        // value.
        EXPECT_TRUE(ThrowsWith<AnalyzerException>([&] { m.setData(onnx, ""); }, m.byPath));
        EXPECT_EQ(m.get(onnx).binaryData, "");
        // An empty path releases the reference for data, and the other way round.
        m.setPath(onnx, "");
        // The length is needed because the text starts with a zero byte; without it the string
        // would be empty. The next line checks that the data is not cut at that byte.
        m.setData(onnx, std::string("\0\1\2", 3));
        EXPECT_EQ(m.get(onnx).binaryData, std::string("\0\1\2", 3));
        EXPECT_TRUE(ThrowsWith<AnalyzerException>([&] { m.setPath(onnx, "c.onnx"); }, m.byData));
        EXPECT_EQ(m.get(onnx).path, "");
        // The data must be cleared first, or the next call would throw as it did above.
        m.setData(onnx, "");
        m.setPath(onnx, "c.onnx");
        EXPECT_EQ(m.get(onnx).path, "c.onnx");
    }
}

TEST(TrackObjectOnnx, DeserializeSetsModelPathsThenThresholdThenTheBase)
{
    Onnx onnx;
    // The order in the string does not decide the order of application. The ':' after the drive
    // letter is inside quotes and so does not end the pair; both kinds of quotes are accepted.
    onnx.Deserialize("head_nnm_type=2:backbone_nnm_file='C:\\models\\bb.onnx':backbone_nnm_type=1:"
                     "confidence_threshold=0.75:head_nnm_file=\"head.onnx\":begin=3:height=0.5");
    EXPECT_EQ(onnx.GetBackboneModelInfo().path, "C:\\models\\bb.onnx");
    EXPECT_EQ(onnx.GetBackboneModelInfo().binaryData, "");
    EXPECT_EQ(onnx.GetBackboneModelInfo().executorType, NeuralNetworkModelInfo::GPU);
    EXPECT_EQ(onnx.GetHeadModelInfo().path, "head.onnx");
    EXPECT_EQ(onnx.GetHeadModelInfo().executorType, NeuralNetworkModelInfo::AUTO);
    // 0.75 is exact in a float, so the comparison needs no tolerance.
    EXPECT_EQ(onnx.GetConfidenceThreshold(), 0.75f);
    EXPECT_EQ(onnx.GetBegin(), 3);
    ExpectRect(onnx.GetRect(), 0, 0, 1, 0.5);

    // The file key clears the data through the guarded setter: a second path throws, after the
    // keys before it. Types are stored unchecked.
    EXPECT_TRUE(ThrowsWith<AnalyzerException>(
        [&] { onnx.Deserialize("backbone_nnm_type=7:head_nnm_file=other.onnx:begin=9"); },
        "Head model already settled by file path!"));
    // Stored before the head path failed, and without a range check, so code that reads the type
    // cannot count on a known enumerator.
    EXPECT_EQ(onnx.GetBackboneModelInfo().executorType, 7);
    EXPECT_EQ(onnx.GetHeadModelInfo().path, "head.onnx");
    // The base keys come last, so begin=9 was not reached. To read another head file into this
    // object, its path has to be cleared first with an empty one.
    EXPECT_EQ(onnx.GetBegin(), 3);

    // A model given by data is replaced by a file from the option string.
    Onnx byData;
    byData.SetBackboneModelBinaryData("bytes");
    byData.Deserialize("backbone_nnm_file=bb.onnx");
    EXPECT_EQ(byData.GetBackboneModelInfo().path, "bb.onnx");
    // The data is cleared before the path is set; in the opposite order the guard would refuse the
    // path.
    EXPECT_EQ(byData.GetBackboneModelInfo().binaryData, "");
}

TEST(TrackObjectOnnx, OperatorsIgnoreTheThresholdAndCompareModelsWhole)
{
    Onnx a;
    Onnx b;
    a.SetConfidenceThreshold(0.2f);
    b.SetConfidenceThreshold(0.9f);
    // Equal does not mean identical here: code that uses these operators to detect changes will
    // miss a new threshold.
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    // The type changes count as differences only because the default type is neither GPU nor AUTO.
    // The region in the second change ends at 0.5 + 0.5 = 1, just inside the frame.
    const std::vector<std::function<void(Onnx&)>> changes{
        [](Onnx& t) { t.SetBegin(-1); },
        [](Onnx& t) {
            t.SetRect({0, 0.5, 1, 0.5});
        },
        [](Onnx& t) { t.SetBackboneModelPath("m"); },
        [](Onnx& t) { t.SetBackboneModelBinaryData("m"); },
        [](Onnx& t) { t.SetBackboneModelType(NeuralNetworkModelInfo::GPU); },
        [](Onnx& t) { t.SetHeadModelPath("m"); },
        [](Onnx& t) { t.SetHeadModelBinaryData("m"); },
        [](Onnx& t) { t.SetHeadModelType(NeuralNetworkModelInfo::AUTO); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        SCOPED_TRACE(i);
        Onnx changed;
        changes[i](changed);
        EXPECT_TRUE(changed != a);
        const std::unique_ptr<Settings> copy(changed.Clone());
        // As the operators skip the threshold, this does not show whether Clone() copies it.
        EXPECT_TRUE(dynamic_cast<const Onnx&>(*copy) == changed);
    }
}

TEST(TrackObject, ResultsCompareEntriesInOrderAndExactly)
{
    Base::Result a;
    Base::Result b;
    EXPECT_TRUE(a == b);
    a.AddTrackingInfo(0, 40, {0.1, 0.1, 0.2, 0.2});
    a.AddTrackingInfo(40, 80, {0.2, 0.1, 0.2, 0.2});
    // ASSERT ends the test before an index of 1 could go past the end.
    ASSERT_EQ(a.GetResult().size(), 2u);
    EXPECT_EQ(a.GetResult()[1].first, 40);
    EXPECT_EQ(a.GetResult()[1].second, 80);
    EXPECT_EQ(a.GetResult()[1].rect.leftTopX, 0.2);
    // The two results differ in length here, two entries against none.
    EXPECT_FALSE(a == b);

    b.AddTrackingInfo(40, 80, {0.2, 0.1, 0.2, 0.2});
    b.AddTrackingInfo(0, 40, {0.1, 0.1, 0.2, 0.2});
    EXPECT_FALSE(a == b); // same entries, another order

    Base::Result c;
    c.AddTrackingInfo(0, 40, {0.1, 0.1, 0.2, 0.2});
    c.AddTrackingInfo(40, 80, {0.2, 0.1, 0.2, 0.2});
    EXPECT_TRUE(a == c);
    Base::Result d;
    d.AddTrackingInfo(0, 40, {0.1, 0.1, 0.2, 0.2});
    // Differs from a in one number only, 81 instead of 80, in the last entry.
    d.AddTrackingInfo(40, 81, {0.2, 0.1, 0.2, 0.2});
    EXPECT_FALSE(a == d);

    Base::Result withNaN;
    withNaN.AddTrackingInfo(0, 0, {kNaN, 0, 0, 0});
    // Comparing an object with itself still looks at the values, and NaN is not equal to itself. A
    // shortcut for the same address would break this.
    EXPECT_FALSE(withNaN == withNaN);

    // A copy made from a must equal it and stay usable through the interface pointer that owns it.
    const std::unique_ptr<IAnalyzerResult> owned(new Base::Result(a));
    EXPECT_TRUE(dynamic_cast<const Base::Result&>(*owned) == a);
}

} // namespace
