#include <Proc/Settings/OptionTable.h>

#include <Proc/Settings/Registry.h>

namespace Korvel::Proc
{
namespace
{

// Keys are short: a plain loop beats a call to memcmp.
bool SameText(const std::string& a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < b.size(); ++i)
    {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace

OptionKeys::OptionKeys(std::vector<std::string> keys)
    : m_keys(std::move(keys)), m_nextSame(m_keys.size(), m_keys.size()),
      m_firstOfKey(m_keys.size(), true)
{
    for (std::size_t i = 0; i < m_keys.size(); ++i)
    {
        for (std::size_t j = i + 1; j < m_keys.size(); ++j)
        {
            if (m_keys[j] == m_keys[i])
            {
                m_nextSame[i] = j;
                m_firstOfKey[j] = false;
                break;
            }
        }
    }
}

void OptionKeys::Collect(std::string_view options, Found* found) const
{
    const std::size_t count = m_keys.size();
    for (std::size_t i = 0; i < count; ++i)
        found[i].data = nullptr;
    Core::Utils::OptionTokenizer tokenizer(options);
    std::string_view key;
    std::string_view value;
    // Option strings usually list keys in table order, so the search for a key starts at the
    // row after the previous match and wraps around: most keys are found at the first row tried.
    std::size_t start = 0;
    while (tokenizer.Next(key, value))
    {
        for (std::size_t tried = 0; tried < count; ++tried)
        {
            std::size_t i = start + tried;
            if (i >= count)
                i -= count;
            const std::string& candidate = m_keys[i];
            if (!SameText(candidate, key))
                continue;
            // A key given twice: the last one wins. A table may apply one key in two rows: the
            // match starts at the key's first row and follows the chain of its other rows.
            std::size_t row = i;
            if (!m_firstOfKey[row])
            {
                row = 0;
                while (m_keys[row] != candidate)
                    ++row;
            }
            for (; row < count; row = m_nextSame[row])
                found[row] = {value.data(), value.size()};
            start = i + 1 == count ? 0 : i + 1;
            break;
        }
    }
}

std::vector<bool> OptionKeys::Differing(const std::vector<std::optional<std::string>>& texts,
                                        const std::vector<std::optional<std::string>>& defaults,
                                        const std::vector<int>& groups) const
{
    std::vector<bool> selected(texts.size(), false);
    for (std::size_t i = 0; i < texts.size(); ++i)
        selected[i] = texts[i].has_value() && (i >= defaults.size() || texts[i] != defaults[i]);
    // A group is written whole when one of its keys is: its keys take effect only together.
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        if (!selected[i] || groups[i] == 0)
            continue;
        for (std::size_t j = 0; j < texts.size(); ++j)
        {
            if (groups[j] == groups[i] && texts[j].has_value())
                selected[j] = true;
        }
    }
    return selected;
}

void OptionKeys::Join(std::string& out, const std::optional<std::string>& leading,
                      const std::vector<std::string>& keys,
                      const std::vector<std::optional<std::string>>& texts,
                      const std::vector<bool>* selected)
{
    if (leading)
        out += *leading;
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        if (!texts[i] || (selected != nullptr && !(*selected)[i]))
            continue;
        if (!out.empty() || leading)
            out += ':';
        out += keys[i];
        out += '=';
        out += *texts[i];
    }
}

namespace
{

using Wide = __int128;

bool IsIntegerKind(ValueKind kind)
{
    return kind == ValueKind::Integer || kind == ValueKind::Unsigned ||
           kind == ValueKind::Boolean || kind == ValueKind::Enumeration;
}

// One end exactly, from its integer form or, for a range declared in doubles (enumeration
// codes), from its double; cut to [least, most].
Wide ExactEnd(const std::optional<std::int64_t>& integer,
              const std::optional<std::uint64_t>& unsignedEnd, double value, Wide least, Wide most)
{
    Wide end = 0;
    if (integer)
        end = *integer;
    else if (unsignedEnd)
        end = *unsignedEnd;
    else if (!(value > static_cast<double>(least)))
        end = least;
    else if (!(value < static_cast<double>(most)))
        end = most;
    else
        end = static_cast<Wide>(value);
    return end < least ? least : end > most ? most : end;
}

// An integer key's ranges with exact ends inside what the key keeps: the integer read, at the
// width and in the signedness the value is kept in.
KeyRange ExactRange(KeyRange range, bool isUnsigned, int keptBits)
{
    const int bits = keptBits;
    const Wide most = isUnsigned ? (Wide(1) << bits) - 1 : (Wide(1) << (bits - 1)) - 1;
    const Wide least = isUnsigned ? Wide(0) : -(Wide(1) << (bits - 1));
    const Wide low = ExactEnd(range.lowInteger, range.lowUnsigned, range.low, least, most);
    const Wide high = ExactEnd(range.highInteger, range.highUnsigned, range.high, least, most);
    range.low = static_cast<double>(low);
    range.high = static_cast<double>(high);
    range.lowInteger = range.highInteger = std::nullopt;
    range.lowUnsigned = range.highUnsigned = std::nullopt;
    if (isUnsigned)
    {
        range.lowUnsigned = static_cast<std::uint64_t>(low);
        range.highUnsigned = static_cast<std::uint64_t>(high);
    }
    else
    {
        range.lowInteger = static_cast<std::int64_t>(low);
        range.highInteger = static_cast<std::int64_t>(high);
    }
    return range;
}

} // namespace

std::vector<KeyDescription>
OptionKeys::Describe(const std::optional<KeyInfo>& leading,
                     const std::optional<std::string>& leadingDefault,
                     const std::vector<KeyInfo>& infos,
                     const std::vector<std::optional<std::string>>& defaults) const
{
    std::vector<KeyDescription> result;
    const auto add = [&result](const std::string& key, const KeyInfo& info,
                               const std::optional<std::string>& text)
    {
        KeyDescription description{key,
                                   info.kind,
                                   info.values,
                                   info.byName,
                                   info.ranges,
                                   text.has_value(),
                                   text.value_or(std::string()),
                                   info.group,
                                   info.readBits,
                                   info.keptBits,
                                   info.keptUnsigned,
                                   info.plainNumber,
                                   info.meanings,
                                   info.rule,
                                   info.absentText};
        const bool integer = IsIntegerKind(info.kind) && !info.byName;
        if (integer && description.readBits == 0)
        {
            // Rows that read enumeration codes as int themselves.
            description.readBits = 32;
            description.keptBits = 32;
        }
        if (integer)
        {
            for (KeyRange& range : description.ranges)
                range = ExactRange(range, description.keptUnsigned, description.keptBits);
        }
        result.push_back(std::move(description));
    };
    if (leading)
        add(std::string(), *leading, leadingDefault);
    for (std::size_t i = 0; i < infos.size(); ++i)
        add(m_keys[i], infos[i], defaults[i]);
    return result;
}

std::vector<float> ParseFloatList(std::string_view text)
{
    // The pieces SplitString gives, found without a stream: every piece between commas, except
    // that a trailing comma ends the list instead of adding an empty piece.
    const std::string list = Core::Utils::RemoveQuotes(text);
    std::vector<float> values;
    std::string_view rest(list);
    while (!rest.empty())
    {
        const std::size_t comma = rest.find(',');
        values.push_back(Core::Utils::StoF(rest.substr(0, comma)));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return values;
}

void AppendNested(std::string& out, const Settings& inner, WriteForm form)
{
    // An inner class without keys is written as its identifier alone.
    const Registry::Entry* entry = Registry::Find(inner.GetClassId());
    const bool keyed = entry != nullptr && entry->write != nullptr;
    const std::string text =
        keyed ? inner.GetClassId() + "=" + WriteOptions(inner, form) : inner.GetClassId();
    // Always enclosed, so that the inner string's own ':' and '=' stay inside it.
    for (const char quote : {'"', '\''})
    {
        const std::string candidate = quote + text + quote;
        if (IsOneValue(candidate))
        {
            out += candidate;
            return;
        }
    }
    KORVEL_ROW_THROW(SettingsException, "Can't write the inner option string of " +
                                            inner.GetClassId() + ": it holds both kinds of quotes");
}

namespace Detail
{
void ThrowUnnamed(const std::string& names)
{
    KORVEL_ROW_THROW(SettingsException, "Can't write a value that has none of the names " + names);
}

void ThrowUnwritable(const std::string& message)
{
    KORVEL_ROW_THROW(SettingsException, message);
}
} // namespace Detail

const char* ValueKindName(ValueKind kind)
{
    switch (kind)
    {
    case ValueKind::Integer:
        return "integer";
    case ValueKind::Unsigned:
        return "unsigned";
    case ValueKind::Float:
        return "float";
    case ValueKind::Double:
        return "double";
    case ValueKind::Boolean:
        return "boolean";
    case ValueKind::Text:
        return "text";
    case ValueKind::Enumeration:
        return "enumeration";
    case ValueKind::FrameSize:
        return "frame size";
    case ValueKind::Nested:
        return "nested";
    case ValueKind::FloatList:
        return "float list";
    }
    return "unknown";
}

} // namespace Korvel::Proc
