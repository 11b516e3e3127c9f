#pragma once

// A node as a host keeps it in a project file: its identifier, the schema version of its class,
// its full option string and, for a node that moves over time, its animation text. A later
// library reads the text back as the same node: it refuses a version newer than the class knows,
// and runs the class's upgrade steps over a text of an older version.
//
// The text is one line, an option string of these keys, in this order:
//
//   node=SettingsAudioCompressor:version=1:options="levelIn=2:threshold=0.125:ratio=4:...":
//       animation='ratio="0=2;2000~=4"'
//
// (one line; broken here), where
//
//   node       the class identifier;
//   version    the class's schema version the node was written with: decimal digits, no sign,
//              no leading zero, at least 1;
//   options    the node's full option string (every key, so that a later change of a default
//              cannot change what the node was);
//   animation  the animation text (Animation.h); the key and its ':' are left out where the node
//              has no animation.
//
// A value is a run of parts, taken one after the other: a text in double quotes or in single
// quotes (everything up to the same quote, the other quote and ':' included), '%' and two
// hexadecimal digits (one byte), or any other single character. A value ends at the first ':'
// outside quotes, as in every option string. The writer quotes every option string and
// animation text whole, in as few quoted runs as its quotes allow (a text holding both kinds is
// split where it changes from one to the other), writes each control character (line ends, tab,
// DEL) as '%' and two upper-case hexadecimal digits, and writes the identifier and the version
// bare where they hold no special character. So every option string and animation text comes
// back exactly, and the text never holds a line end.

#include <Proc/Settings/Animation.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Settings.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Proc
{

// A node read from its stored text.
struct StoredNode
{
    std::unique_ptr<Settings> node;     // read from the (upgraded) option string
    std::optional<Animation> animation; // where the text has one, over the same option string
    // The version the text was written with; below the class's schema version when upgrade
    // steps ran (a host may then store the node anew).
    int storedVersion = 0;
};

// The parts of a stored-node text as they are written: nothing looked up, nothing upgraded.
struct StoredParts
{
    std::string id;
    int version = 1;
    StoredTexts texts;
};

// The text of `parts`; any identifier, option string and animation text reads back exactly.
// Throws SettingsException for a version below 1.
KORVEL_SETTINGS_EXPORT std::string WriteStoredParts(const StoredParts& parts);
// The parts of a stored-node text. Throws SettingsException where it does not read: a part
// missing or out of order, an unclosed quote, a bad '%', a control character, a version that is
// not a positive integer or does not fit an int.
KORVEL_SETTINGS_EXPORT StoredParts ReadStoredParts(std::string_view text);

// The stored-node text of `node`, with its full option string. Throws SettingsException when
// the node's class is not registered or has no option string to write.
KORVEL_SETTINGS_EXPORT std::string StoreNode(const Settings& node);
// The stored-node text of the node an animation moves: its identifier, the full option string
// of the node read from its options, and its text.
KORVEL_SETTINGS_EXPORT std::string StoreNode(const Animation& animation);

// Reads a stored-node text: creates the node of its identifier through the registry, runs the
// class's upgrade steps from the stored version up to the class's own, reads the option string
// and, where there is one, the animation. Throws SettingsException for a text that does not
// read (as ReadStoredParts), an unknown identifier, an identifier-only class, a version newer
// than the class knows, or an upgrade step that is not registered; what the option string or
// the animation throws propagates as the class and Animation::Read throw it. A failed read
// returns nothing and changes nothing.
KORVEL_SETTINGS_EXPORT StoredNode ReadStoredNode(std::string_view text);

// The common upgrade step: the key `from` is now called `to`, in the option string and in the
// animation (its track moves with the key). Pairs already named `to` are dropped, as the class
// that wrote the text did not read them; nested option strings (inside quotes) are left alone.
KORVEL_SETTINGS_EXPORT StoredTexts RenameKey(StoredTexts texts, std::string_view from,
                                             std::string_view to);
// The same for one option string (or animation text).
KORVEL_SETTINGS_EXPORT std::string RenameKey(std::string_view options, std::string_view from,
                                             std::string_view to);

} // namespace Korvel::Proc
