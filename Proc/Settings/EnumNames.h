#pragma once

// One name table per enumeration, shared by the option row that reads the names and the printer
// that writes them:
//
//   constexpr EnumName<S::LinkType> kLinkNames[] = {{"average", S::Average}, {"maximum",
//   S::Maximum}};
//   {"link", Name<EffectException>(&S::m_link, kLinkNames, "Unknown value of link type")}
//   std::ostream& operator<<(std::ostream& out, S::LinkType v)
//   { return PrintName<EffectException>(out, v, kLinkNames, "Unknown link type",
//                                       BOOST_CURRENT_LOCATION); }

#include <Core/Utils/Options.h>
#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/Throw.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

namespace Korvel::Proc
{

template <class T> using EnumName = std::pair<const char*, T>;

// Writes the name of `value`; a value without a name throws E with `message` from `location`,
// the printer's own (BOOST_CURRENT_LOCATION in the operator<< that calls this).
template <class E, class T, std::size_t N>
std::ostream& PrintName(std::ostream& out, T value, const EnumName<T> (&names)[N],
                        const std::string& message, const boost::source_location& location)
{
    for (const auto& [name, named] : names)
    {
        if (named == value)
            return out << name;
    }
    Detail::Throw<E>(message, location);
}

// An enumeration written by one of the table's names, compared exactly with the text as written
// (quotes are not removed); an unknown name throws E with `message`. Written back by name.
template <class E, class Field, std::size_t N>
auto Name(Field field, const EnumName<typename Detail::MemberOf<Field>::Value> (&names)[N],
          std::string message, boost::source_location location = Detail::CallerLocation())
{
    using S = typename Detail::MemberOf<Field>::Class;
    using F = typename Detail::MemberOf<Field>::Value;
    const EnumName<F>* table = names; // constant tables live for the whole program
    Column<S> column;
    column.Applies(
        [field, table, message = std::move(message), location](S& target, std::string_view text)
        {
            for (std::size_t i = 0; i < N; ++i)
            {
                if (table[i].first == text)
                {
                    target.*field = table[i].second;
                    return;
                }
            }
            Detail::ThrowFromRow<E>(message, location);
        });
    column.info.kind = ValueKind::Enumeration;
    column.info.byName = true;
    std::vector<std::pair<std::string, F>> written;
    for (std::size_t i = 0; i < N; ++i)
    {
        column.info.values.push_back(table[i].first);
        column.info.choices.push_back({static_cast<std::int64_t>(table[i].second), table[i].first});
        written.emplace_back(table[i].first, table[i].second);
    }
    column.info.unlisted = Unlisted::Rejected;
    column.Writes(Detail::NameWriter<S>(field, std::move(written)));
    return column;
}

// An enumeration by one of the table's names, read without one pair of enclosing quotes; a name
// that is not in the table is ignored and the value stays as it was. Written back by the first
// name of its value.
template <class Field, std::size_t N>
auto NameOrUnchanged(Field field,
                     const EnumName<typename Detail::MemberOf<Field>::Value> (&names)[N])
{
    using S = typename Detail::MemberOf<Field>::Class;
    using F = typename Detail::MemberOf<Field>::Value;
    const EnumName<F>* table = names; // constant tables live for the whole program
    Column<S> column;
    column.Applies(
        [field, table](S& target, std::string_view text)
        {
            const std::string name = Core::Utils::RemoveQuotes(text);
            for (std::size_t i = 0; i < N; ++i)
            {
                if (name == table[i].first)
                {
                    target.*field = table[i].second;
                    return;
                }
            }
        });
    column.info.kind = ValueKind::Enumeration;
    column.info.byName = true;
    std::vector<std::pair<std::string, F>> written;
    for (std::size_t i = 0; i < N; ++i)
    {
        column.info.values.push_back(table[i].first);
        column.info.choices.push_back({static_cast<std::int64_t>(table[i].second), table[i].first});
        written.emplace_back(table[i].first, table[i].second);
    }
    column.info.unlisted = Unlisted::Ignored;
    column.Writes(Detail::NameWriter<S>(field, std::move(written)));
    return column;
}

} // namespace Korvel::Proc
