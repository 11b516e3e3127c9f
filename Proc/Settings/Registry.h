#pragma once

#include <Proc/Settings/Export.h>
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

namespace Detail
{
template <class T, class = void> struct HasOptions : std::false_type
{
};
template <class T> struct HasOptions<T, std::void_t<decltype(T::Options())>> : std::true_type
{
};

template <class T> Registry::Entry EntryFor(const char* className)
{
    Registry::Entry entry{&T::CLASS_ID, className, nullptr, nullptr};
    if constexpr (std::is_base_of_v<Settings, T>)
        entry.create = []() -> std::unique_ptr<Settings> { return std::make_unique<T>(); };
    if constexpr (HasOptions<T>::value)
        entry.options = []() -> const OptionKeys* { return &T::Options(); };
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
