/*
 * Turns the vocabulary of key descriptions into text: the names of units and of the ways a value
 * is animated or handled when it is not accepted, and a whole range as one phrase. The name
 * functions are plain switches returning string literals, which callers need not free, with a
 * fallback after the switch for a value outside the enumeration. RangeText joins the others: it
 * formats both ends in the key's own kind and lets OutsideOf decide which action to name.
 */
#include <Proc/Settings/KeyDescription.h>

#include <Proc/Settings/ValueText.h>

#include <cmath>

namespace Korvel::Proc
{
namespace
{

// An end of a range: an integer kind's exactly, a float's in single precision; infinities read
// as "inf".
std::string EndText(double value, std::optional<std::int64_t> integer,
                    std::optional<std::uint64_t> unsignedEnd, ValueKind kind)
{
    std::string out;
    if (IsIntegerKind(kind))
    {
        // The exact ends come first because a double cannot hold every 64-bit integer:
        // 9223372036854775807 would turn into 9223372036854775808. An end given only as a double
        // is tested for infinity before the cast, since converting an infinity to an integer is
        // undefined; the cast drops any fraction.
        if (unsignedEnd)
            AppendValue(out, static_cast<unsigned long long>(*unsignedEnd));
        else if (integer)
            AppendValue(out, static_cast<long long>(*integer));
        else if (std::isinf(value))
            out = value < 0 ? "-inf" : "inf";
        else
            AppendValue(out, static_cast<long long>(value));
        return out;
    }
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    // Narrowed first, so that the text shows the end as a single-precision key holds it and not
    // digits that only a double has.
    if (kind == ValueKind::Float)
        AppendValue(out, static_cast<float>(value));
    else
        AppendValue(out, value);
    return out;
}

} // namespace

// An enumeration counts even when it is read by name, since the test sees only the kind. EndText
// relies on this to choose integer formatting.
bool IsIntegerKind(ValueKind kind)
{
    return kind == ValueKind::Integer || kind == ValueKind::Unsigned ||
           kind == ValueKind::Boolean || kind == ValueKind::Enumeration;
}

const char* AnimatableName(Animatable animatable)
{
    switch (animatable)
    {
    case Animatable::No:
        return "no";
    case Animatable::Held:
        return "held";
    case Animatable::Interpolated:
        return "interpolated";
    }
    return "no";
}

// The switch has no default label, so compilers that warn about unhandled enumerators can point
// out a new kind; until it is listed, it counts as not animatable.
Animatable AnimatableKind(ValueKind kind)
{
    switch (kind)
    {
    case ValueKind::Integer:
    case ValueKind::Unsigned:
    case ValueKind::Float:
    case ValueKind::Double:
        return Animatable::Interpolated;
    case ValueKind::Boolean:
    case ValueKind::Enumeration:
    case ValueKind::Text:
        return Animatable::Held;
    case ValueKind::FrameSize:
    case ValueKind::Nested:
    case ValueKind::FloatList:
        return Animatable::No;
    }
    return Animatable::No;
}

// The empty string stands both for Unit::None and for a value outside the enumeration, so a caller
// cannot tell the two apart by the text.
const char* UnitName(Unit unit)
{
    switch (unit)
    {
    case Unit::None:
        return "";
    case Unit::Decibels:
        return "dB";
    case Unit::Milliseconds:
        return "ms";
    case Unit::Seconds:
        return "s";
    case Unit::Hertz:
        return "Hz";
    case Unit::Percent:
        return "%";
    case Unit::Fraction:
        return "fraction";
    case Unit::Factor:
        return "factor";
    case Unit::Degrees:
        return "degrees";
    case Unit::Radians:
        return "radians";
    case Unit::Pixels:
        return "pixels";
    case Unit::Frames:
        return "frames";
    case Unit::Samples:
        return "samples";
    case Unit::TimeUnits:
        return "time units";
    case Unit::Semitones:
        return "semitones";
    case Unit::Cents:
        return "cents";
    case Unit::FramesPerSecond:
        return "fps";
    case Unit::BeatsPerMinute:
        return "BPM";
    case Unit::Kelvin:
        return "K";
    case Unit::FrameWidths:
        return "frame widths";
    case Unit::FrameHeights:
        return "frame heights";
    case Unit::FrameSizes:
        return "frame sizes";
    }
    return "";
}

const char* UnlistedName(Unlisted unlisted)
{
    switch (unlisted)
    {
    case Unlisted::Rejected:
        return "rejected";
    case Unlisted::Clamped:
        return "clamped";
    case Unlisted::Ignored:
        return "ignored";
    case Unlisted::Replaced:
        return "replaced";
    case Unlisted::Stored:
        return "stored unchecked";
    }
    return "";
}

// The order of the tests matters when several fields are set: a range with both `clamps` and a
// period of 360 is Clamped. For the replacement and the period it is their presence that counts,
// not their value, so a replacement of 0 still gives Replaced.
Outside OutsideOf(const KeyRange& range)
{
    if (range.clamps)
        return Outside::Clamped;
    if (range.ignores)
        return Outside::Ignored;
    if (range.replacement)
        return Outside::Replaced;
    if (range.period)
        return Outside::Wrapped;
    return Outside::Rejected;
}

const char* OutsideName(Outside outside)
{
    switch (outside)
    {
    case Outside::Rejected:
        return "rejected";
    case Outside::Clamped:
        return "clamped";
    case Outside::Ignored:
        return "ignored";
    case Outside::Replaced:
        return "replaced";
    case Outside::Wrapped:
        return "wrapped";
    }
    return "";
}

// An integer key with ends 0 and 10, both included, and a replacement of 5 gives "[0, 10] replaces
// by 5"; with the low end excluded it would start with "(0".
std::string RangeText(const KeyRange& range, ValueKind kind)
{
    const std::string low = EndText(range.low, range.lowInteger, range.lowUnsigned, kind);
    const std::string high = EndText(range.high, range.highInteger, range.highUnsigned, kind);
    std::string action;
    switch (OutsideOf(range))
    {
    case Outside::Rejected:
        action = " rejects";
        break;
    case Outside::Clamped:
        action = " clamps";
        break;
    case Outside::Ignored:
        action = " ignores";
        break;
    case Outside::Replaced:
        // The dereference is valid because OutsideOf returns Replaced only when the replacement is
        // set; the same holds for Wrapped and the period below. Neither has an exact integer form,
        // so both are formatted from the double.
        action = " replaces by " + EndText(*range.replacement, std::nullopt, std::nullopt, kind);
        break;
    case Outside::Wrapped:
        action = " wraps by " + EndText(*range.period, std::nullopt, std::nullopt, kind);
        break;
    }
    return std::string(range.lowIncluded ? "[" : "(") + low + ", " + high +
           (range.highIncluded ? "]" : ")") + action;
}

} // namespace Korvel::Proc
