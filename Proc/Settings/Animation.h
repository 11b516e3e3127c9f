#pragma once

// A node whose parameters move over time: its identifier, a base option string, and for some of
// its keys a track of keyframes. The object it gives at any time is built through the key rows
// that Deserialize uses, so every setter's check, clamp and rule applies; and whatever the
// keyframes and interpolations, a key is never handed a value its range rejects.
//
// The text form, stored beside the node's option string (never inside it), is an option string
// with one quoted track per key; a track is keyframes separated by ';', each TIME MARKER VALUE:
//
//   ratio="0=2;2000~=4":knee="0|=1;500=2":detection="0|=0;1000|=1"
//
// TIME is in the pipeline's time unit (the one cut lists use); the marker says how the value
// goes on from this keyframe to the next: "=" linear, "|=" hold, "~=" a smooth curve that never
// overshoots its two keyframes, "[in]=", "[out]=", "[in-out]=", "[cubic]=" eases, "[back]=" and
// "[elastic]=" eases that overshoot (clamped to the key's range). Before the first keyframe and
// after the last the value holds. Numbers (integer keys rounded to the nearest integer) can be
// interpolated; booleans, enumerations and texts only held.

#include <Proc/Settings/Export.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Proc
{

class Settings;

enum class Interpolation
{
    Hold,
    Linear,
    Smooth, // monotone cubic: between two keyframes it stays between their values
    EaseIn,
    EaseOut,
    EaseInOut,
    Cubic, // cubic ease in and out
    Back,  // overshoots the next value, then settles on it
    Elastic,
};

// "hold", "linear", "smooth", "in", "out", "in-out", "cubic", "back", "elastic".
KORVEL_SETTINGS_EXPORT const char* InterpolationName(Interpolation interpolation);

struct Keyframe
{
    std::int64_t time;
    Interpolation interpolation; // of the span that follows it
    std::string value;           // as an option string would give it
    bool operator==(const Keyframe& other) const
    {
        return time == other.time && interpolation == other.interpolation && value == other.value;
    }
};

struct AnimationTrack
{
    std::string key;
    std::vector<Keyframe> keyframes; // in time order, no time twice
    bool operator==(const AnimationTrack& other) const
    {
        return key == other.key && keyframes == other.keyframes;
    }
};

class KORVEL_SETTINGS_EXPORT Animation
{
public:
    // Where a render loop stands in each track, so that consecutive times cost O(1) a track.
    struct Cursor
    {
        std::vector<std::size_t> spans;
    };

    // Reads and checks the whole animation of node `id` with option string `options`: each
    // keyframe value is applied to a node read from `options`, and a value it refuses throws its
    // own exception, its description naming the key and the keyframe's time. Unknown keys, keys
    // that cannot be animated, an interpolation the key's kind does not allow, keyframes out of
    // time order or twice at one time, and texts that do not read throw SettingsException.
    static Animation Read(const std::string& id, const std::string& options,
                          const std::string& text);

    Animation(const Animation& other);
    Animation(Animation&& other) noexcept;
    Animation& operator=(const Animation& other);
    Animation& operator=(Animation&& other) noexcept;
    ~Animation();

    const std::string& Id() const;
    const std::string& Options() const;
    const std::vector<AnimationTrack>& Tracks() const;
    // The text form, which reads back to an equal animation.
    std::string Write() const;

    // The node at time `t`: the option string read into a new node, then each track's value.
    std::unique_ptr<Settings> Evaluate(std::int64_t t) const;
    // Each track's value at `t` applied to `node`, which holds the option string already (from
    // Evaluate, or read from Options()); the keys without a track keep their values. With a
    // cursor kept from one call to the next, consecutive times cost O(1) a track.
    void EvaluateInto(std::int64_t t, Settings& node) const;
    void EvaluateInto(std::int64_t t, Settings& node, Cursor& cursor) const;
    // The value a number track gives at `t` (after rounding and the range), for plotting; a
    // held track's code where its keyframes are whole numbers, NaN for held texts.
    double NumberAt(std::size_t track, std::int64_t t) const;
    // The range a number track's values are kept in: [low, high].
    std::pair<double, double> RangeOf(std::size_t track) const;

    bool operator==(const Animation& other) const;
    bool operator!=(const Animation& other) const { return !(*this == other); }

private:
    struct Impl;
    explicit Animation(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Proc
