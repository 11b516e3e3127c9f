#pragma once

// What a host needs to know about one option key to build a control for it and to store it:
// the kind of its value, its accepted names or codes, its ranges and its default.

#include <Proc/Settings/Export.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Proc
{

enum class ValueKind
{
    Integer,     // signed, decimal, read in `readBits` (outside them the text is rejected)
    Unsigned,    // unsigned, decimal, read in `readBits`: a '-' sign counts back from 2^readBits
    Float,       // read in single precision
    Double,      // read in double precision
    Boolean,     // a 32-bit integer: 0 is false, any other integer true unless a range says
                 // otherwise (the range is then of the integer read); written as 0 or 1
    Text,        // one pair of enclosing quotes is removed
    Enumeration, // one of `values`: names as written, or integer codes
    FrameSize,   // "WxH"
    Nested,      // a whole option string of an inner object, "ID=OPTIONS", in quotes
    FloatList,   // floats separated by ',', read in single precision
};

// Whether values of `kind` are integers (integers, unsigned, booleans, enumeration codes).
KORVEL_SETTINGS_EXPORT bool IsIntegerKind(ValueKind kind);

// "integer", "unsigned", "float", "double", "boolean", "text", "enumeration", "frame size",
// "nested", "float list".
KORVEL_SETTINGS_EXPORT const char* ValueKindName(ValueKind kind);

// The unit of a number key's value, as a control shows it beside the value. None where the value
// is a plain count, a code, a name or a number without a physical unit.
enum class Unit
{
    None,
    Decibels,
    Milliseconds,
    Seconds,
    Hertz,
    Percent,  // 0 to 100
    Fraction, // a share of a whole, 0 to 1 (1 is all of it)
    Factor,   // a multiplier (1 leaves the signal or size as it is)
    Degrees,  // of angle
    Radians,  // of angle
    Pixels,
    Frames,
    Samples,
    TimeUnits, // the pipeline's time unit, the one cut lists use
    Semitones,
    Cents,
    FramesPerSecond,
    BeatsPerMinute,
    Kelvin,
    FrameWidths,  // a share of the frame's width (1 is the whole width)
    FrameHeights, // a share of the frame's height
    FrameSizes,   // a share of the frame's width or height, by axis (relative coordinates)
};

// "", "dB", "ms", "s", "Hz", "%", "fraction", "factor", "degrees", "radians", "pixels", "frames",
// "samples", "time units", "semitones", "cents", "fps", "BPM", "K", "frame widths",
// "frame heights", "frame sizes".
KORVEL_SETTINGS_EXPORT const char* UnitName(Unit unit);

// What a class does with an enumeration code outside its list, or with a name that is not one of
// its names.
enum class Unlisted
{
    Rejected, // reading throws
    Clamped,  // the nearest listed end is stored
    Ignored,  // the field keeps the value it had, no error
    Replaced, // a fixed value is stored instead
    Stored,   // stored as it is, unchecked: what the node then does with it is the node's
};

// "rejected", "clamped", "ignored", "replaced", "stored unchecked".
KORVEL_SETTINGS_EXPORT const char* UnlistedName(Unlisted unlisted);

// How a key can be animated (Animation.h): its value interpolated between keyframes, held from
// one keyframe to the next, or not at all (a frame size, a nested string, a float list).
enum class Animatable
{
    No,
    Held,
    Interpolated,
};

// "no", "held", "interpolated".
KORVEL_SETTINGS_EXPORT const char* AnimatableName(Animatable animatable);
// How a key of `kind` can be animated: numbers interpolated; booleans, enumerations and texts
// held; the rest not.
KORVEL_SETTINGS_EXPORT Animatable AnimatableKind(ValueKind kind);

// One value of an enumeration: its code (the integer written, or the value a name stands for)
// and its name (the name written, for keys read by name; otherwise what the code means).
struct EnumValue
{
    std::int64_t code;
    std::string name;
};

// A range of a key's values. Outside it the class either rejects the value (throws), clamps it
// to the nearest end, ignores it (the field keeps its value, no error), replaces it by a fixed
// value, or wraps it (moves it by whole periods to [low, low + period)). A float or double side
// without a limit is infinite, and included where the class takes the infinity itself; an integer
// side without a limit is the limit of the integer the key's value is kept in (never wider than
// what its conversion reads).
struct KeyRange
{
    double low;
    double high;
    bool lowIncluded;
    bool highIncluded;
    bool clamps;
    bool ignores = false;
    std::optional<double> replacement = std::nullopt; // set when values outside become this value
    std::optional<double> period = std::nullopt;      // set when values outside wrap
    // The ends exactly, for integer kinds (`low` and `high` then hold the nearest doubles):
    // signed for integers, booleans and enumeration codes, unsigned for unsigned keys.
    std::optional<std::int64_t> lowInteger = std::nullopt;
    std::optional<std::int64_t> highInteger = std::nullopt;
    std::optional<std::uint64_t> lowUnsigned = std::nullopt;
    std::optional<std::uint64_t> highUnsigned = std::nullopt;
};

// What a range does with a value outside it: the one action its fields set, taken in the order
// clamps, ignores, replacement, period (none of them: rejected).
enum class Outside
{
    Rejected,
    Clamped,
    Ignored,
    Replaced,
    Wrapped,
};
KORVEL_SETTINGS_EXPORT Outside OutsideOf(const KeyRange& range);
// "rejected", "clamped", "ignored", "replaced", "wrapped".
KORVEL_SETTINGS_EXPORT const char* OutsideName(Outside outside);

// "[0, 64] rejects", "(0, inf) rejects", "[0.015625, inf] clamps", "[0, 359] wraps by 360": the
// ends in the key's own precision, integer ends exactly.
KORVEL_SETTINGS_EXPORT std::string RangeText(const KeyRange& range, ValueKind kind);

struct KeyDescription
{
    std::string key; // empty for the leading piece without a key (a frame size)
    ValueKind kind;
    std::vector<std::string> values; // an enumeration's names or codes, in table order
    bool byName = false;             // `values` are names, otherwise integer codes
    std::vector<KeyRange> ranges;    // checked in this order
    bool hasDefault = true;          // false where the default object does not write the key
    std::string defaultText;         // the default object's value, as written back
    int group = 0;                   // keys of one group (non-zero) are applied together
    // Integer kinds: the bits the text is read in (32 or 64), and the bits and signedness the
    // value is then kept in, which the ranges are of; where fewer, a value read keeps its low
    // `keptBits` (kept in 32 unsigned bits, 4294967297 is 1 and -1 is 4294967295). The value is
    // written back in the bits and signedness it is read in. Zero for other kinds.
    int readBits = 0;
    int keptBits = 0;
    bool keptUnsigned = false;
    // The class reads the value from digits, '.', ',' and '-' only: no exponent, no infinity.
    bool plainNumber = false;
    // Values outside the ranges that the class keeps as they are, as written, with their meaning
    // (the shader templates' intensity -1, "unset").
    std::vector<std::pair<std::string, std::string>> meanings;
    // A rule the value follows together with other keys, which the ranges do not show.
    std::string rule;
    // The value a non-empty option string that leaves the key out gives, where the class does
    // not keep the object's value then (it falls back to this one), as written back.
    std::optional<std::string> absentText = std::nullopt;

    // For a user interface: a short label ("Sliding low-pass frequency"), what the value does in
    // one sentence, and its unit.
    std::string label;
    std::string meaning;
    Unit unit = Unit::None;
    // Enumerations: every value with its code and name, and what happens to a value that is not
    // one of them (a code outside the list, an unknown name).
    std::vector<EnumValue> choices;
    std::optional<Unlisted> unlisted = std::nullopt;
    // Nested keys: the identifiers of the inner objects the key accepts.
    std::vector<std::string> accepts;
    Animatable animatable = Animatable::No;
};

// The full form writes every key (what a host stores); the short form only the keys whose value
// differs from a default-constructed object's (what a person reads).
enum class WriteForm
{
    Full,
    Short,
};

} // namespace Korvel::Proc
