// Any bytes, three ways:
//
// - as a stored-node text: reading it (parts, then the node) must only ever throw documented
//   types. Parts that read are written as a text that reads back to the same parts and writes
//   the same text again, on one line. A node that reads is stored anew as a text that reads back
//   to a node with the same full option string, and its animation to one that writes the same.
// - as the parts themselves: the input (split at its first two tabs into identifier, option
//   string and animation) written and read back comes back exactly.
// - as an option string whose key `level` is renamed to `gain`: where the option reader reads
//   the string, the result holds no `level` and its `gain` is the old `level`.
//
// The binary registers TestGain (tests/upgrade/TestGain.h), at version 3: its key `amount` was
// `level` in version 1 and `gain` in version 2, so texts of the older versions run the upgrade
// steps.

#include "FuzzSupport.h"
#include "TestGain.h"

#include <Core/Utils/Options.h>
#include <Proc/Settings/StoredNode.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace Korvel;

namespace
{

bool OneLine(const std::string& text)
{
    for (const char c : text)
    {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

// Reads the parts of `text`: false where it is refused, as only SettingsException may refuse it.
bool ReadParts(const char* operation, const std::string& text, Proc::StoredParts& parts)
{
    try
    {
        parts = Proc::ReadStoredParts(text);
        return true;
    }
    catch (const Proc::SettingsException&)
    {
        return false;
    }
    catch (const std::exception& e)
    {
        Fuzz::Fail(std::string(operation) + " threw " + typeid(e).name() + ": " + e.what());
    }
}

void AsStoredText(const std::string& text)
{
    Proc::StoredParts parts;
    if (!ReadParts("ReadStoredParts", text, parts))
        return;
    const std::string written = Proc::WriteStoredParts(parts);
    Fuzz::Expect(OneLine(written), "written parts are not one line");
    Proc::StoredParts again;
    if (!ReadParts("ReadStoredParts of written parts", written, again))
        Fuzz::Fail("written parts do not read back: " + written);
    Fuzz::Expect(again.id == parts.id && again.version == parts.version &&
                     again.texts == parts.texts,
                 "written parts read back as other parts");
    Fuzz::Expect(Proc::WriteStoredParts(again) == written, "written parts are not a fixpoint");

    Proc::StoredNode stored;
    if (!Fuzz::Documented("ReadStoredNode", [&] { stored = Proc::ReadStoredNode(text); }))
        return;
    Fuzz::Expect(stored.node != nullptr, "a node read as nothing");
    const Proc::Registry::Entry* entry = Proc::Registry::Find(stored.node->GetClassId());
    Fuzz::Expect(entry != nullptr && stored.storedVersion == parts.version,
                 "a node read from another version than stored");
    if (entry->write == nullptr)
        return;
    // Stored anew, the node reads back as itself (a text of a class without a writer may read,
    // but such a node cannot be stored).
    std::string anew;
    if (!Fuzz::Documented("StoreNode",
                          [&] {
                              anew = stored.animation ? Proc::StoreNode(*stored.animation)
                                                      : Proc::StoreNode(*stored.node);
                          }))
        return; // a text no quoting can carry inside the option string
    Proc::StoredNode back;
    if (!Fuzz::Documented("ReadStoredNode of the node stored anew",
                          [&] { back = Proc::ReadStoredNode(anew); }))
        Fuzz::Fail("a node stored anew does not read back: " + anew);
    const std::string full = Proc::WriteOptions(*stored.node, Proc::WriteForm::Full);
    // Not-a-number never equals itself, but its text is the same.
    Fuzz::Expect(Proc::WriteOptions(*back.node, Proc::WriteForm::Full) == full,
                 "a node stored anew reads back as another node");
    Fuzz::Expect(back.animation.has_value() == stored.animation.has_value(),
                 "an animation got lost or appeared");
    if (stored.animation)
        Fuzz::Expect(back.animation->Write() == stored.animation->Write(),
                     "an animation stored anew reads back as another");
}

void AsParts(std::string_view input)
{
    Proc::StoredParts parts;
    const auto first = input.find('\t');
    parts.id = std::string(input.substr(0, first));
    if (first != std::string_view::npos)
    {
        const std::string_view rest = input.substr(first + 1);
        const auto second = rest.find('\t');
        parts.texts.options = std::string(rest.substr(0, second));
        if (second != std::string_view::npos)
            parts.texts.animation = std::string(rest.substr(second + 1));
    }
    parts.version = 1 + static_cast<int>(input.size() % 1000);
    const std::string text = Proc::WriteStoredParts(parts);
    Fuzz::Expect(OneLine(text), "parts are not written on one line");
    Proc::StoredParts read;
    if (!ReadParts("ReadStoredParts of written parts", text, read))
        Fuzz::Fail("written parts do not read back: " + text);
    Fuzz::Expect(read.id == parts.id && read.version == parts.version && read.texts == parts.texts,
                 "parts do not come back exactly");
}

void AsRenamed(const std::string& options)
{
    static const std::vector<std::string> keys{"level", "gain"};
    std::map<std::string, std::string> before;
    if (!Fuzz::Documented("GetOptionsMap",
                          [&] { before = Core::Utils::GetOptionsMap(options, keys); }))
        return;
    const std::string renamed = Proc::RenameKey(options, "level", "gain");
    std::map<std::string, std::string> after;
    if (!Fuzz::Documented("GetOptionsMap of the renamed string",
                          [&] { after = Core::Utils::GetOptionsMap(renamed, keys); }))
        Fuzz::Fail("a renamed string does not read: " + renamed);
    Fuzz::Expect(after.count("level") == 0, "a renamed string still has the old key");
    const auto old = before.find("level");
    const auto now = after.find("gain");
    Fuzz::Expect((old == before.end()) == (now == after.end()),
                 "the new key is not where the old one was");
    if (old != before.end())
        Fuzz::Expect(old->second == now->second, "the new key has another value");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    AsStoredText(input);
    AsParts(input);
    AsRenamed(input);
    return 0;
}
