#pragma once

// One key of a settings object, read and applied by name, without building an option string by
// hand: what a parameter panel, an animation or a script does with one control.
//
// Applying goes through the class's own Deserialize, so the key's row does what it does in any
// option string: the same conversion, setter, check, clamp and messages. The other keys keep the
// object's values: those a string leaving them out would not keep (the partners of the key's
// group, such as an equalizer band's frequency and gain, and the keys the class resets on every
// read, which their descriptions give a value "when absent") are given with the values the
// object writes. The leading frame size of a class that reads one is the key "".

#include <Proc/Settings/Export.h>
#include <Proc/Settings/KeyDescription.h>

#include <cstdint>
#include <string>

namespace Korvel::Proc
{

class Settings;

// One key's value as its kind. `text` is always the value as the option string writes it;
// the field of the kind holds it converted: `integer` for integers, booleans and enumeration
// codes, `unsignedValue` for unsigned keys, `number` for floats and doubles, `width` and
// `height` for a frame size. Texts, names, nested strings and float lists are in `text` only
// (a text without its enclosing quotes).
struct KeyValue
{
    ValueKind kind = ValueKind::Text;
    bool present = false; // false where the object's state writes nothing for the key
    std::string text;
    std::int64_t integer = 0;
    std::uint64_t unsignedValue = 0;
    double number = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The current value of `key`. Throws SettingsException when the object's class has no option
// string or no such key.
KORVEL_SETTINGS_EXPORT KeyValue ReadKey(const Settings& object, const std::string& key);

// Applies `text` to `key` as an option string would give it. Throws what Deserialize throws for
// that value (the object then holds what Deserialize leaves), or SettingsException when the
// class has no option string or no such key.
KORVEL_SETTINGS_EXPORT void ApplyKey(Settings& object, const std::string& key,
                                     const std::string& text);

// Applies a number to a number, boolean or enumeration key: rounded to the nearest integer for
// integer kinds (a boolean is true unless 0), written in the key's precision otherwise. Throws
// as ApplyKey, and SettingsException for a key of another kind or a value that is not finite
// where the key takes integers.
KORVEL_SETTINGS_EXPORT void ApplyKeyNumber(Settings& object, const std::string& key, double value);

} // namespace Korvel::Proc
