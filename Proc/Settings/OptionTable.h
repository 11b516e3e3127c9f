#pragma once

// The option keys of a settings class, declared once as a table: each row is a key, in the
// order the class applies it, what happens to its value, and where it is read back. The table
// reads an option string (Deserialize), writes an object back as one (Write), and describes its
// keys for hosts and tools (Describe). Rows are built with the helpers below:
//
//   {"ratio", Set(&S::SetRatio, &S::GetRatio).Rejects(S::RATIO_RANGE)}
//                                                  convert to the setter's argument type, call it
//                                                  (.Clamps(range), .Replaces(range, value): what
//                                                  happens to values outside instead)
//   {"threshold", Set<float>(&S::SetThreshold, &S::GetThreshold)}
//                                                  convert as float, pass to the setter
//   {"decay", Store(&S::m_decay)}                 convert to the field's type, store unchecked
//   {"link", Code<EffectException>(&S::m_link, 2, "Unknown value of link type")}
//   {"type", Checked<SettingsException, int>(&S::m_type, kTypes, "Invalid type")}
//                                                  convert as int, check, store in the field
//   {"mode", Name<EffectException>(&S::m_mode, kModeNames, "Unknown …")}
//   {"blendMode", NameOrUnchanged(&S::m_mode, kModeNames)}
//                                                  by name without quotes; unknown names ignored
//   {"points", Table::Custom<double>(apply, get)} anything else: a reader and a getter
//   Table::Inline(Inner::Options(), &S::GetInner)  an inner object's keys, in the same string
//   {"angle", Table::OnTarget(Store(&S::m_angle))}
//                                                  a plain row where the table reads into a
//                                                  Reading that holds the object as `target`
//   {"level", Table::FixedDouble(apply, get)}    a double written without an exponent
//
// Conversions follow the library's one codec per value kind (ParseValue and WriteValue below).
// Nothing here catches: the first failing key ends Deserialize, and keys applied before it keep
// their values.

#include <Core/Utils/Convert.h>
#include <Core/Utils/Options.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/KeyDescription.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Throw.h>
#include <Proc/Settings/ValueText.h>

#include <boost/assert/source_location.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Korvel::Proc
{

class Settings;

// A comma list of floats: one pair of enclosing quotes removed, the rest split at every ',' as
// SplitString splits it (an empty text gives no value, a trailing ',' adds none, two adjacent
// ones an empty piece, which does not convert), each piece read as a float.
KORVEL_SETTINGS_EXPORT std::vector<float> ParseFloatList(std::string_view text);

// The conversion of one value text to a value of type V.
template <class V> V ParseValue(std::string_view text)
{
    using namespace Korvel::Core::Utils;
    if constexpr (std::is_same_v<V, bool>)
        return StoI(text) != 0; // 0 is false, any other integer true; words are rejected
    else if constexpr (std::is_same_v<V, float>)
        return StoF(text);
    else if constexpr (std::is_same_v<V, double>)
        return StoD(text);
    else if constexpr (std::is_same_v<V, std::string>)
        return RemoveQuotes(text);
    else if constexpr (std::is_same_v<V, std::vector<float>>)
        return ParseFloatList(text);
    else if constexpr (std::is_enum_v<V>)
        return static_cast<V>(StoI(text)); // integer code, narrowed unchecked
    else if constexpr (std::is_integral_v<V> && sizeof(V) == 8 && std::is_signed_v<V>)
        return static_cast<V>(StoLL(text));
    else if constexpr (std::is_integral_v<V> && sizeof(V) == 8)
        return static_cast<V>(StoULL(text));
    else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>)
        return static_cast<V>(StoI(text)); // narrower fields keep the low bits
    else if constexpr (std::is_integral_v<V>)
        return static_cast<V>(StoUL(text)); // narrower fields keep the low bits
    else
        static_assert(sizeof(V) == 0, "no conversion for this value type");
}

// The text of a value of type V that ParseValue<V> reads back to the same value.
template <class V> void WriteValue(std::string& out, const V& value)
{
    if constexpr (std::is_same_v<V, bool> || std::is_floating_point_v<V> ||
                  std::is_same_v<V, std::vector<float>>)
        AppendValue(out, value);
    else if constexpr (std::is_same_v<V, std::string>)
        AppendText(out, value);
    else if constexpr (std::is_enum_v<V>)
        AppendValue(out, static_cast<long long>(value));
    else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>)
        AppendValue(out, static_cast<long long>(value));
    else if constexpr (std::is_integral_v<V>)
        AppendValue(out, static_cast<unsigned long long>(value));
    else
        static_assert(sizeof(V) == 0, "no conversion for this value type");
}

// The kind of value ParseValue<V> reads.
template <class V> constexpr ValueKind KindOf()
{
    if constexpr (std::is_same_v<V, bool>)
        return ValueKind::Boolean;
    else if constexpr (std::is_same_v<V, float>)
        return ValueKind::Float;
    else if constexpr (std::is_same_v<V, double>)
        return ValueKind::Double;
    else if constexpr (std::is_same_v<V, std::string>)
        return ValueKind::Text;
    else if constexpr (std::is_same_v<V, std::vector<float>>)
        return ValueKind::FloatList;
    else if constexpr (std::is_enum_v<V>)
        return ValueKind::Enumeration;
    else if constexpr (std::is_signed_v<V>)
        return ValueKind::Integer;
    else
        return ValueKind::Unsigned;
}

// The bits ParseValue<V> reads an integer in, and the bits it keeps of it; zero for values that
// are not integers.
template <class V> constexpr int ReadBitsOf()
{
    if constexpr (std::is_same_v<V, bool> || std::is_enum_v<V>)
        return 32;
    else if constexpr (std::is_integral_v<V> && sizeof(V) == 8)
        return 64;
    else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>)
        return 32;
    else if constexpr (std::is_integral_v<V>)
        return static_cast<int>(8 * sizeof(unsigned long));
    else
        return 0;
}
template <class V> constexpr int KeptBitsOf()
{
    if constexpr (std::is_same_v<V, bool>)
        return 32; // the integer read is tested against 0, not narrowed
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
        return static_cast<int>(8 * sizeof(V));
    else
        return 0;
}

// What a row says about its key, whatever its class.
struct KeyInfo
{
    ValueKind kind = ValueKind::Text;
    std::vector<std::string> values; // an enumeration's names or codes
    bool byName = false;
    std::vector<KeyRange> ranges; // integer ends beyond what the key keeps are cut to it
    int group = 0;
    bool always = false; // written in the short form whenever anything is
    int readBits = 0;    // integer kinds: as KeyDescription says
    int keptBits = 0;
    bool keptUnsigned = false;
    bool plainNumber = false;
    std::vector<std::pair<std::string, std::string>> meanings;
    std::string rule;
    std::optional<std::string> absentText;
    std::string label;
    std::string meaning;
    Unit unit = Unit::None;
    std::vector<EnumValue> choices;
    std::optional<Unlisted> unlisted;
    std::vector<std::string> accepts;
    bool readByClass = false; // an inner table's row: the class reads it, the row does nothing

    // The kind and bits of a value read as V.
    template <class V> void Conversion()
    {
        kind = KindOf<V>();
        readBits = ReadBitsOf<V>();
        keptBits = KeptBitsOf<V>();
        if constexpr (std::is_enum_v<V>)
            keptUnsigned = std::is_unsigned_v<std::underlying_type_t<V>>;
        else
            keptUnsigned = std::is_unsigned_v<V> && !std::is_same_v<V, bool>;
    }
    // The value read is kept as a Kept, where that is an integer no wider than what is read.
    template <class Kept> void Keeps()
    {
        if constexpr (std::is_integral_v<Kept> && !std::is_same_v<Kept, bool>)
        {
            if (readBits != 0 && KeptBitsOf<Kept>() <= keptBits)
            {
                keptBits = KeptBitsOf<Kept>();
                keptUnsigned = std::is_unsigned_v<Kept>;
            }
        }
    }
};

// A range as a description gives it; integer ends are kept exactly.
KORVEL_SETTINGS_EXPORT KeyRange DescribedRange(double low, double high, bool lowIncluded,
                                               bool highIncluded, bool clamps, bool ignores,
                                               std::optional<double> replacement,
                                               std::optional<double> period);
template <class T>
KeyRange DescribeRange(const Range<T>& range, bool clamps, bool ignores = false,
                       std::optional<double> replacement = std::nullopt,
                       std::optional<double> period = std::nullopt)
{
    KeyRange described =
        DescribedRange(static_cast<double>(range.low), static_cast<double>(range.high),
                       range.lowIncluded, range.highIncluded, clamps, ignores, replacement, period);
    if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
    {
        described.lowInteger = static_cast<std::int64_t>(range.low);
        described.highInteger = static_cast<std::int64_t>(range.high);
    }
    else if constexpr (std::is_integral_v<T>)
    {
        described.lowUnsigned = static_cast<std::uint64_t>(range.low);
        described.highUnsigned = static_cast<std::uint64_t>(range.high);
    }
    return described;
}

// One row's behaviour, whatever its class: how its value text is applied to the object being
// read, how it is written back from the settings object, and what it says about its key. The
// functions take the objects untyped; Column<R, S> below is the typed face that builds them, and
// OptionTable<R, S> the one that calls them, so a row can only meet objects of its own types.
// The writer returns false when the key has nothing to write in the object's present state.
class KORVEL_SETTINGS_EXPORT ColumnCore
{
public:
    using Apply = std::function<void(void*, std::string_view)>;
    // A number given to the row as the value its text would convert to: what an animation
    // hands a number key, without a text between.
    using ApplyNumber = std::function<void(void*, double)>;
    using Write = std::function<bool(const void*, WriteForm, std::string&)>;
    using Writable = std::function<bool(const void*)>;

    ColumnCore();
    ColumnCore(const ColumnCore& other);
    ColumnCore(ColumnCore&& other) noexcept;
    ColumnCore& operator=(const ColumnCore& other);
    ColumnCore& operator=(ColumnCore&& other) noexcept;
    ~ColumnCore();

    Apply apply;
    ApplyNumber applyNumber; // empty where the row takes its value as text only
    Write write;
    KeyInfo info;

    // What the typed modifiers below and the row helpers add to `info`, and the write guard.
    void AddRange(KeyRange range);
    void AddMeaning(std::string text, std::string meaning);
    void SetRule(std::string rule);
    void SetAbsent(std::string text);
    void SetGroup(int group);
    void SetNames(std::vector<std::string> names);
    void SetAlways();
    void SetAbout(std::string label, std::string meaning, Unit unit);
    // The names of codes (an enumeration's codes get them in the order given).
    void SetChoices(std::vector<EnumValue> choices);
    void SetUnlisted(Unlisted unlisted);
    void SetAccepts(std::vector<std::string> identifiers);
    // Writing refuses an object for which `writable` is false, with `message`.
    void GuardWrite(Writable writable, std::string message);
};

// One row's behaviour for a class that reads into R and writes back from S.
template <class R, class S = R> struct Column : ColumnCore
{
    Column() {} // not an aggregate: a bare function is not a row, every row writes back

    // The reader: `apply(R&, std::string_view)`.
    template <class F> void Applies(F apply)
    {
        ColumnCore::apply = [apply = std::move(apply)](void* target, std::string_view text)
        { apply(*static_cast<R*>(target), text); };
    }
    // The writer: `write(const S&, WriteForm, std::string&)`, false when there is nothing.
    template <class F> void Writes(F write)
    {
        ColumnCore::write =
            [write = std::move(write)](const void* object, WriteForm form, std::string& out)
        { return write(*static_cast<const S*>(object), form, out); };
    }

    // Values outside `range` are rejected by the setter.
    template <class T> Column Rejects(const Range<T>& range) &&
    {
        AddRange(DescribeRange(range, false));
        return std::move(*this);
    }
    // Values outside `range` are moved to its nearest end by the setter.
    template <class T> Column Clamps(const Range<T>& range) &&
    {
        AddRange(DescribeRange(range, true));
        return std::move(*this);
    }
    // Values outside `range` are ignored by the setter: the field keeps its value, no error.
    template <class T> Column Ignores(const Range<T>& range) &&
    {
        AddRange(DescribeRange(range, false, true));
        return std::move(*this);
    }
    // Values outside `range` are replaced by `value` (a fallback, not the nearest end).
    template <class T> Column Replaces(const Range<T>& range, T value) &&
    {
        AddRange(DescribeRange(range, false, false, static_cast<double>(value)));
        return std::move(*this);
    }
    // Values outside `range` are moved by whole periods into [low, low + period).
    template <class T> Column Wraps(const Range<T>& range, T period) &&
    {
        AddRange(DescribeRange(range, false, false, std::nullopt, static_cast<double>(period)));
        return std::move(*this);
    }
    // `value`, outside the ranges, is kept as it is and means `meaning`.
    template <class T> Column Means(const T& value, std::string meaning) &&
    {
        std::string text;
        WriteValue(text, value);
        AddMeaning(std::move(text), std::move(meaning));
        return std::move(*this);
    }
    // A rule the value follows together with other keys, in words.
    Column Rule(std::string rule) &&
    {
        SetRule(std::move(rule));
        return std::move(*this);
    }
    // The text is read as a V (where the row writes another type back).
    template <class V> Column Reads() &&
    {
        info.template Conversion<V>();
        return std::move(*this);
    }
    // The integer read is kept as a Kept (its low bits, in its signedness): what a row that
    // converts by itself does with it. The ranges are of the kept value.
    template <class Kept> Column Keeps() &&
    {
        info.template Keeps<Kept>();
        return std::move(*this);
    }
    // A key that a non-empty option string leaves out does not keep the object's value but
    // takes `value` (the class's fallback).
    template <class T> Column WhenAbsent(const T& value) &&
    {
        std::string text;
        WriteValue(text, value);
        SetAbsent(std::move(text));
        return std::move(*this);
    }
    // Keys of one group take effect only together, and are written together.
    Column Group(int group) &&
    {
        SetGroup(group);
        return std::move(*this);
    }
    // A text key that takes one of `names` (other texts may be ignored or rejected by the row).
    Column Names(std::vector<std::string> names) &&
    {
        SetNames(std::move(names));
        return std::move(*this);
    }
    // A key whose absence does not keep the object's value (the class resets it when reading):
    // the short form writes it whenever it writes anything.
    Column Always() &&
    {
        SetAlways();
        return std::move(*this);
    }
    // For a user interface: a short label, what the value does in one sentence, and its unit.
    Column About(std::string label, std::string meaning, Unit unit = Unit::None) &&
    {
        SetAbout(std::move(label), std::move(meaning), unit);
        return std::move(*this);
    }
    // An enumeration's values, each code with what it means.
    Column Choices(std::vector<EnumValue> choices) &&
    {
        SetChoices(std::move(choices));
        return std::move(*this);
    }
    // The same from a table of printed names.
    template <class T, std::size_t N> Column Choices(const std::pair<const char*, T> (&names)[N]) &&
    {
        std::vector<EnumValue> choices;
        for (const auto& [name, value] : names)
            choices.push_back({static_cast<std::int64_t>(value), name});
        SetChoices(std::move(choices));
        return std::move(*this);
    }
    // What the class does with a code outside the list or an unknown name, where the ranges do not
    // say it (a list with gaps, a name compared by the class itself).
    Column Unlisted(Proc::Unlisted unlisted) &&
    {
        SetUnlisted(unlisted);
        return std::move(*this);
    }
    // The class finds the value from digits, '.', ',' and '-' only (no exponent, no infinity, no
    // '+'): a row that reads its number by itself.
    Column DigitsOnly() &&
    {
        info.plainNumber = true;
        return std::move(*this);
    }
    // A nested key's inner identifiers.
    Column Accepts(std::vector<std::string> identifiers) &&
    {
        SetAccepts(std::move(identifiers));
        return std::move(*this);
    }
    // Writing refuses an object for which `writable` is false, a state that setters make and no
    // option string carries (a value the row's reader rejects, a field without a key): it
    // throws SettingsException with `message`, in either form, whatever the row would write.
    template <class Check> Column WritableIf(Check writable, std::string message) &&
    {
        GuardWrite([writable = std::move(writable)](const void* object)
                   { return writable(*static_cast<const S*>(object)); },
                   std::move(message));
        return std::move(*this);
    }
};

namespace Detail
{
[[noreturn]] KORVEL_SETTINGS_EXPORT void ThrowUnwritable(const std::string& message);

template <class T> struct IsOptional : std::false_type
{
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type
{
};

// A writer of the V that `get` returns (or nothing, for an empty optional).
template <class V, class S, class Get> auto Writer(Get get)
{
    return [get](const S& object, WriteForm, std::string& out)
    {
        decltype(auto) value = std::invoke(get, object);
        if constexpr (IsOptional<std::decay_t<decltype(value)>>::value)
        {
            if (!value)
                return false;
            WriteValue<V>(out, static_cast<V>(*value));
        }
        else
            WriteValue<V>(out, static_cast<V>(value));
        return true;
    };
}
} // namespace Detail

// An inner object written as "ID=OPTIONS" in quotes, its options in the same form.
KORVEL_SETTINGS_EXPORT void AppendNested(std::string& out, const Settings& inner, WriteForm form);

// One row of a table, whatever its class: a key and its column, or the rows of an inner object
// (Inline), whose key and column are then unused. An empty key is the leading piece of the
// string, read by the class itself.
struct KORVEL_SETTINGS_EXPORT OptionRow
{
    OptionRow();
    OptionRow(std::string key, ColumnCore column);
    OptionRow(const OptionRow& other);
    OptionRow(OptionRow&& other) noexcept;
    OptionRow& operator=(const OptionRow& other);
    OptionRow& operator=(OptionRow&& other) noexcept;
    ~OptionRow();

    std::string key;
    ColumnCore column;
    std::shared_ptr<const std::vector<OptionRow>> inlined;
};

// The rows of a table and everything it does with them, whatever its class: the objects are
// passed untyped, by OptionTable<R, S>, which knows their types.
class KORVEL_SETTINGS_EXPORT OptionKeys
{
public:
    const std::vector<std::string>& Keys() const { return m_keys; }
    // What each key's row says, by the index of its key.
    const std::vector<KeyInfo>& Infos() const { return m_info; }
    // The leading piece's, or null when the class reads none.
    const KeyInfo* LeadingInfo() const { return m_leading ? &m_leading->info : nullptr; }
    // Whether key `i` is the first row of its key (a key may have several rows).
    bool IsFirstOfKey(std::size_t i) const { return m_firstOfKey[i] != 0; }

    // The texts of an object's rows, absent where a row writes nothing.
    using Texts = std::vector<std::optional<std::string>>;

protected:
    // The rows in order, an inlined inner table's rows in its place; an inner key that the table
    // has too is left to the table's own row.
    explicit OptionKeys(const std::vector<const OptionRow*>& rows);
    ~OptionKeys();
    OptionKeys(const OptionKeys&) = delete;
    OptionKeys& operator=(const OptionKeys&) = delete;

    void DeserializeInto(void* target, const std::string& options) const;
    void ApplyTo(void* target, const std::map<std::string, std::string>& values) const;
    void ApplyPairs(void* target, const std::pair<std::string_view, std::string_view>* values,
                    std::size_t count) const;
    Texts TextsOfObject(const void* object, WriteForm form) const;
    std::optional<std::string> LeadingOfObject(const void* object, WriteForm form) const;
    std::string WriteObject(const void* object, WriteForm form, const Texts* defaults,
                            const std::optional<std::string>* leadingDefault) const;
    std::vector<KeyDescription> DescribeObject(const void* defaults) const;
    // Row `row`'s reader alone, on the object being read.
    void ApplyRowTo(void* target, std::size_t row, std::string_view text) const
    {
        m_apply[row](target, text);
    }
    // Row `row`'s reader of a number, false where it has none.
    bool ApplyRowNumberTo(void* target, std::size_t row, double value) const
    {
        if (!m_applyNumber[row])
            return false;
        m_applyNumber[row](target, value);
        return true;
    }

    // The rows of this table as an inner table's rows: each writes from the object that
    // `inner(outer)` returns, reads nothing (the class reads them itself) and has its group
    // moved from 1000 on.
    std::shared_ptr<const std::vector<OptionRow>>
    InlinedRows(std::function<const void*(const void*)> inner) const;

private:
    struct Found
    {
        const char* data;
        std::size_t size;
    };
    // The last value written for each key (by row, `found` holds a slot per row), absent when
    // the key does not occur. All of `options` is tokenized before anything is applied, so a
    // malformed string (an unclosed quote) throws before the table applies any key; what a
    // class does before calling the table is its own.
    void Collect(std::string_view options, Found* found) const;
    // The short form: row `i` is written when its text differs from the default's, or when
    // another row of its group is written.
    std::vector<bool> Differing(const Texts& texts, const Texts& defaults) const;
    static std::optional<std::string> TextOf(const ColumnCore::Write& write, const void* object,
                                             WriteForm form);
    // ":key=" of `row`, or "key=" when it is not `separated` from what precedes it.
    void AppendPairStart(std::string& out, std::size_t row, bool separated) const;

    std::vector<std::string> m_keys;
    // Each key's size and first eight bytes, for a quick comparison.
    struct KeyIndex
    {
        unsigned long long prefix;
        std::size_t size;
    };
    std::vector<KeyIndex> m_index;
    // ":key=" for each row, written in one piece (without the ':' at the start of the string).
    std::vector<std::string> m_pairStarts;
    std::vector<ColumnCore::Apply> m_apply;
    std::vector<ColumnCore::ApplyNumber> m_applyNumber;
    std::vector<ColumnCore::Write> m_write;
    std::vector<KeyInfo> m_info;
    std::optional<ColumnCore> m_leading;
    bool m_plain = true; // the short form can be written in one pass
    // For each row, the next row with the same key, or the row count when there is none; and
    // whether the row is the first of its key. Built once with the table.
    std::vector<std::size_t> m_nextSame;
    std::vector<unsigned char> m_firstOfKey; // not vector<bool>: read for every pair
};

// The option table of a class that reads into R (the object, or a Reading that holds it as
// `target` with what the class gathers while reading) and writes back from S.
template <class R, class S> class OptionTable : public OptionKeys
{
public:
    using Reading = R;
    using Object = S;
    using Col = Column<R, S>;
    // A row of this table: only columns of its own types convert to one.
    struct Row : OptionRow
    {
        Row() = default;
        Row(std::string key, Col column) : OptionRow(std::move(key), std::move(column)) {}
    };

    OptionTable(std::initializer_list<Row> rows) : OptionKeys(Pointers(rows.begin(), rows.end())) {}
    // Rows assembled in pieces: a derived class's own keys followed by those of its base, say.
    explicit OptionTable(const std::vector<Row>& rows)
        : OptionKeys(Pointers(rows.data(), rows.data() + rows.size()))
    {
    }

    // Empty options change nothing; otherwise every key present is applied in table order.
    void Deserialize(R& target, const std::string& options) const
    {
        DeserializeInto(&target, options);
    }
    // Every row whose key `values` holds, in table order: for a class that finds its values in
    // the text by other means than the option reader.
    void Apply(R& target, const std::map<std::string, std::string>& values) const
    {
        ApplyTo(&target, values);
    }
    // The same from `count` key/value pairs in the order found: a key given twice takes its
    // last value, as in a map.
    void Apply(R& target, const std::pair<std::string_view, std::string_view>* values,
               std::size_t count) const
    {
        ApplyPairs(&target, values, count);
    }
    // Each row's text for `object`, in `form` (which matters only to nested strings).
    Texts TextsOf(const S& object, WriteForm form) const { return TextsOfObject(&object, form); }
    std::optional<std::string> LeadingOf(const S& object, WriteForm form) const
    {
        return LeadingOfObject(&object, form);
    }
    // `object` as an option string in table order. The short form needs the default object's
    // full-form texts (TextsOf and LeadingOf of a default object), the full form none.
    std::string Write(const S& object, WriteForm form, const Texts* defaults = nullptr,
                      const std::optional<std::string>* leadingDefault = nullptr) const
    {
        return WriteObject(&object, form, defaults, leadingDefault);
    }
    // Every key with its kind, names or codes, ranges and the default object's value.
    std::vector<KeyDescription> Describe(const S& defaults) const
    {
        return DescribeObject(&defaults);
    }
    // The reader of key `row` alone, as Deserialize applies it.
    void ApplyRow(R& target, std::size_t row, std::string_view text) const
    {
        ApplyRowTo(&target, row, text);
    }
    // The same with a number, as the row's text would convert to it; false where the row
    // takes text only.
    bool ApplyRowNumber(R& target, std::size_t row, double value) const
    {
        return ApplyRowNumberTo(&target, row, value);
    }

    // A row of the object itself (Set, Store, ...) in a table that reads into a Reading: its
    // value is applied to the reading's `target`.
    static Col OnTarget(Column<S, S> row)
    {
        ColumnCore::Apply apply = std::move(row.apply);
        Col column;
        static_cast<ColumnCore&>(column) = std::move(row);
        column.apply = [apply = std::move(apply)](void* reading, std::string_view text)
        {
            S& target = static_cast<R*>(reading)->target;
            apply(&target, text);
        };
        if (column.applyNumber)
            column.applyNumber = [number = std::move(column.applyNumber)](void* reading,
                                                                          double value)
            { number(&static_cast<R*>(reading)->target, value); };
        return column;
    }

    // A row read by `apply` and written back as the V that `get` returns (a value, or an
    // optional that is empty when there is nothing to write).
    template <class V, class Apply, class Get> static Col Custom(Apply apply, Get get)
    {
        Col column;
        column.Applies(std::move(apply));
        column.Writes(Detail::Writer<V, S>(std::move(get)));
        column.info.template Conversion<V>();
        return column;
    }
    // A double read by `apply` and written without an exponent, for a class whose own reader
    // takes digits, points and signs only.
    template <class Apply, class Get> static Col FixedDouble(Apply apply, Get get)
    {
        Col column;
        column.Applies(std::move(apply));
        column.Writes(
            [get](const S& object, WriteForm, std::string& out)
            {
                AppendFixed(out, static_cast<double>(std::invoke(get, object)));
                return true;
            });
        column.info.kind = ValueKind::Double;
        column.info.plainNumber = true;
        return column;
    }
    // The leading piece, a frame size "WxH", read by the class itself before the table.
    template <class Get> static Col LeadingSize(Get get)
    {
        Col column;
        column.Writes(
            [get](const S& object, WriteForm, std::string& out)
            {
                const auto [width, height] = std::invoke(get, object);
                WriteValue(out, width);
                out += 'x';
                WriteValue(out, height);
                return true;
            });
        column.info.kind = ValueKind::FrameSize;
        return column;
    }
    // An inner object's option string; `get` returns a pointer to it, null when there is none.
    template <class Apply, class Get> static Col Nested(Apply apply, Get get)
    {
        Col column;
        column.Applies(std::move(apply));
        column.Writes(
            [get](const S& object, WriteForm form, std::string& out)
            {
                const Settings* inner = std::invoke(get, object);
                if (inner == nullptr)
                    return false;
                AppendNested(out, *inner, form);
                return true;
            });
        column.info.kind = ValueKind::Nested;
        return column;
    }
    // The keys of an inner object that the class fills from the same option string, before or
    // after its own keys as the row's place says. They are described and written back, inline
    // and not quoted, from the inner object that `get` returns; the class reads them itself
    // (through the inner object's Deserialize), so here they read nothing. Inner groups are
    // numbered from 1000 on.
    template <class IR, class IS, class Get>
    static Row Inline(const OptionTable<IR, IS>& inner, Get get)
    {
        Row row;
        row.inlined = inner.InlinedRows(
            [get](const void* object) -> const void*
            {
                const IS& value = std::invoke(get, *static_cast<const S*>(object));
                return &value;
            });
        return row;
    }

private:
    template <class, class> friend class OptionTable;

    template <class It> static std::vector<const OptionRow*> Pointers(It begin, It end)
    {
        std::vector<const OptionRow*> rows;
        rows.reserve(static_cast<std::size_t>(end - begin));
        for (It row = begin; row != end; ++row)
            rows.push_back(&*row);
        return rows;
    }
};

namespace Detail
{
template <class M> struct MemberOf;
template <class S, class V> struct MemberOf<V S::*>
{
    using Class = S;
    using Value = V;
};
template <class M> struct SetterOf;
template <class S, class R, class Arg> struct SetterOf<R (S::*)(Arg)>
{
    using Class = S;
    using Value = std::decay_t<Arg>;
};

// The location of the caller of a row helper: the row in the class's table. Its checks throw
// from that file and line, in the function that reads the string (Detail::ThrowFromRow).
inline boost::source_location CallerLocation(const char* file = __builtin_FILE(),
                                             int line = __builtin_LINE(),
                                             const char* function = __builtin_FUNCTION())
{
    return boost::source_location(file, static_cast<boost::uint_least32_t>(line), function);
}
template <class S, class R, class Arg> struct SetterOf<R (S::*)(Arg) noexcept>
{
    using Class = S;
    using Value = std::decay_t<Arg>;
};
} // namespace Detail

// The value converted as Via (by default the setter's argument type), passed to the setter, and
// read back through `get` (a getter or a field), written as a Via.
template <class Via = void, class Setter, class Get> auto Set(Setter setter, Get get)
{
    using S = typename Detail::SetterOf<Setter>::Class;
    using Arg = typename Detail::SetterOf<Setter>::Value;
    using V = std::conditional_t<std::is_void_v<Via>, Arg, Via>;
    Column<S> column;
    column.Applies([setter](S& target, std::string_view text)
                   { (target.*setter)(static_cast<Arg>(ParseValue<V>(text))); });
    if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>)
        column.applyNumber = [setter](void* target, double value)
        { (static_cast<S*>(target)->*setter)(static_cast<Arg>(static_cast<V>(value))); };
    column.Writes(Detail::Writer<V, S>(get));
    column.info.template Conversion<V>();
    column.info.template Keeps<Arg>();
    return column;
}

// The value converted as Via (by default the field's type), stored without a check.
template <class Via = void, class Field> auto Store(Field field)
{
    using S = typename Detail::MemberOf<Field>::Class;
    using F = typename Detail::MemberOf<Field>::Value;
    using V = std::conditional_t<std::is_void_v<Via>, F, Via>;
    Column<S> column;
    column.Applies([field](S& target, std::string_view text)
                   { target.*field = static_cast<F>(ParseValue<V>(text)); });
    if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool> &&
                  std::is_arithmetic_v<F>)
        column.applyNumber = [field](void* target, double value)
        { static_cast<S*>(target)->*field = static_cast<F>(static_cast<V>(value)); };
    column.Writes(Detail::Writer<V, S>(field));
    column.info.template Conversion<V>();
    column.info.template Keeps<F>();
    return column;
}

// A flag read as a 32-bit integer that is on only for `on` and above (1 by default), or only
// for exactly `on` when `exactly`: unlike a boolean's usual rule, 2 (or -1) may be off.
template <class Field> auto Flag(Field field, int on = 1, bool exactly = false)
{
    using S = typename Detail::MemberOf<Field>::Class;
    Column<S> column;
    column.Applies(
        [field, on, exactly](S& target, std::string_view text)
        {
            const int value = ParseValue<int>(text);
            target.*field = exactly ? value == on : value >= on;
        });
    column.Writes(Detail::Writer<bool, S>(field));
    column.info.template Conversion<bool>();
    const Range<int> range = exactly ? Range<int>{on, on} : Range<int>::AtLeast(on);
    column.AddRange(DescribeRange(range, false, false, 0.0));
    return column;
}

// An enumeration written as its integer code 0 .. count-1, stored after the check; any other
// code (negative ones included) throws E with `message`.
template <class E, class Field>
auto Code(Field field, unsigned count, std::string message,
          boost::source_location location = Detail::CallerLocation())
{
    using S = typename Detail::MemberOf<Field>::Class;
    using F = typename Detail::MemberOf<Field>::Value;
    Column<S> column;
    column.Applies(
        [field, count, message = std::move(message), location](S& target, std::string_view text)
        {
            const int code = ParseValue<int>(text);
            if (static_cast<unsigned>(code) >= count)
                Detail::ThrowFromRow<E>(message, location);
            target.*field = static_cast<F>(code);
        });
    // A whole number within int, as the text's code would be.
    column.applyNumber = [field, count, message, location](void* object, double value)
    {
        const int code = static_cast<int>(value);
        if (static_cast<unsigned>(code) >= count)
            Detail::ThrowFromRow<E>(message, location);
        static_cast<S*>(object)->*field = static_cast<F>(code);
    };
    column.Writes(Detail::Writer<int, S>(field));
    column.info.kind = ValueKind::Enumeration;
    for (unsigned code = 0; code < count; ++code)
    {
        column.info.values.push_back(std::to_string(code));
        column.info.choices.push_back({code, std::string()});
    }
    column.info.unlisted = Unlisted::Rejected;
    column.AddRange(DescribeRange(Range<double>{0.0, static_cast<double>(count) - 1}, false));
    // A code the reader rejects (a setter stored it unchecked) is not written.
    return std::move(column).WritableIf(
        [field, count](const S& object)
        {
            const auto code = static_cast<long long>(object.*field);
            return code >= 0 && code < static_cast<long long>(count);
        },
        "Can't write a code outside 0 .. " + std::to_string(count - 1) + ": reading rejects it");
}

// A value read as V, checked against `range` (outside it throws E with `message`), then stored
// in the field, converted to the field's type; written back from the field as a V.
template <class E, class V, class Field>
auto Checked(Field field, Range<V> range, std::string message,
             boost::source_location location = Detail::CallerLocation())
{
    using S = typename Detail::MemberOf<Field>::Class;
    using F = typename Detail::MemberOf<Field>::Value;
    Column<S> column;
    column.Applies(
        [field, range, message = std::move(message), location](S& target, std::string_view text)
        {
            const V value = ParseValue<V>(text);
            if (!range.Contains(value))
                Detail::ThrowFromRow<E>(message, location);
            target.*field = static_cast<F>(value);
        });
    column.Writes(Detail::Writer<V, S>(field));
    column.info.template Conversion<V>(); // checked before it is narrowed to the field
    column.AddRange(DescribeRange(range, false));
    // A value the reader rejects (a setter stored it unchecked) is not written.
    return std::move(column).WritableIf(
        [field, range](const S& object) { return range.Contains(static_cast<V>(object.*field)); },
        "Can't write a value outside the key's range: reading rejects it");
}

namespace Detail
{
// The writer of an enumeration by name; a value without a name cannot be written.
[[noreturn]] KORVEL_SETTINGS_EXPORT void ThrowUnnamed(const std::string& names);

template <class S, class Field, class F>
auto NameWriter(Field field, std::vector<std::pair<std::string, F>> table)
{
    return [field, table = std::move(table)](const S& object, WriteForm, std::string& out)
    {
        for (const auto& [name, value] : table)
        {
            if (value == object.*field)
            {
                out += name;
                return true;
            }
        }
        std::string names;
        for (const auto& entry : table)
            names += (names.empty() ? "" : ", ") + entry.first;
        ThrowUnnamed(names);
    };
}
} // namespace Detail

// An enumeration written by name, compared exactly with the text as written (quotes are not
// removed); an unknown name throws E with `message`.
template <class E, class Field>
auto Name(
    Field field,
    std::initializer_list<std::pair<const char*, typename Detail::MemberOf<Field>::Value>> names,
    std::string message, boost::source_location location = Detail::CallerLocation())
{
    using S = typename Detail::MemberOf<Field>::Class;
    using F = typename Detail::MemberOf<Field>::Value;
    std::vector<std::pair<std::string, F>> table(names.begin(), names.end());
    Column<S> column;
    column.Applies(
        [field, table, message = std::move(message), location](S& target, std::string_view text)
        {
            for (const auto& [name, value] : table)
            {
                if (name == text)
                {
                    target.*field = value;
                    return;
                }
            }
            Detail::ThrowFromRow<E>(message, location);
        });
    column.info.kind = ValueKind::Enumeration;
    column.info.byName = true;
    for (const auto& entry : table)
    {
        column.info.values.push_back(entry.first);
        column.info.choices.push_back({static_cast<std::int64_t>(entry.second), entry.first});
    }
    column.info.unlisted = Unlisted::Rejected;
    column.Writes(Detail::NameWriter<S>(field, std::move(table)));
    return column;
}

} // namespace Korvel::Proc
