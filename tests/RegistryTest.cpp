// Every class with a CLASS_ID is registered exactly once, and every creatable one behaves as a
// settings object should.

#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/Registry.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

namespace
{

using Korvel::Proc::Registry;

// Class name -> header, for every class or struct of the library's headers that declares a
// static CLASS_ID: the declaration belongs to the nearest class head before it.
std::map<std::string, std::string> DeclaredClasses()
{
    std::map<std::string, std::string> classes;
    // Group 1 is set only for an `enum class` head, group 2 is the type's name. Excluding `;`, `{`
    // and `(` up to the brace skips forward declarations and makes the match end exactly at the
    // opening brace.
    const std::regex head(
        R"((enum\s+)?\b(?:class|struct)\s+(?:KORVEL_SETTINGS_EXPORT\s+)?(\w+)[^;{(]*\{)");
    // The semicolon must follow the name, so a definition with an initializer is not matched.
    const std::regex id(R"(static\s+(?:inline\s+)?const\s+std::string\s+CLASS_ID\s*;)");
    const auto root = std::filesystem::path(KORVEL_SOURCE_DIR) / "Proc" / "Settings";
    for (const auto& file : std::filesystem::directory_iterator(root))
    {
        if (file.path().extension() != ".h")
            continue;
        std::ifstream in(file.path());
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        for (auto d = std::sregex_iterator(text.begin(), text.end(), id);
             d != std::sregex_iterator(); ++d)
        {
            // The innermost class whose braces enclose the declaration.
            std::string owner;
            const auto at = static_cast<std::size_t>(d->position(0));
            for (auto h = std::sregex_iterator(text.begin(), text.end(), head);
                 h != std::sregex_iterator(); ++h)
            {
                // The head match ends with its opening brace, so a match at 100 of length 20 puts
                // the brace at 119.
                const auto open = static_cast<std::size_t>(h->position(0) + h->length(0) - 1);
                if (open > at || (*h)[1].matched) // enumerations do not own identifiers
                    continue;
                // Counts braces from the opening one, which raises the depth to 1; the brace that
                // brings it back to 0 closes the class.
                int depth = 0;
                std::size_t close = open;
                for (; close < text.size(); ++close)
                {
                    depth += text[close] == '{' ? 1 : text[close] == '}' ? -1 : 0;
                    if (depth == 0)
                        break;
                }
                // Heads come in text order, so a nested class overwrites its outer one. With an
                // outer class at 10 to 100 and an inner one at 30 to 60, a declaration at 40 ends
                // with the inner, and one at 80 keeps the outer.
                if (close > at)
                    owner = (*h)[2];
            }
            EXPECT_FALSE(owner.empty()) << "CLASS_ID outside a class in " << file.path();
            classes[owner] = file.path().filename().string();
        }
    }
    return classes;
}

TEST(Registry, EveryDeclaredClassIsRegisteredOnce)
{
    const auto declared = DeclaredClasses();
    // Guards the scan itself: with an empty map the first loop below would pass without checking
    // anything.
    ASSERT_EQ(declared.count("SettingsAudioCompressor"), 1u);
    std::map<std::string, int> registered;
    for (const auto& entry : Registry::All())
        ++registered[entry.className];
    // Indexing adds a missing name with count 0, so an unregistered class fails here as 0 against
    // 1.
    for (const auto& [name, header] : declared)
        EXPECT_EQ(registered[name], 1) << name << " (" << header << ") is not registered once";
    for (const auto& [name, count] : registered)
        EXPECT_TRUE(declared.count(name)) << name << " is registered but not found in a header";
}

TEST(Registry, IdentifiersAreUniqueAndFindable)
{
    std::set<std::string> seen;
    for (const auto& entry : Registry::All())
    {
        EXPECT_TRUE(seen.insert(entry.Id()).second) << "identifier twice: " << entry.Id();
        EXPECT_FALSE(entry.Id().empty()) << entry.className;
        // Fatal on null, because the next check dereferences the result.
        ASSERT_NE(Registry::Find(entry.Id()), nullptr);
        // If two entries shared an identifier, Find could return only one of them, and the class
        // names would differ for the other.
        EXPECT_STREQ(Registry::Find(entry.Id())->className, entry.className);
    }
    EXPECT_EQ(Registry::Find("no such node"), nullptr);
    EXPECT_EQ(Registry::Create("no such node"), nullptr);
}

TEST(Registry, CreatableClassesBehaveAsSettings)
{
    for (const auto& entry : Registry::All())
    {
        SCOPED_TRACE(entry.Id());
        if (entry.IdentifierOnly())
        {
            // Such an entry can be found, yet Create returns null for it just as for an unknown
            // identifier.
            EXPECT_EQ(Registry::Create(entry.Id()), nullptr);
            continue;
        }
        const std::unique_ptr<Korvel::Proc::Settings> settings = Registry::Create(entry.Id());
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->GetClassId(), entry.Id());
        const std::unique_ptr<Korvel::Proc::Settings> clone(settings->Clone());
        // A class that inherited its base's Clone would copy itself as the base and show up here
        // by a different identifier.
        EXPECT_EQ(clone->GetClassId(), entry.Id());
        if (entry.options != nullptr)
        {
            EXPECT_NO_THROW(settings->Deserialize(""));
            // A table without keys only for the nodes that take any string and change nothing.
            if (entry.options()->Keys().empty())
            {
                EXPECT_NO_THROW(settings->Deserialize("any:text=at all"));
                // The full form also writes values left at their defaults, so an empty result
                // shows there is no key to write.
                EXPECT_EQ(Korvel::Proc::WriteOptions(*settings, Korvel::Proc::WriteForm::Full), "");
            }
        }
    }
}

} // namespace
