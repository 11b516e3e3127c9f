/*
 * Converts nodes and animated nodes to one line of text and back. On writing, StoreNode takes the
 * schema version from the registry entry and the full option string from the node, and
 * WriteStoredParts quotes and joins them. On reading, ReadStoredParts splits the line, then
 * ReadStoredNode checks the class and version, runs the upgrade steps one version at a time and
 * only then creates the node. RenameKey edits option strings for such steps. AppendQuoted and
 * PartsReader::Value are two halves of one format, so a change to either needs its counterpart in
 * the other.
 */
#include <Proc/Settings/StoredNode.h>

#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Throw.h>

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

namespace Korvel::Proc
{
namespace
{

constexpr std::string_view kNode = "node=";
constexpr std::string_view kVersion = ":version=";
constexpr std::string_view kOptions = ":options=";
constexpr std::string_view kAnimation = ":animation=";

bool IsControl(char c)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text
    // would be taken for control characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

void AppendByte(std::string& out, char c)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
}

// How far a run in `quote` quotes goes from `at`: up to that quote or a control character.
std::size_t RunLength(std::string_view text, std::size_t at, char quote)
{
    std::size_t end = at;
    while (end < text.size() && text[end] != quote && !IsControl(text[end]))
        ++end;
    return end - at;
}

// `text` as quoted runs, each in the quote that carries it further, with control characters as
// '%' and two digits; "" for the empty text.
void AppendQuoted(std::string& out, std::string_view text)
{
    if (text.empty())
    {
        out += "\"\"";
        return;
    }
    std::size_t at = 0;
    while (at < text.size())
    {
        // The escape has to stand outside the quotes, because the reader copies quoted text
        // literally; for the same reason a '%' within a run needs no escape.
        if (IsControl(text[at]))
        {
            AppendByte(out, text[at]);
            ++at;
            continue;
        }
        // The character here is no control character and cannot be both quotes, so one of the runs
        // is at least 1 long and the loop moves on. For a="b" the double run is 2 and the single
        // run 5, giving 'a="b"' in one piece; a tie goes to double quotes.
        const std::size_t inDouble = RunLength(text, at, '"');
        const std::size_t inSingle = RunLength(text, at, '\'');
        const char quote = inDouble >= inSingle ? '"' : '\'';
        const std::size_t length = std::max(inDouble, inSingle);
        out += quote;
        out.append(text.substr(at, length));
        out += quote;
        at += length;
    }
}

// Bare where it reads back as itself and a host trimming white space would not change it.
void AppendValue(std::string& out, std::string_view text)
{
    bool bare = !text.empty() && text.front() != ' ' && text.back() != ' ';
    for (const char c : text)
        bare = bare && c != ':' && c != '"' && c != '\'' && c != '%' && !IsControl(c);
    if (bare)
        out.append(text);
    else
        AppendQuoted(out, text);
}

// Accepts both cases although AppendByte writes upper case; -1 marks anything that is no digit.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Reads the parts of `text` into `parts`; what is wrong otherwise.
class PartsReader
{
public:
    explicit PartsReader(std::string_view text) : m_text(text) {}

    std::string Read(StoredParts& parts, std::string& version)
    {
        // Scans the whole line up front because Value copies quoted text unchecked, so a raw line
        // end inside quotes would otherwise pass. Bytes decoded from %XX later are not affected.
        for (std::size_t at = 0; at < m_text.size(); ++at)
        {
            if (IsControl(m_text[at]))
                return "a control character at position " + std::to_string(at) +
                       " (a stored node is one line; it writes them as %XX)";
        }
        std::string error;
        // The || chain fixes the order of the keys and stops at the first failure, which has
        // already put its message into error.
        if (!Key(kNode, "the identifier", error) || !Value(parts.id, error) ||
            !Key(kVersion, "the version", error) || !Value(version, error) ||
            !Key(kOptions, "the option string", error) || !Value(parts.texts.options, error))
            return error;
        if (m_at == m_text.size())
            return std::string();
        // Value stops only at the end or at a ':', so a ':' stands here and the key name is
        // expected one position further.
        if (m_text.compare(m_at, kAnimation.size(), kAnimation) != 0)
            return "expected 'animation=' or the end at position " + std::to_string(m_at + 1);
        m_at += kAnimation.size();
        // Value appends to an existing string, so the optional is filled first; an empty animation
        // then still counts as present, unlike a missing key.
        parts.texts.animation.emplace();
        if (!Value(*parts.texts.animation, error))
            return error;
        if (m_at != m_text.size())
            return "the text goes on after the animation, at position " + std::to_string(m_at);
        return std::string();
    }

private:
    // `key` ("name=", after a ':' but the first) at the reading position.
    bool Key(std::string_view key, const char* part, std::string& error)
    {
        if (m_at == m_text.size())
        {
            error = std::string(part) + " is missing";
            return false;
        }
        if (m_text.compare(m_at, key.size(), key) != 0)
        {
            // Points the message at the name rather than its ':': in node=X:options=... the
            // reading position is 6 and the message says 7.
            const std::size_t name = key.front() == ':' ? 1 : 0;
            error = "expected '" + std::string(key.substr(name)) + "' at position " +
                    std::to_string(m_at + name);
            return false;
        }
        m_at += key.size();
        return true;
    }

    // The value at the reading position, up to a ':' outside quotes or the end.
    bool Value(std::string& value, std::string& error)
    {
        // Neighbouring parts are joined: a"b:c"%41 reads as ab:cA, with the quoted ':' kept and 4
        // * 16 + 1 = 65 giving the A.
        while (m_at < m_text.size() && m_text[m_at] != ':')
        {
            const char c = m_text[m_at];
            if (c == '"' || c == '\'')
            {
                const std::size_t closing = m_text.find(c, m_at + 1);
                if (closing == std::string_view::npos)
                {
                    error = std::string("the quote ") + c + " at position " + std::to_string(m_at) +
                            " is never closed";
                    return false;
                }
                value.append(m_text.substr(m_at + 1, closing - m_at - 1));
                m_at = closing + 1;
                continue;
            }
            if (c == '%')
            {
                // The bounds are checked before each digit is read, so a '%' at the end of the
                // text yields -1 and the error below.
                const int high = m_at + 1 < m_text.size() ? HexDigit(m_text[m_at + 1]) : -1;
                const int low = m_at + 2 < m_text.size() ? HexDigit(m_text[m_at + 2]) : -1;
                if (high < 0 || low < 0)
                {
                    error = "the '%' at position " + std::to_string(m_at) +
                            " is not followed by two hexadecimal digits";
                    return false;
                }
                value += static_cast<char>(high * 16 + low);
                m_at += 3;
                continue;
            }
            value += c;
            ++m_at;
        }
        return true;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

// The version's number; 0 where the text is not a positive integer, -1 where it is too large.
int VersionNumber(const std::string& text)
{
    // Demanding 1 to 9 in front rejects a sign, a space and leading zeros, so -1 and 007 both give
    // 0.
    if (text.empty() || text.front() < '1' || text.front() > '9')
        return 0;
    int version = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
    if (error == std::errc::result_out_of_range)
        return -1;
    // from_chars stops at the first character that is no digit and still reports success, so 12a
    // is caught only by comparing the end.
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return version;
}

// The pieces of an option string, as the option reader splits it: at each ':' outside quotes.
// `rewrite` is handed each piece's text, may change it, and returns false to leave it out. A quote
// that is never closed ends the walk: the rest is kept as it stands, for the reader to report.
template <class Rewrite> std::string RewritePieces(std::string_view options, Rewrite rewrite)
{
    std::string out;
    // True until a piece has been written, not until one has been visited, so dropping the first
    // piece leaves no stray ':' in front.
    bool first = true;
    std::size_t piece = 0;
    for (;;)
    {
        std::size_t end = piece;
        bool closed = true;
        while (end < options.size() && options[end] != ':')
        {
            if (options[end] == '"' || options[end] == '\'')
            {
                const std::size_t closing = options.find(options[end], end + 1);
                if (closing == std::string_view::npos)
                {
                    closed = false;
                    break;
                }
                // Jumps to the closing quote, and the increment below steps past it, so a ':'
                // inside quotes never ends a piece.
                end = closing;
            }
            ++end;
        }
        if (!closed)
        {
            if (!first)
                out += ':';
            out.append(options.substr(piece));
            return out;
        }
        std::string text(options.substr(piece, end - piece));
        if (rewrite(text))
        {
            if (!first)
                out += ':';
            out += text;
            first = false;
        }
        if (end == options.size())
            return out;
        piece = end + 1;
    }
}

bool IsOptionSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

std::string WriteStoredParts(const StoredParts& parts)
{
    // The reader refuses versions below 1, so writing one would give a text that cannot be read
    // back.
    if (parts.version < 1)
        KORVEL_THROW(SettingsException, "Can't write stored node " + parts.id + ": the version " +
                                            std::to_string(parts.version) + " is below 1");
    std::string text(kNode);
    AppendValue(text, parts.id);
    text += kVersion;
    text += std::to_string(parts.version);
    text += kOptions;
    AppendQuoted(text, parts.texts.options);
    if (parts.texts.animation)
    {
        text += kAnimation;
        AppendQuoted(text, *parts.texts.animation);
    }
    return text;
}

StoredParts ReadStoredParts(std::string_view text)
{
    StoredParts parts;
    std::string version;
    const std::string error = PartsReader(text).Read(parts, version);
    if (!error.empty())
        KORVEL_THROW(SettingsException, "Can't read stored node: " + error);
    parts.version = VersionNumber(version);
    if (parts.version == 0)
        KORVEL_THROW(SettingsException, "Can't read stored node: the version '" + version +
                                            "' is not a positive integer");
    if (parts.version < 0)
        KORVEL_THROW(SettingsException,
                     "Can't read stored node: the version " + version + " is too large");
    return parts;
}

std::string StoreNode(const Settings& node)
{
    const std::string& id = node.GetClassId();
    const Registry::Entry* entry = Registry::Find(id);
    if (entry == nullptr)
        KORVEL_THROW(SettingsException, "Can't store node " + id + ": its class is not registered");
    return WriteStoredParts({id, entry->schemaVersion, {WriteOptions(node, WriteForm::Full), {}}});
}

std::string StoreNode(const Animation& animation)
{
    const Registry::Entry* entry = Registry::Find(animation.Id());
    // This overload needs create, unlike the one above, because a node must be built from the
    // animation's options before its full option string can be written.
    if (entry == nullptr || entry->create == nullptr)
        KORVEL_THROW(SettingsException,
                     "Can't store node " + animation.Id() + ": its class is not registered");
    const std::unique_ptr<Settings> node = entry->create();
    node->Deserialize(animation.Options());
    return WriteStoredParts({animation.Id(),
                             entry->schemaVersion,
                             {WriteOptions(*node, WriteForm::Full), animation.Write()}});
}

StoredNode ReadStoredNode(std::string_view text)
{
    StoredParts parts = ReadStoredParts(text);
    const int version = parts.version;
    const Registry::Entry* entry = Registry::Find(parts.id);
    if (entry == nullptr)
        KORVEL_THROW(SettingsException,
                     "Can't read stored node: unknown class identifier '" + parts.id + "'");
    if (entry->IdentifierOnly())
        KORVEL_THROW(SettingsException, "Can't read stored node: '" + parts.id +
                                            "' is identifier-only, the library cannot create it");
    if (version > entry->schemaVersion)
        KORVEL_THROW(SettingsException,
                     "Can't read stored node " + parts.id + ": it was written with version " +
                         std::to_string(version) + ", and this library knows versions up to " +
                         std::to_string(entry->schemaVersion));
    StoredTexts texts = std::move(parts.texts);
    // A text of version 1 for a class at 3 takes the steps from 1 and from 2, each fed the result
    // of the last; equal versions skip the loop.
    for (int from = version; from < entry->schemaVersion; ++from)
    {
        const UpgradeStep step = Registry::FindUpgrade(parts.id, from);
        if (step == nullptr)
            KORVEL_THROW(SettingsException,
                         "Can't read stored node " + parts.id + ": no upgrade step from version " +
                             std::to_string(from) + " to " + std::to_string(from + 1));
        texts = step(std::move(texts));
    }
    StoredNode stored;
    stored.node = entry->create();
    stored.node->Deserialize(texts.options);
    // Reads over the upgraded options, the same string the node was read from, so node and
    // animation agree on the keys.
    if (texts.animation)
        stored.animation.emplace(Animation::Read(parts.id, texts.options, *texts.animation));
    stored.storedVersion = version;
    return stored;
}

std::string RenameKey(std::string_view options, std::string_view from, std::string_view to)
{
    // Needed because the callback drops a key equal to `to` before looking at `from`; with equal
    // names it would delete the pair.
    if (from == to)
        return std::string(options);
    return RewritePieces(options,
                         [&](std::string& piece)
                         {
                             // The key: before the piece's first '=', without white space.
                             const std::size_t equals = piece.find('=');
                             if (equals == std::string::npos)
                                 return true;
                             // Only the span between the spaces is replaced, so white space around
                             // the key stays as it was.
                             std::size_t first = 0;
                             std::size_t last = equals;
                             while (first < last && IsOptionSpace(piece[first]))
                                 ++first;
                             while (last > first && IsOptionSpace(piece[last - 1]))
                                 --last;
                             const std::string_view key(piece.data() + first, last - first);
                             // Comes before the test for `from` and sees the name as it was in the
                             // input: renaming a to b in a=1:b=2 gives b=1, with the old b=2
                             // dropped.
                             if (key == to)
                                 return false;
                             if (key == from)
                                 piece.replace(first, last - first, to);
                             return true;
                         });
}

// Takes the texts by value so an upgrade step can move them through; an absent animation stays
// absent.
StoredTexts RenameKey(StoredTexts texts, std::string_view from, std::string_view to)
{
    texts.options = RenameKey(texts.options, from, to);
    if (texts.animation)
        texts.animation = RenameKey(*texts.animation, from, to);
    return texts;
}

} // namespace Korvel::Proc
