#include "Cli.h"
#include "TestSupport.h"

#include <Conf/CodecIds.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsFilterAudioVolume.h>
#include <Proc/Settings/SettingsFilterBitStream.h>
#include <Proc/Settings/SettingsFilterBlurTransparentBorder.h>
#include <Proc/Settings/SettingsFilterDurationTrimmer.h>
#include <Proc/Settings/SettingsFilterIntroLoopOutro.h>
#include <Proc/Settings/SettingsFilterLoop.h>
#include <Proc/Settings/StreamNodeIdentifiers.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <typeinfo>

namespace
{

using namespace Korvel::Proc;
using Korvel::avTime;
using Korvel::Test::ThrowsWith;

// ---- Audio volume --------------------------------------------------------------------------

TEST(FilterAudioVolume, SetVolumeDbGivesALinearFactor)
{
    struct Case
    {
        double db;
        double volume;
        double tolerance;
    };
    // The factor is 10^(dB / 20): -6 dB gives 10^-0.3, about 0.501187, and 20 dB gives 10. The
    // tolerances are wider where the expected number is itself written with six decimals.
    const Case cases[] = {
        {0.0, 1.0, 0.0}, // exactly
        {-6.0, 0.501187, 1e-6}, {20.0, 10.0, 1e-12}, {-20.0, 0.1, 1e-15}, {6.0, 1.995262, 1e-6},
    };
    for (const Case& c : cases)
    {
        SettingsFilterAudioVolume s;
        s.SetVolumeDb(c.db);
        EXPECT_NEAR(s.GetVolume(), c.volume, c.tolerance) << c.db;
    }
    SettingsFilterAudioVolume s;
    s.SetVolumeDb(0.0);
    EXPECT_EQ(s.GetVolume(), 1.0);
}

TEST(FilterAudioVolume, ComparesFlagsAndVolumesWithinTolerance)
{
    struct Case
    {
        double volumeA;
        bool flagA;
        double volumeB;
        bool flagB;
        bool equal;
    };
    const Case cases[] = {
        {1.0, false, 1.0, false, true},
        {1.0, false, 1.0000005, false, true},
        {1.0, false, 1.000002, false, false},
        {1.0, false, 0.999998, false, false},
        {1.0, true, 1.0, false, false},
        {0.5, true, 0.5000001, true, true},
        // Silence (-inf dB) against -120 dB: a difference of exactly the tolerance is too much.
        {0.0, false, 1e-6, false, false},
    };
    for (const Case& c : cases)
    {
        SettingsFilterAudioVolume a;
        SettingsFilterAudioVolume b;
        a.SetVolumeDb(20.0 * std::log10(c.volumeA));
        b.SetVolumeDb(20.0 * std::log10(c.volumeB));
        a.SetFlag(c.flagA);
        b.SetFlag(c.flagB);
        EXPECT_EQ(a.IsEqualTo(b), c.equal) << c.volumeA << " vs " << c.volumeB;
        EXPECT_EQ(b.IsEqualTo(a), c.equal) << c.volumeB << " vs " << c.volumeA;
    }
}

// ---- Bitstream -----------------------------------------------------------------------------

TEST(FilterBitStream, ConstructorChoosesTheFormatFromCodecAndFlag)
{
    using Korvel::Conf::IFormatCodecAudio;
    using Korvel::Conf::IFormatCodecVideo;
    struct Case
    {
        std::string codec;
        bool flag;
        int format;
    };
    // The flag works in opposite directions for the two kinds of codec: for the video ones it
    // raises the format from 0 to 1, for the audio ones it lowers it from 3 to 2. Any other string
    // gives 4 and the flag has no effect.
    const Case cases[] = {
        {IFormatCodecVideo::CODEC_ID_H264, false, 0},
        {IFormatCodecVideo::CODEC_ID_H264, true, 1},
        {IFormatCodecVideo::CODEC_ID_H265, false, 0},
        {IFormatCodecVideo::CODEC_ID_H265, true, 1},
        {IFormatCodecAudio::CODEC_ID_AAC, false, 3},
        {IFormatCodecAudio::CODEC_ID_AAC, true, 2},
        {IFormatCodecAudio::CODEC_ID_AAC_LATM, false, 3},
        {IFormatCodecAudio::CODEC_ID_AAC_LATM, true, 2},
        {"", false, 4},
        {"", true, 4},
        {"vp9", true, 4},
        // Exact comparison: no case folding, no trimming, no prefix match.
        {"H264", true, 4},
        {IFormatCodecVideo::CODEC_ID_H264 + " ", true, 4},
        {IFormatCodecAudio::CODEC_ID_AAC.substr(0, 2), false, 4},
    };
    for (const Case& c : cases)
    {
        const SettingsFilterBitStream s(c.codec, c.flag);
        EXPECT_EQ(s.GetStreamFormatNeeded(), c.format) << "'" << c.codec << "' " << c.flag;
    }
}

TEST(FilterBitStream, CodecIdentifiersAreDistinct)
{
    using Korvel::Conf::IFormatCodecAudio;
    using Korvel::Conf::IFormatCodecVideo;
    // A set drops duplicates, so a size of 4 proves the identifiers differ. If two were the same,
    // the constructor could not tell those codecs apart, and an empty one would match a codec that
    // was never given.
    const std::set<std::string> ids{
        IFormatCodecVideo::CODEC_ID_H264, IFormatCodecVideo::CODEC_ID_H265,
        IFormatCodecAudio::CODEC_ID_AAC, IFormatCodecAudio::CODEC_ID_AAC_LATM};
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids.count(""), 0u);
}

TEST(FilterBitStream, DefaultSetterAndComparison)
{
    SettingsFilterBitStream s;
    EXPECT_EQ(s.GetStreamFormatNeeded(), SettingsFilterBitStream::OtherCodec);
    // The class can also be built straight from an enumerator, without a codec string.
    EXPECT_EQ(SettingsFilterBitStream(SettingsFilterBitStream::AudioForm0).GetStreamFormatNeeded(),
              2);
    s.SetStreamFormatNeeded(SettingsFilterBitStream::VideoForm1);
    EXPECT_EQ(s.GetStreamFormatNeeded(), 1);
    EXPECT_TRUE(s.IsEqualTo(SettingsFilterBitStream(SettingsFilterBitStream::VideoForm1)));
    EXPECT_FALSE(s.IsEqualTo(SettingsFilterBitStream()));
}

// ---- Transparent border blur ---------------------------------------------------------------

TEST(FilterBlurTransparentBorder, MatrixSizeIsKeptOdd)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case
    {
        int32_t size;
        int32_t stored;
    };
    // A size whose remainder by 2 is 1 is kept and any other is raised by one: 4 becomes 5, and
    // kMax - 1 becomes kMax. In C++ -3 % 2 is -1 and not 1, so -3 moves to -2.
    const Case cases[] = {
        {4, 5},
        {5, 5},
        {0, 1},
        {1, 1},
        {2, 3},
        {kMax, kMax},
        {kMax - 1, kMax}, // no overflow at the top
        // Signed remainder: negative sizes are never "odd", so they all move up by one.
        {-1, 0},
        {-2, -1},
        {-3, -2},
        {kMin, kMin + 1},
    };
    for (const Case& c : cases)
    {
        // The setter and the constructor must apply the same rule, so each row is tried through
        // both.
        SettingsFilterBlurTransparentBorder bySetter;
        bySetter.SetMatrixSize(c.size);
        EXPECT_EQ(bySetter.GetMatrixSize(), c.stored) << c.size;
        EXPECT_EQ(SettingsFilterBlurTransparentBorder(c.size).GetMatrixSize(), c.stored) << c.size;
    }
    EXPECT_EQ(SettingsFilterBlurTransparentBorder().GetMatrixSize(), 1);
}

TEST(FilterBlurTransparentBorder, ComparesMatrixSizes)
{
    // The comparison sees the stored sizes: 4 has already become 5, so the two are equal.
    EXPECT_TRUE(
        SettingsFilterBlurTransparentBorder(4).IsEqualTo(SettingsFilterBlurTransparentBorder(5)));
    EXPECT_FALSE(
        SettingsFilterBlurTransparentBorder(3).IsEqualTo(SettingsFilterBlurTransparentBorder(5)));
}

// ---- Duration trimmer ----------------------------------------------------------------------

constexpr avTime kOpenEnd = 2592000000000;

TEST(FilterDurationTrimmer, SetDurationIgnoresDurationsOutOfRange)
{
    struct Case
    {
        avTime duration;
        avTime stored;
    };
    // The valid range is 1 to kOpenEnd with both ends included. Values outside it are ignored
    // silently, without an exception and without being moved to the nearest limit.
    const Case cases[] = {
        {1, 1},
        {40000000, 40000000},
        {kOpenEnd, kOpenEnd},
        {kOpenEnd - 1, kOpenEnd - 1},
        {0, 777},
        {-5, 777},
        {kOpenEnd + 1, 777},
        {INT64_MIN, 777},
        {INT64_MAX, 777},
    };
    for (const Case& c : cases)
    {
        SettingsFilterDurationTrimmer s;
        // A valid duration that must survive the next call if that one is ignored.
        s.SetDuration(777);
        s.SetDuration(c.duration);
        EXPECT_EQ(s.GetDuration(), c.stored) << c.duration;
        // The constructor stores what SetDuration would, else the open end.
        const SettingsFilterDurationTrimmer built(c.duration, true);
        // 777 in the table marks a rejected duration. A new object has no earlier value to keep,
        // so the constructor falls back to the open end. A row that used 777 as a valid duration
        // would be misread here.
        EXPECT_EQ(built.GetDuration(), c.stored == 777 ? kOpenEnd : c.stored) << c.duration;
        EXPECT_TRUE(built.GetFlag());
    }
}

TEST(FilterDurationTrimmer, DefaultsAndComparison)
{
    const SettingsFilterDurationTrimmer byDefault;
    EXPECT_EQ(byDefault.GetDuration(), kOpenEnd);
    // Ties the number used in this test to the constant of the cut controller; both must change
    // together.
    EXPECT_EQ(byDefault.GetDuration(), SettingsFilterCutController::OPEN_END);
    EXPECT_FALSE(byDefault.GetFlag());

    // A duration of 0 is out of range, so this object ends up with the open end, just like the
    // default one.
    EXPECT_TRUE(SettingsFilterDurationTrimmer(0, false).IsEqualTo(byDefault));
    EXPECT_TRUE(
        SettingsFilterDurationTrimmer(10, true).IsEqualTo(SettingsFilterDurationTrimmer(10, true)));
    EXPECT_FALSE(SettingsFilterDurationTrimmer(10, true).IsEqualTo(
        SettingsFilterDurationTrimmer(10, false)));
    EXPECT_FALSE(
        SettingsFilterDurationTrimmer(10, true).IsEqualTo(SettingsFilterDurationTrimmer(11, true)));
}

// ---- Shared contract of the polymorphic stream filters --------------------------------------

// Fresh objects with a non-default value each, built by identifier like the host does.
std::unique_ptr<Settings> Configured(const std::string& id)
{
    // If Create returns null, each cast below gives null as well and the null is passed on to the
    // caller. A class without a branch here comes back with its defaults, and the clone test then
    // fails because the object equals a fresh one.
    std::unique_ptr<Settings> s = Registry::Create(id);
    if (auto* volume = dynamic_cast<SettingsFilterAudioVolume*>(s.get()))
    {
        volume->SetVolumeDb(-6.0);
        volume->SetFlag(true);
    }
    else if (auto* bits = dynamic_cast<SettingsFilterBitStream*>(s.get()))
        bits->SetStreamFormatNeeded(SettingsFilterBitStream::AudioForm1);
    else if (auto* blur = dynamic_cast<SettingsFilterBlurTransparentBorder*>(s.get()))
        blur->SetMatrixSize(7);
    else if (auto* trimmer = dynamic_cast<SettingsFilterDurationTrimmer*>(s.get()))
    {
        trimmer->SetDuration(5000);
        trimmer->SetFlag(true);
    }
    return s;
}

// Adding an identifier here also needs a branch in Configured that sets a non-default value.
const char* const kPolymorphicIds[] = {"$$AUDIO_VOLUME$$", "FilterBitStream",
                                       "SettingsFilterBlurTransparentBorder",
                                       "$$FILTER_DURATION_TRIMMER$$"};

// Cloning a default object would prove little, as a clone that copied nothing would still compare
// equal. The source is therefore configured first.
TEST(StreamFilters, CloneCopiesEveryMemberAndComparesEqual)
{
    for (const std::string id : kPolymorphicIds)
    {
        const std::unique_ptr<Settings> source = Configured(id);
        ASSERT_NE(source, nullptr) << id;
        EXPECT_EQ(source->GetClassId(), id);
        const std::unique_ptr<Settings> clone(source->Clone());
        EXPECT_EQ(clone->GetClassId(), id);
        // Compares the exact dynamic types, so a Clone that returns a base class object is caught
        // even if its identifier is right.
        EXPECT_EQ(typeid(*clone), typeid(*source));
        EXPECT_TRUE(clone->IsEqualTo(*source)) << id;
        // Guards the test itself: if the configured object equalled a fresh one, the comparison of
        // the clone above would mean nothing.
        EXPECT_FALSE(Registry::Create(id)->IsEqualTo(*source)) << id; // the value did change
        EXPECT_FALSE(source->IsEmpty()) << id;
    }
}

TEST(StreamFilters, ComparingAcrossClassesThrowsBadCast)
{
    // The loop variables are std::string so that a != b compares the text and not two pointers.
    // Four identifiers give twelve ordered pairs, so each class is tried on both sides.
    for (const std::string a : kPolymorphicIds)
    {
        for (const std::string b : kPolymorphicIds)
        {
            if (a != b)
            {
                EXPECT_THROW(Registry::Create(a)->IsEqualTo(*Registry::Create(b)), std::bad_cast)
                    << a << " vs " << b;
            }
        }
    }
}

// Unlike the transition settings, which accept an empty option string, these filters throw even
// for that one.
TEST(StreamFilters, HaveNoOptionStringForm)
{
    for (const std::string id : kPolymorphicIds)
    {
        const std::unique_ptr<Settings> s = Configured(id);
        for (const std::string options : {"", "volume=2"})
            EXPECT_TRUE(ThrowsWith<SettingsException>(
                [&] { s->Deserialize(options); },
                "Not implemented fill from string for settings CLASS_ID=" + id));
        // Compared with a second object configured in the same way, to show that the refused call
        // left the values alone.
        EXPECT_TRUE(s->IsEqualTo(*Configured(id))) << id; // unchanged
    }
}

// ---- Loops ---------------------------------------------------------------------------------

TEST(FilterLoop, StoresAnyDurationAndComparesIt)
{
    // Nothing is checked or limited, so negative and extreme durations are kept as given.
    // INT64_MAX must not be added to this list, because d + 1 below would overflow.
    for (const avTime d : {avTime(-5), avTime(0), avTime(2592000000000), avTime(INT64_MIN)})
    {
        SettingsFilterLoop a;
        a.SetDuration(d);
        EXPECT_EQ(a.GetDuration(), d);
        SettingsFilterLoop b;
        b.SetDuration(d);
        EXPECT_TRUE(a == b);
        b.SetDuration(d + 1);
        EXPECT_FALSE(a == b);
    }
}

TEST(FilterIntroLoopOutro, ComparesAllFourMembers)
{
    // Four different values, so a getter that returns the wrong member is noticed.
    SettingsFilterIntroLoopOutro base;
    base.SetDuration(100);
    base.SetIntro(10);
    base.SetOutro(20);
    base.SetLoopMinCount(3);
    EXPECT_EQ(base.GetDuration(), 100);
    EXPECT_EQ(base.GetIntro(), 10);
    EXPECT_EQ(base.GetOutro(), 20);
    EXPECT_EQ(base.GetLoopMinCount(), 3u);

    using Change = void (*)(SettingsFilterIntroLoopOutro&);
    // One change per member, so a member left out of the comparison fails exactly one round. The
    // lambdas capture nothing, which lets them convert to plain function pointers.
    const Change changes[] = {
        [](SettingsFilterIntroLoopOutro& s) { s.SetDuration(101); },
        [](SettingsFilterIntroLoopOutro& s) { s.SetIntro(-10); },
        [](SettingsFilterIntroLoopOutro& s) { s.SetOutro(21); },
        [](SettingsFilterIntroLoopOutro& s) { s.SetLoopMinCount(UINT32_MAX); },
    };
    EXPECT_TRUE(base == SettingsFilterIntroLoopOutro(base));
    for (const Change change : changes)
    {
        // Starts again from base each time; otherwise the changes would add up and a later one
        // could hide behind an earlier one.
        SettingsFilterIntroLoopOutro other = base;
        change(other);
        EXPECT_FALSE(base == other);
        // Both operators are checked so that they cannot drift apart.
        EXPECT_TRUE(base != other);
    }
}

// ---- Identifiers ---------------------------------------------------------------------------

TEST(StreamNodeIdentifiers, AreRegisteredAsIdentifierOnly)
{
    // Pins the exact identifier text next to the class constant. Some identifiers match the class
    // name and others do not, so neither can be derived from the other.
    struct Case
    {
        const std::string& id;
        const char* expected;
        const char* className;
    };
    const Case cases[] = {
        {SettingsFilterAudioFormatter::CLASS_ID, "FilterAudioFormatter",
         "SettingsFilterAudioFormatter"},
        {SettingsFilterVolumeDetect::CLASS_ID, "$$VOLUME_DETECT$$", "SettingsFilterVolumeDetect"},
        {SettingsFilterReverse::CLASS_ID, "$$FILTER_REVERSE$$", "SettingsFilterReverse"},
        {SettingsFilterResample::CLASS_ID, "$$AUDIO_RESAMPLE$$", "SettingsFilterResample"},
        {SettingsFilterRepeat::CLASS_ID, "FilterRepeat", "SettingsFilterRepeat"},
        {SettingsFilterRepeatController::CLASS_ID, "$$FILTER_REPEAT_CONTROLLER$$",
         "SettingsFilterRepeatController"},
        {SettingsFilterVideoMixer::CLASS_ID, "$$VIDEO_MIXER$$", "SettingsFilterVideoMixer"},
        {SettingsFrameDownloader::CLASS_ID, "$$FRAME_DOWNLOADER$$", "SettingsFrameDownloader"},
        {SettingsFrameUploader::CLASS_ID, "$$FRAME_UPLOADER$$", "SettingsFrameUploader"},
        {SettingsStreamOneFrame::CLASS_ID, "StreamOneFrame", "SettingsStreamOneFrame"},
        {SettingsLosslessDetect::CLASS_ID, "SettingsLosslessDetect", "SettingsLosslessDetect"},
        {SettingsMultiEffect::CLASS_ID, "MultiEffect", "SettingsMultiEffect"},
        {SettingsTwoPassEncoding::CLASS_ID, "TWO_PASS_ENCODING", "SettingsTwoPassEncoding"},
        {SettingsStreamMetadataUpdater::CLASS_ID, "SettingsStreamMetadataUpdater",
         "SettingsStreamMetadataUpdater"},
        {SettingsMaskTransition::CLASS_ID, "SettingsMaskTransition", "SettingsMaskTransition"},
        {SettingsEffectMidEqualizer::CLASS_ID, "SettingsEffectMidEqualizer",
         "SettingsEffectMidEqualizer"},
        // Not polymorphic here either: only the identifier, setters and comparison.
        {SettingsFilterLoop::CLASS_ID, "FilterLoop", "SettingsFilterLoop"},
        {SettingsFilterIntroLoopOutro::CLASS_ID, "FilterIntroLoopOutro",
         "SettingsFilterIntroLoopOutro"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.id, c.expected);
        // Looked up by the literal text, so the Registry is checked apart from the constant.
        const Registry::Entry* entry = Registry::Find(c.expected);
        ASSERT_NE(entry, nullptr) << c.expected;
        EXPECT_STREQ(entry->className, c.className);
        EXPECT_TRUE(entry->IdentifierOnly()) << c.expected;
        // There is no factory behind these entries: Find succeeds but Create gives null. Code that
        // creates settings by identifier has to check for that.
        EXPECT_EQ(Registry::Create(c.expected), nullptr) << c.expected;
    }
}

TEST(StreamNodeIdentifiers, CommandLineListsThemAsIdentifierOnly)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // RunCli takes its streams as arguments, so the output can be read from a string. The test
    // stops here on a non-zero result, since the listing would tell nothing after that.
    ASSERT_EQ(Korvel::Tools::RunCli({"list"}, in, out, err), 0);
    const std::string listing = out.str();
    // Fields are separated by tabs, and a third one appears only for identifier-only entries. In
    // the last two lines the newline directly after the class name proves that the field is
    // absent. The order of the lines is not checked.
    for (const char* line : {"$$VIDEO_MIXER$$\tSettingsFilterVideoMixer\tidentifier-only\n",
                             "FilterLoop\tSettingsFilterLoop\tidentifier-only\n",
                             "$$AUDIO_VOLUME$$\tSettingsFilterAudioVolume\n",
                             "FilterBitStream\tSettingsFilterBitStream\n"})
        EXPECT_NE(listing.find(line), std::string::npos) << line;
}

} // namespace
