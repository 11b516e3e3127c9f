#pragma once

// The option keys of a settings class, declared once as a table: each row is a key, in the
// order the class applies it, and what happens to its value. The table reads an option string
// (Deserialize), and lists the keys for tools. Rows are built with the helpers below:
//
//   {"ratio", Set(&S::SetRatio)}                  convert to the setter's argument type, call it
//   {"threshold", Set<float>(&S::SetThreshold)}   convert as float, pass to the setter
//   {"decay", Store(&S::m_decay)}                 convert to the field's type, store unchecked
//   {"link", Code<EffectException>(&S::m_link, 2, "Unknown value of link type")}
//   {"mode", Name<E>(&S::m_mode, {{"rms", Rms}, …}, "Unknown …")}
//   {"points", [](S& s, std::string_view v) { … }} anything else
//
// Conversions follow the library's one codec per value kind (ParseValue below). Nothing here
// catches: the first failing key ends Deserialize, and keys applied before it keep their values.

#include <Core/Utils/Convert.h>
#include <Core/Utils/Options.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/Throw.h>

#include <boost/assert/source_location.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Korvel::Proc
{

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

// The key names of a table, in order; shared by every table whatever its class.
class KORVEL_SETTINGS_EXPORT OptionKeys
{
public:
    const std::vector<std::string>& Keys() const { return m_keys; }

protected:
    explicit OptionKeys(std::vector<std::string> keys);
    ~OptionKeys() = default;

    // The value text of one row; `data` is null when its key does not occur.
    struct Found
    {
        const char* data;
        std::size_t size;
    };
    // The last value written for each key (by row, `found` holds a slot per row), absent when
    // the key does not occur. All of `options` is read first, so a malformed string changes
    // nothing.
    void Collect(std::string_view options, Found* found) const;

private:
    std::vector<std::string> m_keys;
    // For each row, the next row with the same key, or the row count when there is none; and
    // whether the row is the first of its key. Built once with the table.
    std::vector<std::size_t> m_nextSame;
    std::vector<bool> m_firstOfKey;
};

template <class S> class OptionTable : public OptionKeys
{
public:
    using Apply = std::function<void(S&, std::string_view)>;
    struct Row
    {
        std::string key;
        Apply apply;
    };

    OptionTable(std::initializer_list<Row> rows) : OptionKeys(KeysOf(rows))
    {
        m_apply.reserve(rows.size());
        for (const Row& row : rows)
            m_apply.push_back(row.apply);
    }

    // Empty options change nothing; otherwise every key present is applied in table order.
    void Deserialize(S& target, const std::string& options) const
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

private:
    static std::vector<std::string> KeysOf(std::initializer_list<Row> rows)
    {
        std::vector<std::string> keys;
        keys.reserve(rows.size());
        for (const Row& row : rows)
            keys.push_back(row.key);
        return keys;
    }

    std::vector<Apply> m_apply;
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

// The location of the caller of a row helper: the row in the class's table.
inline boost::source_location CallerLocation(const char* file = __builtin_FILE(),
                                             int line = __builtin_LINE(),
                                             const char* function = __builtin_FUNCTION())
{
    return boost::source_location(file, static_cast<boost::uint_least32_t>(line), function);
}
} // namespace Detail

// The value converted as Via (by default the setter's argument type), passed to the setter.
template <class Via = void, class Setter> auto Set(Setter setter)
{
    using S = typename Detail::SetterOf<Setter>::Class;
    using Arg = typename Detail::SetterOf<Setter>::Value;
    using V = std::conditional_t<std::is_void_v<Via>, Arg, Via>;
    return [setter](S& target, std::string_view text)
    { (target.*setter)(static_cast<Arg>(ParseValue<V>(text))); };
}

// The value converted as Via (by default the field's type), stored without a check.
template <class Via = void, class Field> auto Store(Field field)
{
    using S = typename Detail::MemberOf<Field>::Class;
    using F = typename Detail::MemberOf<Field>::Value;
    using V = std::conditional_t<std::is_void_v<Via>, F, Via>;
    return [field](S& target, std::string_view text)
    { target.*field = static_cast<F>(ParseValue<V>(text)); };
}

// An enumeration written as its integer code 0 .. count-1, stored after the check; any other
// code (negative ones included) throws E with `message`.
template <class E, class Field>
auto Code(Field field, unsigned count, std::string message,
          boost::source_location location = Detail::CallerLocation())
{
    using S = typename Detail::MemberOf<Field>::Class;
    using F = typename Detail::MemberOf<Field>::Value;
    return [field, count, message = std::move(message), location](S& target, std::string_view text)
    {
        const int code = ParseValue<int>(text);
        if (static_cast<unsigned>(code) >= count)
            Detail::Throw<E>(message, location);
        target.*field = static_cast<F>(code);
    };
}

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
    return [field, table = std::move(table), message = std::move(message),
            location](S& target, std::string_view text)
    {
        for (const auto& [name, value] : table)
        {
            if (name == text)
            {
                target.*field = value;
                return;
            }
        }
        Detail::Throw<E>(message, location);
    };
}

} // namespace Korvel::Proc
