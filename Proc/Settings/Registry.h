#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/KeyDescription.h>
#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/Settings.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Korvel::Proc
{

// Every class identifier the library knows. Concrete classes can be created from their
// identifier; identifier-only classes (pipeline nodes whose code lives elsewhere) are listed
// but cannot be created. Classes register next to their definition with the macros below.
class KORVEL_SETTINGS_EXPORT Registry
{
public:
    struct Entry
    {
        const std::string* id;
        const char* className;
        std::unique_ptr<Settings> (*create)(); // null for identifier-only classes
        const OptionKeys* (*options)();        // null when the class reads no option keys
        // Each key with its kind, ranges and default; null when the class has no option string.
        std::vector<KeyDescription> (*describe)();
        // The object (of this class) as an option string; null when there is no writer.
        std::string (*write)(const Settings& object, WriteForm form);

        const std::string& Id() const { return *id; }
        bool IdentifierOnly() const { return create == nullptr; }
    };

    // All entries, sorted by identifier.
    static std::vector<Entry> All();
    // The entry of `id`, or null.
    static const Entry* Find(const std::string& id);
    // A default-constructed object of the class named `id`; null when `id` is unknown or
    // identifier-only.
    static std::unique_ptr<Settings> Create(const std::string& id);

    // Used by the registration macros.
    static bool Add(const Entry& entry);
};

// `object` as an option string its class reads back to an equal object, in table order: every
// key (the full form), or only those that differ from a default object's (the short form; a
// default object writes the empty string). Throws SettingsException when the class has no
// option string.
KORVEL_SETTINGS_EXPORT std::string WriteOptions(const Settings& object,
                                                WriteForm form = WriteForm::Short);
// The keys of the class named `id` in the order they are applied, with kind, names or codes,
// ranges and default. Throws SettingsException when `id` is unknown or has no option string.
KORVEL_SETTINGS_EXPORT std::vector<KeyDescription> DescribeOptions(const std::string& id);

namespace Detail
{
template <class T, class = void> struct HasOptions : std::false_type
{
};
template <class T> struct HasOptions<T, std::void_t<decltype(T::Options())>> : std::true_type
{
};

// The part of an object that its option table reads and writes: the object itself, or the
// block it names with OptionsObject() (a base it does not expose, say).
template <class T, class = void> struct HasOptionsObject : std::false_type
{
};
template <class T>
struct HasOptionsObject<T, std::void_t<decltype(std::declval<const T&>().OptionsObject())>>
    : std::true_type
{
};
template <class T> decltype(auto) OptionsObject(const T& object)
{
    if constexpr (HasOptionsObject<T>::value)
        return object.OptionsObject();
    else
        return object;
}

// One default object per class, made on first use.
template <class T> const T& DefaultObject()
{
    static const T object;
    return object;
}

template <class T> std::vector<KeyDescription> DescribeClass()
{
    return T::Options().Describe(OptionsObject(DefaultObject<T>()));
}

template <class T> std::string WriteClass(const Settings& object, WriteForm form)
{
    const auto& table = T::Options();
    const auto& view = OptionsObject(dynamic_cast<const T&>(object));
    if (form == WriteForm::Full)
        return table.Write(view, form);
    // The default object's texts, computed once: a default never changes while the program runs.
    static const auto defaults = table.TextsOf(OptionsObject(DefaultObject<T>()), WriteForm::Full);
    static const auto leading = table.LeadingOf(OptionsObject(DefaultObject<T>()), WriteForm::Full);
    return table.Write(view, form, &defaults, &leading);
}

template <class T> Registry::Entry EntryFor(const char* className)
{
    Registry::Entry entry{&T::CLASS_ID, className, nullptr, nullptr, nullptr, nullptr};
    if constexpr (std::is_base_of_v<Settings, T>)
        entry.create = []() -> std::unique_ptr<Settings> { return std::make_unique<T>(); };
    if constexpr (HasOptions<T>::value)
        entry.options = []() -> const OptionKeys* { return &T::Options(); };
    if constexpr (HasOptions<T>::value && std::is_base_of_v<Settings, T>)
    {
        entry.describe = &DescribeClass<T>;
        entry.write = &WriteClass<T>;
    }
    return entry;
}
} // namespace Detail

} // namespace Korvel::Proc

#define KORVEL_REGISTRY_CONCAT2(a, b) a##b
#define KORVEL_REGISTRY_CONCAT(a, b) KORVEL_REGISTRY_CONCAT2(a, b)

// Registers a class by its CLASS_ID; place it in the class's source, after CLASS_ID is defined.
// A class derived from Settings becomes creatable; any other class with a CLASS_ID is listed as
// identifier-only.
#define KORVEL_REGISTER_SETTINGS(Class)                                                            \
    namespace                                                                                      \
    {                                                                                              \
    [[maybe_unused]] const bool KORVEL_REGISTRY_CONCAT(registered_, __LINE__) =                    \
        ::Korvel::Proc::Registry::Add(::Korvel::Proc::Detail::EntryFor<Class>(#Class));            \
    }
