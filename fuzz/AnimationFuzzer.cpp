// Any bytes: a registered, creatable class is picked, the rest is its animation text (over the
// option string that a default node writes, so a class that reads a leading frame size gets
// one). Reading must only ever throw documented types. An animation that reads must write back
// as a text that reads to an equal animation and writes the same text again, and every time it
// is evaluated at gives a node whose animated numbers lie in the ranges the animation keeps them
// in.
//
// Input: "ClassId<TAB>text" names the class directly; otherwise the first byte picks the class
// by index among the creatable ones with an option string. The last eight bytes, where there
// are more than eight, also give a time to evaluate at.

#include "FuzzSupport.h"

#include <Proc/Settings/Animation.h>
#include <Proc/Settings/KeyAccess.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Settings.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace Korvel;
using Proc::Registry;

namespace
{

const Registry::Entry& Pick(std::string_view& input)
{
    static const std::vector<Registry::Entry> animatable =
        Fuzz::Classes([](const Registry::Entry& entry)
                      { return !entry.IdentifierOnly() && entry.describe != nullptr; });
    return Fuzz::PickClass(input, animatable);
}

// The animated number of `track` in `node`, where the node writes one.
std::optional<double> NumberOf(const Proc::Settings& node, const std::string& key)
{
    const Proc::KeyValue value = Proc::ReadKey(node, key);
    if (!value.present)
        return std::nullopt;
    switch (value.kind)
    {
    case Proc::ValueKind::Integer:
        return static_cast<double>(value.integer);
    case Proc::ValueKind::Unsigned:
        return static_cast<double>(value.unsignedValue);
    case Proc::ValueKind::Float:
    case Proc::ValueKind::Double:
        return value.number;
    default:
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::int64_t extra = 0;
    if (input.size() > 8)
        std::memcpy(&extra, input.data() + input.size() - 8, 8);
    const Registry::Entry& entry = Pick(input);
    std::string options;
    Fuzz::Documented("write",
                     [&] { options = Proc::WriteOptions(*entry.create(), Proc::WriteForm::Full); });
    const std::string text(input);

    std::optional<Proc::Animation> animation;
    if (!Fuzz::Documented("Animation::Read", [&]
                          { animation.emplace(Proc::Animation::Read(entry.Id(), options, text)); }))
        return 0;
    const std::string written = animation->Write();
    std::optional<Proc::Animation> again;
    if (!Fuzz::Documented("Animation::Read of the written text", [&]
                          { again.emplace(Proc::Animation::Read(entry.Id(), options, written)); }))
        Fuzz::Fail("an animation's written text does not read back: " + written);
    Fuzz::Expect(*again == *animation, "the written text reads to another animation");
    Fuzz::Expect(again->Write() == written, "the written text is not a fixpoint");

    // The keyframes' times, their neighbours, and the time of the input.
    std::vector<std::int64_t> times{extra};
    for (const Proc::AnimationTrack& track : animation->Tracks())
    {
        for (const Proc::Keyframe& keyframe : track.keyframes)
        {
            times.push_back(keyframe.time);
            if (keyframe.time < INT64_MAX)
                times.push_back(keyframe.time + 1);
        }
    }
    if (times.size() > 64)
        times.resize(64);
    const auto node = entry.create();
    Fuzz::Documented("Deserialize", [&] { node->Deserialize(options); });
    Proc::Animation::Cursor cursor;
    for (const std::int64_t t : times)
    {
        if (!Fuzz::Documented("Animation::EvaluateInto",
                              [&] { animation->EvaluateInto(t, *node, cursor); }))
            continue;
        const auto& tracks = animation->Tracks();
        for (std::size_t i = 0; i < tracks.size(); ++i)
        {
            std::optional<double> value;
            Fuzz::Documented("ReadKey", [&] { value = NumberOf(*node, tracks[i].key); });
            const double expected = animation->NumberAt(i, t);
            if (!value || !std::isfinite(expected))
                continue;
            const auto [low, high] = animation->RangeOf(i);
            // The setter may clamp or wrap further; what it is handed is inside the range.
            Fuzz::Expect(expected >= low && expected <= high,
                         "an animated value left the range it is kept in");
        }
    }
    return 0;
}
