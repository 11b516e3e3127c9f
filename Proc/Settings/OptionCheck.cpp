/*
 * Reads an option string into a new node and, when that throws, narrows the failure down to one
 * key by reading shorter or altered strings into further new nodes. CheckOptions drives this: the
 * first exception's type and description become the reference that each later attempt is compared
 * with through ReadFails. Once a key is settled, Reason turns its description and the exception
 * type into words. The exception helpers supply those texts, so the names they return serve as
 * comparison values as well as output.
 */
#include <Proc/Settings/OptionCheck.h>

#include <Core/Utils/Options.h>
#include <Exception/Exception.h>
#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>

#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Korvel::Proc
{

// The order of the casts decides the name: std::invalid_argument and std::out_of_range derive from
// std::logic_error, so they are tested before it. Reason compares the result with two of these
// strings, so a changed spelling has to be changed there too.
std::string ExceptionTypeName(const std::exception& e)
{
    if (dynamic_cast<const SettingsException*>(&e))
        return "SettingsException";
    if (dynamic_cast<const EffectException*>(&e))
        return "EffectException";
    if (dynamic_cast<const AnalyzerException*>(&e))
        return "AnalyzerException";
    if (dynamic_cast<const ProcException*>(&e))
        return "ProcException";
    if (dynamic_cast<const Korvel::Exception*>(&e))
        return "Korvel::Exception";
    if (dynamic_cast<const std::invalid_argument*>(&e))
        return "std::invalid_argument";
    if (dynamic_cast<const std::out_of_range*>(&e))
        return "std::out_of_range";
    if (dynamic_cast<const std::logic_error*>(&e))
        return "std::logic_error";
    if (dynamic_cast<const std::bad_cast*>(&e))
        return "std::bad_cast";
    return "std::exception";
}

std::string ExceptionDescription(const std::exception& e)
{
    // std::exception and boost::exception are unrelated bases, so this is a cast across the
    // object's hierarchy; it gives null when the thrown object carries no Boost part.
    const auto* boostInfo = dynamic_cast<const boost::exception*>(&e);
    const std::string* description =
        boostInfo ? boost::get_error_info<Korvel::ErrorDescription>(*boostInfo) : nullptr;
    if (description != nullptr)
        return *description;
    const std::string what = e.what();
    // Without a newline, find gives npos and substr keeps the whole text.
    return what.substr(0, what.find('\n'));
}

std::string ExceptionLocation(const std::exception& e)
{
    const auto* boostInfo = dynamic_cast<const boost::exception*>(&e);
    if (boostInfo == nullptr)
        return std::string();
    // The records hold C strings, and get_error_info returns a pointer to the stored value, hence
    // the double pointer; null means the record was not attached.
    const char* const* function = boost::get_error_info<boost::throw_function>(*boostInfo);
    const char* const* file = boost::get_error_info<boost::throw_file>(*boostInfo);
    const int* line = boost::get_error_info<boost::throw_line>(*boostInfo);
    // A location is given whole or not at all, so one absent record makes the result empty.
    if (function == nullptr || file == nullptr || line == nullptr)
        return std::string();
    return std::string(*function) + ", " + *file + ":" + std::to_string(*line);
}

namespace
{

bool IsNumber(ValueKind kind)
{
    return kind == ValueKind::Integer || kind == ValueKind::Unsigned || kind == ValueKind::Float ||
           kind == ValueKind::Double || kind == ValueKind::Boolean ||
           kind == ValueKind::FloatList ||
           kind == ValueKind::Enumeration; // by code; a name is not converted
}

// What the key takes, in words, for the failure `type`.
std::string Reason(const KeyDescription& key, const std::string& type)
{
    // The exception type is judged before the key's ranges: text that could not be converted has
    // no value to hold against a range or a list of choices.
    if (type == "std::invalid_argument")
    {
        if (key.kind == ValueKind::FrameSize)
            return "not a frame size WxH";
        if (key.kind == ValueKind::FloatList)
            return "not a list of numbers";
        return IsNumber(key.kind) && !key.byName ? "not a number" : "not readable";
    }
    if (type == "std::out_of_range")
    {
        // Zero means no read width is known; a width of 16 gives "does not fit 16 bits".
        if (key.readBits != 0)
            return "does not fit " + std::to_string(key.readBits) + " bits";
        if (key.kind == ValueKind::Float || key.kind == ValueKind::FloatList)
            return "out of the range of a float";
        if (key.kind == ValueKind::Double)
            return "out of the range of a double";
        return key.kind == ValueKind::FrameSize ? "does not fit 32 bits"
                                                : "out of the range of its type";
    }
    if (key.kind == ValueKind::Enumeration && !key.choices.empty())
    {
        std::string names;
        for (const EnumValue& choice : key.choices)
        {
            // The separator goes in front of each name but the first, so the choices rms and peak
            // give "not one of rms, peak".
            names += names.empty() ? "" : ", ";
            names += key.byName ? choice.name : std::to_string(choice.code);
        }
        return "not one of " + names;
    }
    if (key.kind == ValueKind::Nested)
        return "not an inner node it reads";
    if (key.kind == ValueKind::FrameSize)
        return "not a frame size WxH it takes";
    std::string rejecting;
    for (const KeyRange& range : key.ranges)
    {
        // A range that clamps, ignores, replaces or wraps an outside value accepts it in some
        // form, so it does not explain an exception.
        if (range.clamps || range.ignores || range.replacement || range.period)
            continue;
        const std::string text = RangeText(range, key.kind);
        // Cuts the text at its last space, which drops the closing word: "[1, 20] word" becomes
        // "[1, 20]". Several rejecting ranges are joined with " or ".
        rejecting += (rejecting.empty() ? "" : " or ") + text.substr(0, text.rfind(' '));
    }
    return rejecting.empty() ? "rejected" : "outside " + rejecting;
}

// Type and description together identify a failure; two attempts count as failing alike when both
// are equal.
struct Failure
{
    std::string type;
    std::string description;
};

// What reading `options` into a new object of `entry` throws, if anything.
std::optional<Failure> ReadFails(const Registry::Entry& entry, const std::string& options)
{
    try
    {
        // Each attempt gets its own object, so nothing applied by an earlier attempt can influence
        // this one.
        entry.create()->Deserialize(options);
    }
    catch (const std::exception& e)
    {
        return Failure{ExceptionTypeName(e), ExceptionDescription(e)};
    }
    return std::nullopt;
}

} // namespace

OptionCheck CheckOptions(const std::string& id, const std::string& options)
{
    // Both checks on the identifier stand outside the try block, so they reach the caller as
    // exceptions and are not reported in the result.
    const Registry::Entry* entry = Registry::Find(id);
    if (entry == nullptr)
        KORVEL_THROW(SettingsException, "Unknown class identifier " + id);
    if (entry->IdentifierOnly())
        KORVEL_THROW(SettingsException, id + " is identifier-only: it has no settings to check");
    OptionCheck check;
    {
        const auto object = entry->create();
        try
        {
            object->Deserialize(options);
            check.ok = true;
            check.empty = object->IsEmpty();
            return check;
        }
        catch (const std::exception& e)
        {
            check.type = ExceptionTypeName(e);
            check.description = ExceptionDescription(e);
            check.location = ExceptionLocation(e);
        }
    }
    // This wording stays, with the key unset, on the returns below where no key can be traced.
    check.reason = "rejected";
    // Tracing needs both the key table and the descriptions.
    if (entry->options == nullptr || entry->describe == nullptr)
        return check;
    const OptionKeys& keys = *entry->options();
    std::map<std::string, std::string> values;
    try
    {
        values = Core::Utils::GetOptionsMap(options, keys.Keys());
    }
    catch (const std::exception&)
    {
        check.reason = "the option string cannot be read";
        return check;
    }
    // The keys given, in the order the class applies them, each read after those before it: the
    // first prefix that fails as the whole string does names the key.
    std::vector<std::pair<std::string, std::string>> given;
    std::string prefix;
    if (keys.LeadingInfo() != nullptr)
    {
        // The leading piece is the text before the first ':', or the whole string if there is
        // none: "640x480:rate=5" gives "640x480". It is stored under an empty key.
        prefix = options.substr(0, options.find(':'));
        given.push_back({std::string(), prefix});
    }
    for (std::size_t i = 0; i < keys.Keys().size(); ++i)
    {
        const auto found = values.find(keys.Keys()[i]);
        // A key that feeds several rows is listed once, at its first row.
        if (keys.IsFirstOfKey(i) && found != values.end())
            given.push_back(*found);
    }
    // A prefix may fail differently from the whole string, for example because a later key is
    // still absent. Such a failure is only remembered, and serves if no prefix fails in the same
    // way.
    std::optional<std::size_t> failing;
    std::optional<std::size_t> firstFailing;
    std::string read;
    for (std::size_t i = 0; i < given.size() && !failing; ++i)
    {
        // The string grows by one pair a round, such as "a=1" and then "a=1:b=9"; a leading piece
        // starts it without a key or '='.
        if (!(i == 0 && keys.LeadingInfo() != nullptr))
            read += (read.empty() ? "" : ":") + given[i].first + "=" + given[i].second;
        else
            read = given[i].second;
        const std::optional<Failure> failure = ReadFails(*entry, read);
        if (!failure)
            continue;
        if (failure->type == check.type && failure->description == check.description)
            failing = i;
        else if (!firstFailing)
            firstFailing = i;
    }
    if (!failing)
        failing = firstFailing;
    if (!failing)
        return check;
    std::vector<KeyDescription> described = entry->describe();
    // Returns a pointer into the described vector, so that vector must not grow or shrink while
    // the pointer is in use.
    const auto describedKey = [&described](const std::string& key) -> KeyDescription*
    {
        for (KeyDescription& candidate : described)
        {
            if (candidate.key == key)
                return &candidate;
        }
        return nullptr;
    };
    // A group's keys take effect together, when its last one is read: the member whose value,
    // replaced by one its key takes, lets the same keys read is the one that failed.
    const KeyDescription* last = describedKey(given[*failing].first);
    // Group 0 means the key belongs to no group, and the prefix search has then already settled
    // the key.
    if (last != nullptr && last->group != 0)
    {
        for (std::size_t member = 0; member <= *failing; ++member)
        {
            const KeyDescription* key = describedKey(given[member].first);
            if (key == nullptr || key->group != last->group || key->key.empty())
                continue;
            // The trial value is the default, else the text for an absent key, else an included
            // integer low end, else "0". For a range [1, 20] without the first two it is "1".
            std::string taken = key->hasDefault ? key->defaultText : key->absentText.value_or("");
            if (taken.empty())
            {
                taken = "0";
                for (const KeyRange& range : key->ranges)
                {
                    if (range.lowIncluded && range.lowInteger)
                        taken = std::to_string(*range.lowInteger);
                }
            }
            std::string again = keys.LeadingInfo() != nullptr ? given[0].second : std::string();
            // The leading piece is already in place, so pairs start at index 1 then. With
            // "a=1:b=9" and b as the member on trial, "a=1:b=0" is read.
            for (std::size_t i = keys.LeadingInfo() != nullptr ? 1 : 0; i <= *failing; ++i)
                again += (again.empty() ? "" : ":") + given[i].first + "=" +
                         (i == member ? taken : given[i].second);
            const std::optional<Failure> failure = ReadFails(*entry, again);
            // A changed failure counts as much as success, since the original one has gone. If no
            // member changes it, the key found by the prefix search stands.
            if (!failure || failure->type != check.type ||
                failure->description != check.description)
            {
                failing = member;
                break;
            }
        }
    }
    check.key = given[*failing].first;
    check.value = given[*failing].second;
    if (KeyDescription* key = describedKey(*check.key))
    {
        // Reason must run before the description is moved out on the next line.
        check.reason = Reason(*key, check.type);
        check.described = std::move(*key);
    }
    return check;
}

} // namespace Korvel::Proc
