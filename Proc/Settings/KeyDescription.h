#pragma once

// What a host needs to know about one option key to build a control for it and to store it:
// the kind of its value, its accepted names or codes, its ranges and its default.

#include <Proc/Settings/Export.h>

#include <string>
#include <vector>

namespace Korvel::Proc
{

enum class ValueKind
{
    Integer,     // signed, decimal
    Unsigned,    // unsigned, decimal
    Float,       // read in single precision
    Double,      // read in double precision
    Boolean,     // an integer: 0 is false, any other integer true; written as 0 or 1
    Text,        // one pair of enclosing quotes is removed
    Enumeration, // one of `values`: names as written, or integer codes
    FrameSize,   // "WxH"
    Nested,      // a whole option string of an inner object, "ID=OPTIONS", in quotes
};

// "integer", "unsigned", "float", "double", "boolean", "text", "enumeration", "frame size",
// "nested".
KORVEL_SETTINGS_EXPORT const char* ValueKindName(ValueKind kind);

// A range of a key's values. Outside it the class either rejects the value (throws) or clamps it
// to the nearest end. Open-ended sides are infinite (or the type's limit, for integers).
struct KeyRange
{
    double low;
    double high;
    bool lowIncluded;
    bool highIncluded;
    bool clamps;
};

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
};

// The full form writes every key (what a host stores); the short form only the keys whose value
// differs from a default-constructed object's (what a person reads).
enum class WriteForm
{
    Full,
    Short,
};

} // namespace Korvel::Proc
