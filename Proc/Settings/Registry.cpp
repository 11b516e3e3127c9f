#include <Proc/Settings/Registry.h>

#include <Proc/Settings/Throw.h>

#include <algorithm>
#include <unordered_map>

namespace Korvel::Proc
{
namespace
{

// Filled during static initialisation, read-only afterwards. Identifiers are read only after
// load, when every CLASS_ID string exists.
std::vector<Registry::Entry>& Entries()
{
    static std::vector<Registry::Entry> entries;
    return entries;
}

struct Upgrade
{
    const std::string* id;
    int from;
    UpgradeStep step;
};

// Filled and read as the entries are.
std::vector<Upgrade>& Upgrades()
{
    static std::vector<Upgrade> upgrades;
    return upgrades;
}

} // namespace

bool Registry::Add(const Entry& entry)
{
    Entries().push_back(entry);
    return true;
}

bool Registry::AddUpgrade(const std::string* id, int from, UpgradeStep step)
{
    Upgrades().push_back({id, from, step});
    return true;
}

UpgradeStep Registry::FindUpgrade(const std::string& id, int from)
{
    for (const Upgrade& upgrade : Upgrades())
    {
        if (upgrade.from == from && *upgrade.id == id)
            return upgrade.step;
    }
    return nullptr;
}

std::vector<Registry::Entry> Registry::All()
{
    std::vector<Entry> entries = Entries();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.Id() < b.Id(); });
    return entries;
}

const Registry::Entry* Registry::Find(const std::string& id)
{
    // Built on first use, after every class has registered.
    static const std::vector<Entry> sorted = All();
    const auto found =
        std::lower_bound(sorted.begin(), sorted.end(), id,
                         [](const Entry& e, const std::string& v) { return e.Id() < v; });
    if (found == sorted.end() || found->Id() != id)
        return nullptr;
    return &*found;
}

std::unique_ptr<Settings> Registry::Create(const std::string& id)
{
    const Entry* entry = Find(id);
    if (entry == nullptr || entry->create == nullptr)
        return nullptr;
    return entry->create();
}

namespace
{
// The entry of an object's class, found by the address of its CLASS_ID (what GetClassId
// returns), so that writing does not search the identifiers.
const Registry::Entry* EntryOf(const Settings& object)
{
    static const std::unordered_map<const std::string*, const Registry::Entry*> byAddress = []
    {
        std::unordered_map<const std::string*, const Registry::Entry*> map;
        for (const Registry::Entry& entry : Registry::All())
            map.emplace(entry.id, Registry::Find(entry.Id()));
        return map;
    }();
    const std::string& id = object.GetClassId();
    // A host writes the same class again and again: each thread keeps the last one it found.
    __attribute__((tls_model("initial-exec"))) static thread_local const std::string* lastId =
        nullptr;
    __attribute__((
        tls_model("initial-exec"))) static thread_local const Registry::Entry* lastEntry = nullptr;
    if (&id == lastId)
        return lastEntry;
    const auto found = byAddress.find(&id);
    const Registry::Entry* entry = found != byAddress.end() ? found->second : Registry::Find(id);
    if (found != byAddress.end())
    {
        lastId = &id;
        lastEntry = entry;
    }
    return entry;
}
} // namespace

std::string WriteOptions(const Settings& object, WriteForm form)
{
    KORVEL_OPTIONS_SCOPE;
    const Registry::Entry* entry = EntryOf(object);
    if (entry == nullptr || entry->write == nullptr)
        KORVEL_THROW(SettingsException,
                     "No option string can be written for " + object.GetClassId());
    return entry->write(object, form);
}

std::vector<KeyDescription> DescribeOptions(const std::string& id)
{
    const Registry::Entry* entry = Registry::Find(id);
    if (entry == nullptr)
        KORVEL_THROW(SettingsException, "Unknown class identifier " + id);
    if (entry->describe == nullptr)
        KORVEL_THROW(SettingsException, id + " has no option string");
    return entry->describe();
}

} // namespace Korvel::Proc
