/*
 * Reads and changes one option of a settings object by way of the object's whole option string.
 * Both directions find the class's key table and the key's row in it, then have the object write
 * itself in full and split the result. Reading converts the one piece asked for; applying builds a
 * short string from the new text and the current values that would otherwise be lost, and hands it
 * to Deserialize. Numbers are first turned into text and then take the same path. No state is kept
 * here between calls.
 */
#include <Proc/Settings/KeyAccess.h>

#include <Core/Utils/Convert.h>
#include <Core/Utils/Options.h>
#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Settings.h>
#include <Proc/Settings/Throw.h>
#include <Proc/Settings/ValueText.h>

#include <cmath>
#include <cstdio>

namespace Korvel::Proc
{
namespace
{

// The class's keys, or a SettingsException when it has no option string.
const OptionKeys& KeysOf(const Settings& object)
{
    const Registry::Entry* entry = Registry::Find(object.GetClassId());
    // The pointers are tested before options() is called below, so an unregistered class and one
    // without these functions end in the same exception.
    if (entry == nullptr || entry->options == nullptr || entry->write == nullptr)
        KORVEL_THROW(SettingsException, object.GetClassId() + " has no option string");
    return *entry->options();
}

// The index of `key` among the table's keys; the leading piece is `leading`.
struct KeyPlace
{
    const KeyInfo* info;
    bool leading;
};

KeyPlace Find(const OptionKeys& keys, const Settings& object, const std::string& key)
{
    // The empty key means the leading piece only where the class has one; otherwise it is looked
    // up like any other name and normally ends as an unknown key.
    if (key.empty() && keys.LeadingInfo() != nullptr)
        return {keys.LeadingInfo(), true};
    const std::vector<std::string>& names = keys.Keys();
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        // Keys() and Infos() run in parallel, so the index of a name is also the index of its
        // description. Where a name occurs more than once, the first row wins.
        if (names[i] == key)
            return {&keys.Infos()[i], false};
    }
    KORVEL_THROW(SettingsException, "Unknown key '" + key + "' of " + object.GetClassId());
}

// The object's full option string, split into its leading piece and its keys' texts.
struct Written
{
    std::string leading;
    std::map<std::string, std::string> texts;
};

Written WrittenOf(const OptionKeys& keys, const Settings& object)
{
    // The full form is needed here: the short form leaves out keys that hold their default value,
    // and those would then look absent to ReadKey and be dropped by ApplyKey.
    const std::string full = WriteOptions(object, WriteForm::Full);
    Written written;
    // The leading piece ends at the first ':', so "640x360:a=1" gives "640x360". Without a ':'
    // find returns npos and the whole string is taken.
    if (keys.LeadingInfo() != nullptr)
        written.leading = full.substr(0, full.find(':'));
    written.texts = Core::Utils::GetOptionsMap(full, keys.Keys());
    return written;
}

// For the empty key any ':' is refused, even one inside quotes, because the leading piece has no
// quoting and ends at the first ':'.
void RequireOneValue(const Settings& object, const std::string& key, const std::string& text)
{
    // A value that the reader would split (an unquoted ':') would give other keys too.
    if (!IsOneValue(text) || (key.empty() && text.find(':') != std::string::npos))
        KORVEL_THROW(SettingsException, "The value of '" + key + "' of " + object.GetClassId() +
                                            " is not one value: " + text);
}

KeyValue Converted(const KeyInfo& info, std::string text)
{
    using namespace Core::Utils;
    KeyValue value;
    value.kind = info.kind;
    value.present = true;
    switch (info.kind)
    {
    case ValueKind::Integer:
    case ValueKind::Boolean:
        value.integer = StoLL(text);
        break;
    case ValueKind::Enumeration:
        // An enumeration read by name leaves `integer` at 0, which is not its code; callers have
        // to look at `text`.
        if (!info.byName)
            value.integer = StoLL(text);
        break;
    case ValueKind::Unsigned:
        value.unsignedValue = StoULL(text);
        break;
    case ValueKind::Float:
    case ValueKind::Double:
        value.number = StoD(text);
        break;
    case ValueKind::FrameSize:
    {
        // For "640x360" the 'x' is at index 3: the first three characters give width 640, and
        // those from index 4 give height 360.
        const std::size_t x = text.find('x');
        value.width = static_cast<std::uint32_t>(StoULL(std::string_view(text).substr(0, x)));
        value.height = static_cast<std::uint32_t>(StoULL(std::string_view(text).substr(x + 1)));
        break;
    }
    case ValueKind::Text:
        text = RemoveQuotes(text);
        break;
    case ValueKind::Nested:
    case ValueKind::FloatList:
        break;
    }
    // The move comes last because the cases above still read `text`, the frame size through views
    // into it, and the Text case replaces it with the unquoted form.
    value.text = std::move(text);
    return value;
}

} // namespace

KeyValue ReadKey(const Settings& object, const std::string& key)
{
    const OptionKeys& keys = KeysOf(object);
    const KeyPlace place = Find(keys, object, key);
    // Not const, so that the one piece wanted can be moved out of it below.
    Written written = WrittenOf(keys, object);
    if (place.leading)
        return Converted(*place.info, std::move(written.leading));
    const auto found = written.texts.find(key);
    // The key exists in the table but the object wrote nothing for it. That is no error: the
    // caller gets the kind with `present` false and no text.
    if (found == written.texts.end())
    {
        KeyValue absent;
        absent.kind = place.info->kind;
        return absent;
    }
    return Converted(*place.info, std::move(found->second));
}

// Keys left out of the string keep their values in the object, so only the new text and the values
// that would not survive are written. With f and g in group 2 and q in no group, applying 200 to f
// on an object that writes "f=100:g=3:q=1" reads back "f=200:g=3", provided q is neither reset on
// every read nor given a value when absent.
void ApplyKey(Settings& object, const std::string& key, const std::string& text)
{
    const OptionKeys& keys = KeysOf(object);
    const KeyPlace place = Find(keys, object, key);
    // Checked before the string is built, so a text that would spill into other keys throws while
    // the object is still unchanged.
    RequireOneValue(object, key, text);
    const Written written = WrittenOf(keys, object);
    std::string options;
    const auto add = [&options](const std::string& name, const std::string& value)
    {
        if (!options.empty())
            options += ':';
        options += name;
        options += '=';
        options += value;
    };
    // A class with a leading piece gets it in front in either case: the new text if that piece is
    // the target, otherwise the one the object has now.
    if (keys.LeadingInfo() != nullptr)
        options = place.leading ? text : written.leading;
    // The other keys that a string leaving them out would not keep: the key's group partners and
    // the keys the class resets on every read, with the values the object writes.
    const std::vector<std::string>& names = keys.Keys();
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        // A key may have several rows; taking only the first puts it into the string once.
        if (!keys.IsFirstOfKey(i))
            continue;
        const KeyInfo& info = keys.Infos()[i];
        // The new text takes the key's own place in table order. The value the object holds for it
        // is never added, so the key cannot appear twice.
        if (!place.leading && names[i] == key)
        {
            add(key, text);
            continue;
        }
        // Group 0 means no group. Without that test, all ungrouped keys would count as partners of
        // an ungrouped target.
        const bool partner = !place.leading && info.group != 0 && info.group == place.info->group;
        // A partner or reset key that the object does not write at present has no text to repeat
        // and is left out.
        const auto current = written.texts.find(names[i]);
        if (current != written.texts.end() && (partner || info.always || info.absentText))
            add(names[i], current->second);
    }
    // An empty string changes nothing: a class with a leading piece always gets one.
    object.Deserialize(options);
}

void ApplyKeyNumber(Settings& object, const std::string& key, double value)
{
    const OptionKeys& keys = KeysOf(object);
    const KeyPlace place = Find(keys, object, key);
    const KeyInfo& info = *place.info;
    std::string text;
    // Only the text form is chosen here. ApplyKey looks the key up again and does the rest, so a
    // throw from this switch leaves the object untouched.
    switch (info.kind)
    {
    case ValueKind::Float:
        // Such a key is read without an exponent, so its number has to be written in fixed
        // notation.
        if (info.plainNumber)
            AppendFixed(text, value);
        else
            AppendValue(text, static_cast<float>(value));
        break;
    case ValueKind::Double:
        if (info.plainNumber)
            AppendFixed(text, value);
        else
            AppendValue(text, value);
        break;
    case ValueKind::Integer:
    case ValueKind::Unsigned:
    case ValueKind::Boolean:
    case ValueKind::Enumeration:
    {
        if (info.kind == ValueKind::Enumeration && info.byName)
            KORVEL_THROW(SettingsException, "The key '" + key + "' of " + object.GetClassId() +
                                                " takes a name, not a number");
        if (!std::isfinite(value))
            KORVEL_THROW(SettingsException, "The key '" + key + "' of " + object.GetClassId() +
                                                " takes an integer, not " +
                                                (std::isnan(value) ? "NaN" : "an infinity"));
        // The nearest integer in digits, however large: the key's conversion then rejects
        // what does not fit its bits, as for any option string.
        char digits[400];
        // std::round takes halves away from zero, so 2.5 gives "3" and -2.5 gives "-3"; "%.0f"
        // alone would normally give the even "2" and "-2". The largest double has 309 digits,
        // which fits the buffer with sign and terminator.
        std::snprintf(digits, sizeof digits, "%.0f", std::round(value));
        // A value such as -0.3 rounds to negative zero, which prints as "-0"; the sign is dropped.
        text = std::string(digits) == "-0" ? "0" : digits;
        break;
    }
    default:
        KORVEL_THROW(SettingsException, "The key '" + key + "' of " + object.GetClassId() +
                                            " takes a " + ValueKindName(info.kind) +
                                            ", not a number");
    }
    ApplyKey(object, key, text);
}

} // namespace Korvel::Proc
