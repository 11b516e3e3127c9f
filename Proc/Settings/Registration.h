#pragma once

// Registering a class with the registry, from the class's own source: KORVEL_REGISTER_SETTINGS
// after its CLASS_ID is defined, and beside it the upgrade steps of its stored nodes.

#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/Registry.h>

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Korvel::Proc
{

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
    // The object is a T (its class found the entry): a plain cast when it is exactly one.
    const T& typed = typeid(object) == typeid(T) ? static_cast<const T&>(object)
                                                 : dynamic_cast<const T&>(object);
    const auto& view = OptionsObject(typed);
    if (form == WriteForm::Full)
        return table.Write(view, form);
    // The default object's texts, computed once: a default never changes while the program runs.
    static const auto defaults = table.TextsOf(OptionsObject(DefaultObject<T>()), WriteForm::Full);
    static const auto leading = table.LeadingOf(OptionsObject(DefaultObject<T>()), WriteForm::Full);
    return table.Write(view, form, &defaults, &leading);
}

// A node's text; a class registered without one is Unsorted.
inline NodeText MakeNodeText()
{
    return {};
}
inline NodeText MakeNodeText(NodeFamily family, const char* label, const char* meaning)
{
    return {family, label, meaning};
}

template <class T>
Registry::Entry EntryFor(const char* className, NodeText text, int schemaVersion = 1)
{
    Registry::Entry entry{&T::CLASS_ID, className, nullptr, nullptr, nullptr, nullptr, text};
    entry.schemaVersion = schemaVersion;
    if constexpr (std::is_base_of_v<Settings, T>)
        entry.create = []() -> std::unique_ptr<Settings> { return std::make_unique<T>(); };
    if constexpr (HasOptions<T>::value)
        entry.options = []() -> const OptionKeys* { return &T::Options(); };
    if constexpr (HasOptions<T>::value && std::is_base_of_v<Settings, T>)
    {
        entry.describe = &DescribeClass<T>;
        entry.write = &WriteClass<T>;
        // A table that reads straight into the object can apply one row alone.
        using Table = std::decay_t<decltype(T::Options())>;
        if constexpr (std::is_same_v<typename Table::Reading, T> && !HasOptionsObject<T>::value)
        {
            entry.applyRow = [](Settings& object, std::size_t row, std::string_view text)
            { T::Options().ApplyRow(static_cast<T&>(object), row, text); };
            entry.applyRowNumber = [](Settings& object, std::size_t row, double value)
            { return T::Options().ApplyRowNumber(static_cast<T&>(object), row, value); };
        }
    }
    return entry;
}
} // namespace Detail

} // namespace Korvel::Proc

#define KORVEL_REGISTRY_CONCAT2(a, b) a##b
#define KORVEL_REGISTRY_CONCAT(a, b) KORVEL_REGISTRY_CONCAT2(a, b)

// Registers a class by its CLASS_ID, with its family, label and meaning; place it in the class's
// source, after CLASS_ID is defined:
//
//   KORVEL_REGISTER_SETTINGS(SettingsAudioCompressor, NodeFamily::AudioDynamics, "Compressor",
//                            "Lowers the level of loud passages ...")
//
// A class derived from Settings becomes creatable; any other class with a CLASS_ID is listed as
// identifier-only. Its stored nodes are of version 1.
#define KORVEL_REGISTER_SETTINGS(Class, ...) KORVEL_REGISTER_SETTINGS_VERSION(Class, 1, __VA_ARGS__)

// The same for a class whose stored nodes are of a later version, after a change of its keys or
// defaults; each version before it has its upgrade step (KORVEL_REGISTER_UPGRADE).
#define KORVEL_REGISTER_SETTINGS_VERSION(Class, version, ...)                                      \
    static_assert((version) >= 1, "a schema version is at least 1");                               \
    namespace                                                                                      \
    {                                                                                              \
    [[maybe_unused]] const bool KORVEL_REGISTRY_CONCAT(registered_, __LINE__) =                    \
        ::Korvel::Proc::Registry::Add(::Korvel::Proc::Detail::EntryFor<Class>(                     \
            #Class, ::Korvel::Proc::Detail::MakeNodeText(__VA_ARGS__), (version)));                \
    }

// Registers the step that turns a stored node of Class from version `from` into `from + 1`: a
// function (or a lambda without captures) from StoredTexts to StoredTexts. A key renamed between
// the versions is one line (RenameKey, StoredNode.h):
//
//   KORVEL_REGISTER_UPGRADE(SettingsAudioGain, 1, [](StoredTexts texts)
//                           { return RenameKey(std::move(texts), "level", "gain"); })
#define KORVEL_REGISTER_UPGRADE(Class, from, ...)                                                  \
    static_assert((from) >= 1, "a schema version is at least 1");                                  \
    namespace                                                                                      \
    {                                                                                              \
    [[maybe_unused]] const bool KORVEL_REGISTRY_CONCAT(upgrade_, __LINE__) =                       \
        ::Korvel::Proc::Registry::AddUpgrade(&Class::CLASS_ID, (from),                             \
                                             ::Korvel::Proc::UpgradeStep(__VA_ARGS__));            \
    }
