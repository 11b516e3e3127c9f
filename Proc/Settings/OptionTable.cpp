#include <Proc/Settings/OptionTable.h>

#include <Core/Utils/OptionScan.h>
#include <Proc/Settings/Registry.h>

#include <cstring>

namespace Korvel::Proc
{
namespace
{

// The first eight bytes of `key` (fewer, zero-filled, for a shorter key), as one number.
unsigned long long PrefixOf(std::string_view key)
{
    unsigned long long prefix = 0;
    for (std::size_t i = 0; i < key.size() && i < 8; ++i)
        prefix |= static_cast<unsigned long long>(static_cast<unsigned char>(key[i])) << (8 * i);
    return prefix;
}

// The same for a key that lies inside `text`, read in one load where the text allows it.
unsigned long long PrefixIn(std::string_view key, std::string_view text)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    const char* const end = text.data() + text.size();
    const std::size_t n = key.size() < 8 ? key.size() : 8;
    unsigned long long word;
    if (n == 0)
        return 0;
    if (end - key.data() >= 8)
    {
        std::memcpy(&word, key.data(), 8);
        return n == 8 ? word : word & ((1ull << (8 * n)) - 1);
    }
    if (key.data() + n - text.data() >= 8)
    {
        std::memcpy(&word, key.data() + n - 8, 8);
        return word >> (8 * (8 - n));
    }
#else
    (void)text;
#endif
    return PrefixOf(key);
}

// Whether out[start, end) is `text`.
bool SameText(const std::string& out, std::size_t start, const std::string& text)
{
    return out.size() - start == text.size() &&
           std::memcmp(out.data() + start, text.data(), text.size()) == 0;
}

} // namespace

KeyRange DescribedRange(double low, double high, bool lowIncluded, bool highIncluded, bool clamps,
                        bool ignores, std::optional<double> replacement,
                        std::optional<double> period)
{
    return KeyRange{low, high, lowIncluded, highIncluded, clamps, ignores, replacement, period};
}

ColumnCore::ColumnCore() = default;
ColumnCore::ColumnCore(const ColumnCore& other) = default;
ColumnCore::ColumnCore(ColumnCore&& other) noexcept = default;
ColumnCore& ColumnCore::operator=(const ColumnCore& other) = default;
ColumnCore& ColumnCore::operator=(ColumnCore&& other) noexcept = default;
ColumnCore::~ColumnCore() = default;

void ColumnCore::AddRange(KeyRange range)
{
    info.ranges.push_back(std::move(range));
}

void ColumnCore::AddMeaning(std::string text, std::string meaning)
{
    info.meanings.emplace_back(std::move(text), std::move(meaning));
}

void ColumnCore::SetRule(std::string rule)
{
    info.rule = std::move(rule);
}

void ColumnCore::SetAbsent(std::string text)
{
    info.absentText = std::move(text);
}

void ColumnCore::SetGroup(int group)
{
    info.group = group;
}

void ColumnCore::SetNames(std::vector<std::string> names)
{
    info.kind = ValueKind::Enumeration;
    info.byName = true;
    info.values = std::move(names);
    info.choices.clear();
    for (std::size_t i = 0; i < info.values.size(); ++i)
        info.choices.push_back({static_cast<std::int64_t>(i), info.values[i]});
}

void ColumnCore::SetAlways()
{
    info.always = true;
}

void ColumnCore::SetAbout(std::string label, std::string meaning, Unit unit)
{
    info.label = std::move(label);
    info.meaning = std::move(meaning);
    info.unit = unit;
}

void ColumnCore::SetChoices(std::vector<EnumValue> choices)
{
    info.choices = std::move(choices);
    if (!info.byName)
    {
        // Codes: the listed ones are the values a host offers.
        info.values.clear();
        for (const EnumValue& choice : info.choices)
            info.values.push_back(std::to_string(choice.code));
    }
}

void ColumnCore::SetUnlisted(Unlisted unlisted)
{
    info.unlisted = unlisted;
}

void ColumnCore::SetAccepts(std::vector<std::string> identifiers)
{
    info.accepts = std::move(identifiers);
}

void ColumnCore::GuardWrite(Writable writable, std::string message)
{
    write = [write = std::move(write), writable = std::move(writable),
             message = std::move(message)](const void* object, WriteForm form, std::string& out)
    {
        if (!writable(object))
            Detail::ThrowUnwritable(message);
        return write(object, form, out);
    };
}

OptionRow::OptionRow() = default;
OptionRow::OptionRow(std::string key, ColumnCore column)
    : key(std::move(key)), column(std::move(column))
{
}
OptionRow::OptionRow(const OptionRow& other) = default;
OptionRow::OptionRow(OptionRow&& other) noexcept = default;
OptionRow& OptionRow::operator=(const OptionRow& other) = default;
OptionRow& OptionRow::operator=(OptionRow&& other) noexcept = default;
OptionRow::~OptionRow() = default;

namespace
{
// The rows in order, an inlined inner table's rows in its place; an inner key that the table
// has too is left to the table's own row.
std::vector<const OptionRow*> Flatten(const std::vector<const OptionRow*>& rows)
{
    std::vector<const OptionRow*> flat;
    for (const OptionRow* row : rows)
    {
        if (!row->inlined)
        {
            flat.push_back(row);
            continue;
        }
        for (const OptionRow& inner : *row->inlined)
        {
            bool own = false;
            for (const OptionRow* other : rows)
                own = own || (!other->inlined && other->key == inner.key);
            if (!own)
                flat.push_back(&inner);
        }
    }
    return flat;
}

// Appends "key=value" pairs, separated by ':', after an optional leading piece.
void Join(std::string& out, const std::optional<std::string>& leading,
          const std::vector<std::string>& keys, const OptionKeys::Texts& texts,
          const std::vector<bool>& selected)
{
    if (leading)
        out += *leading;
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        if (!texts[i] || !selected[i])
            continue;
        if (!out.empty() || leading)
            out += ':';
        out += keys[i];
        out += '=';
        out += *texts[i];
    }
}
} // namespace

OptionKeys::OptionKeys(const std::vector<const OptionRow*>& rows)
{
    const std::vector<const OptionRow*> flat = Flatten(rows);
    m_keys.reserve(flat.size());
    m_apply.reserve(flat.size());
    m_applyNumber.reserve(flat.size());
    m_write.reserve(flat.size());
    m_info.reserve(flat.size());
    for (const OptionRow* row : flat)
    {
        if (row->key.empty())
        {
            m_leading = row->column;
            continue;
        }
        m_keys.push_back(row->key);
        m_apply.push_back(row->column.apply);
        m_applyNumber.push_back(row->column.applyNumber);
        m_write.push_back(row->column.write);
        m_info.push_back(row->column.info);
        const KeyInfo& info = row->column.info;
        if (info.group != 0 || info.always || info.kind == ValueKind::Nested)
            m_plain = false;
    }
    if (m_leading)
        m_plain = false;
    m_index.reserve(m_keys.size());
    m_pairStarts.reserve(m_keys.size());
    for (const std::string& key : m_keys)
    {
        m_index.push_back({PrefixOf(key), key.size()});
        m_pairStarts.push_back(':' + key + '=');
    }
    m_nextSame.assign(m_keys.size(), m_keys.size());
    m_firstOfKey.assign(m_keys.size(), 1);
    for (std::size_t i = 0; i < m_keys.size(); ++i)
    {
        for (std::size_t j = i + 1; j < m_keys.size(); ++j)
        {
            if (m_keys[j] == m_keys[i])
            {
                m_nextSame[i] = j;
                m_firstOfKey[j] = 0;
                break;
            }
        }
    }
}

OptionKeys::~OptionKeys() = default;

void OptionKeys::DeserializeInto(void* target, const std::string& options) const
{
    if (options.empty())
        return;
    constexpr std::size_t kInline = 32;
    Found inlineFound[kInline]; // Collect fills as many slots as there are rows
    std::vector<Found> heapFound;
    Found* found = inlineFound;
    if (m_apply.size() > kInline)
    {
        heapFound.resize(m_apply.size());
        found = heapFound.data();
    }
    Collect(options, found);
    for (std::size_t i = 0; i < m_apply.size(); ++i)
    {
        if (found[i].data != nullptr)
            m_apply[i](target, std::string_view(found[i].data, found[i].size));
    }
}

void OptionKeys::ApplyTo(void* target, const std::map<std::string, std::string>& values) const
{
    for (std::size_t i = 0; i < m_apply.size(); ++i)
    {
        const auto found = values.find(m_keys[i]);
        if (found != values.end())
            m_apply[i](target, found->second);
    }
}

void OptionKeys::ApplyPairs(void* target,
                            const std::pair<std::string_view, std::string_view>* values,
                            std::size_t count) const
{
    for (std::size_t i = 0; i < m_apply.size(); ++i)
    {
        for (std::size_t j = count; j-- > 0;)
        {
            if (values[j].first == m_keys[i])
            {
                m_apply[i](target, values[j].second);
                break;
            }
        }
    }
}

std::optional<std::string> OptionKeys::TextOf(const ColumnCore::Write& write, const void* object,
                                              WriteForm form)
{
    std::string text;
    if (!write || !write(object, form, text))
        return std::nullopt;
    return text;
}

OptionKeys::Texts OptionKeys::TextsOfObject(const void* object, WriteForm form) const
{
    Texts texts(m_write.size());
    for (std::size_t i = 0; i < m_write.size(); ++i)
    {
        // A key that feeds several rows is written once, from its first row.
        if (m_firstOfKey[i])
            texts[i] = TextOf(m_write[i], object, form);
    }
    return texts;
}

std::optional<std::string> OptionKeys::LeadingOfObject(const void* object, WriteForm form) const
{
    if (!m_leading)
        return std::nullopt;
    return TextOf(m_leading->write, object, form);
}

void OptionKeys::AppendPairStart(std::string& out, std::size_t row, bool separated) const
{
    const std::string& start = m_pairStarts[row];
    out.append(start.data() + (separated ? 0 : 1), start.size() - (separated ? 0 : 1));
}

std::string OptionKeys::WriteObject(const void* object, WriteForm form, const Texts* defaults,
                                    const std::optional<std::string>* leadingDefault) const
{
    std::string out;
    if (form == WriteForm::Full || defaults == nullptr)
    {
        // Straight into one string: each row appends its pair, or takes it back when it has
        // nothing to write.
        out.reserve(16 * m_write.size());
        if (m_leading)
            m_leading->write(object, WriteForm::Full, out);
        for (std::size_t i = 0; i < m_write.size(); ++i)
        {
            if (!m_write[i] || !m_firstOfKey[i])
                continue;
            const std::size_t mark = out.size();
            AppendPairStart(out, i, mark != 0 || m_leading);
            if (!m_write[i](object, WriteForm::Full, out))
                out.resize(mark);
        }
        return out;
    }
    if (m_plain)
    {
        // No groups, no leading piece, nothing nested: each row appends its pair and takes it
        // back when its text is the default's.
        out.reserve(16 * m_write.size());
        for (std::size_t i = 0; i < m_write.size(); ++i)
        {
            if (!m_write[i] || !m_firstOfKey[i])
                continue;
            const std::size_t mark = out.size();
            AppendPairStart(out, i, mark != 0);
            const std::size_t start = out.size();
            if (!m_write[i](object, WriteForm::Full, out) ||
                ((*defaults)[i] && SameText(out, start, *(*defaults)[i])))
                out.resize(mark);
        }
        return out;
    }
    // Compared in the full form, written in the short one: a nested object that differs in one
    // inner key is written with that key only.
    Texts texts = TextsOfObject(object, WriteForm::Full);
    std::vector<bool> selected = Differing(texts, *defaults);
    bool any = false;
    for (std::size_t i = 0; i < texts.size(); ++i)
        any = any || selected[i];
    std::optional<std::string> leading = LeadingOfObject(object, WriteForm::Full);
    // The leading piece is written whenever anything is, since the class needs it first.
    if (!any && (leadingDefault == nullptr || leading == *leadingDefault))
        return out;
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        if (m_info[i].always && texts[i])
            selected[i] = true;
        if (selected[i] && m_info[i].kind == ValueKind::Nested)
            texts[i] = TextOf(m_write[i], object, WriteForm::Short);
    }
    Join(out, leading, m_keys, texts, selected);
    return out;
}

std::shared_ptr<const std::vector<OptionRow>>
OptionKeys::InlinedRows(std::function<const void*(const void*)> inner) const
{
    auto rows = std::make_shared<std::vector<OptionRow>>();
    for (std::size_t i = 0; i < m_write.size(); ++i)
    {
        ColumnCore column;
        column.apply = [](void*, std::string_view) {};
        column.write =
            [write = m_write[i], inner](const void* object, WriteForm form, std::string& out)
        { return write(inner(object), form, out); };
        column.info = m_info[i];
        column.info.readByClass = true;
        if (column.info.group != 0)
            column.info.group += 1000;
        rows->emplace_back(m_keys[i], std::move(column));
    }
    return rows;
}

void OptionKeys::Collect(std::string_view options, Found* found) const
{
    const std::size_t count = m_keys.size();
    for (std::size_t i = 0; i < count; ++i)
        found[i].data = nullptr;
    Core::Utils::Detail::OptionScanState scan(options);
    std::string_view key;
    std::string_view value;
    // Option strings usually list keys in table order, so the search for a key starts at the
    // row after the previous match and wraps around: most keys are found at the first row tried.
    std::size_t start = 0;
    while (Core::Utils::Detail::NextOption(scan, key, value))
    {
        const unsigned long long prefix = PrefixIn(key, options);
        for (std::size_t tried = 0; tried < count; ++tried)
        {
            std::size_t i = start + tried;
            if (i >= count)
                i -= count;
            const KeyIndex& candidate = m_index[i];
            if (candidate.size != key.size() || candidate.prefix != prefix ||
                (key.size() > 8 &&
                 std::memcmp(m_keys[i].data() + 8, key.data() + 8, key.size() - 8) != 0))
                continue;
            // A key given twice: the last one wins. A table may apply one key in two rows: the
            // match starts at the key's first row and follows the chain of its other rows.
            std::size_t row = i;
            if (!m_firstOfKey[row])
            {
                row = 0;
                while (m_keys[row] != m_keys[i])
                    ++row;
            }
            for (; row < count; row = m_nextSame[row])
                found[row] = {value.data(), value.size()};
            start = i + 1 == count ? 0 : i + 1;
            break;
        }
    }
}

std::vector<bool> OptionKeys::Differing(const Texts& texts, const Texts& defaults) const
{
    std::vector<bool> selected(texts.size(), false);
    for (std::size_t i = 0; i < texts.size(); ++i)
        selected[i] = texts[i].has_value() && (i >= defaults.size() || texts[i] != defaults[i]);
    // A group is written whole when one of its keys is: its keys take effect only together.
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        if (!selected[i] || m_info[i].group == 0)
            continue;
        for (std::size_t j = 0; j < texts.size(); ++j)
        {
            if (m_info[j].group == m_info[i].group && texts[j].has_value())
                selected[j] = true;
        }
    }
    return selected;
}

namespace
{

using Wide = __int128;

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

namespace
{
// What an enumeration's ranges do with a code outside its list, where the row does not say.
Unlisted UnlistedByRanges(const std::vector<KeyRange>& ranges)
{
    if (ranges.empty())
        return Unlisted::Stored;
    switch (OutsideOf(ranges.front()))
    {
    case Outside::Clamped:
        return Unlisted::Clamped;
    case Outside::Ignored:
        return Unlisted::Ignored;
    case Outside::Replaced:
        return Unlisted::Replaced;
    case Outside::Rejected:
    case Outside::Wrapped: // no enumeration wraps its codes
        break;
    }
    return Unlisted::Rejected;
}
} // namespace

std::vector<KeyDescription> OptionKeys::DescribeObject(const void* object) const
{
    const Texts defaults = TextsOfObject(object, WriteForm::Full);
    const std::optional<std::string> leadingDefault = LeadingOfObject(object, WriteForm::Full);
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
                                   info.absentText,
                                   info.label,
                                   info.meaning,
                                   info.unit,
                                   info.choices,
                                   info.unlisted,
                                   info.accepts};
        if (info.kind == ValueKind::Enumeration && !description.unlisted)
            description.unlisted = UnlistedByRanges(info.ranges);
        // The leading piece is read by the class before the table: never animated.
        description.animatable = key.empty() ? Animatable::No : AnimatableKind(info.kind);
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
    if (m_leading)
        add(std::string(), m_leading->info, leadingDefault);
    for (std::size_t i = 0; i < m_info.size(); ++i)
        add(m_keys[i], m_info[i], defaults[i]);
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
    const bool keyed = entry != nullptr && entry->write != nullptr && entry->options != nullptr &&
                       !entry->options()->Keys().empty();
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
