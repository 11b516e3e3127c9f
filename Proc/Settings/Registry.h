#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/KeyDescription.h>
#include <Proc/Settings/NodeDescription.h>
#include <Proc/Settings/Settings.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Proc
{

class OptionKeys;

// What an upgrade step of a class rewrites: a stored node's option string and, where the node was
// stored with one, its animation text (StoredNode.h).
struct StoredTexts
{
    std::string options;
    std::optional<std::string> animation;

    bool operator==(const StoredTexts& other) const
    {
        return options == other.options && animation == other.animation;
    }
    bool operator!=(const StoredTexts& other) const { return !(*this == other); }
};

// Turns the texts of a stored node of one version of its class into those of the next version.
using UpgradeStep = StoredTexts (*)(StoredTexts texts);

// Every class identifier the library knows. Concrete classes can be created from their
// identifier; identifier-only classes (pipeline nodes whose code lives elsewhere) are listed
// but cannot be created. Classes register next to their definition (Registration.h).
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
        // The node's family, label and meaning.
        NodeText text;
        // The reader of one key's row alone (by its index among the keys), as Deserialize
        // applies it; null where the class reads its keys through more than its rows.
        void (*applyRow)(Settings& object, std::size_t row, std::string_view text) = nullptr;
        // The same with a number, as the row's text would convert to it; false where the row
        // takes text only. Null where applyRow is.
        bool (*applyRowNumber)(Settings& object, std::size_t row, double value) = nullptr;
        // The version of the class's stored nodes: 1 until a change of its keys or defaults
        // needs an upgrade step (KORVEL_REGISTER_UPGRADE) from the version before.
        int schemaVersion = 1;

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

    // The step that turns a stored node of class `id` from version `from` into `from + 1`, or
    // null where none is registered.
    static UpgradeStep FindUpgrade(const std::string& id, int from);

    // Used by the registration macros.
    static bool Add(const Entry& entry);
    static bool AddUpgrade(const std::string* id, int from, UpgradeStep step);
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

} // namespace Korvel::Proc
