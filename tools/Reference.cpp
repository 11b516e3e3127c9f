#include "Reference.h"

#include <Proc/Settings/NodeDescription.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/ValueText.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>

namespace Korvel::Tools
{
namespace
{

using Proc::KeyDescription;
using Proc::ValueKind;

// The kind, with an integer's width: the bits it is read in and, where fewer, the low bits kept.
std::string KindText(const KeyDescription& key)
{
    std::string text = Proc::ValueKindName(key.kind);
    const bool readUnsigned = key.kind == ValueKind::Unsigned;
    std::string kept;
    if (key.keptBits != 0 && key.keptBits < key.readBits)
        kept = ", low " + std::to_string(key.keptBits) + " kept";
    else if (key.keptBits != 0 && key.keptUnsigned != readUnsigned)
        kept = ", kept";
    if (!kept.empty() && key.keptUnsigned != readUnsigned)
        kept += key.keptUnsigned ? " as unsigned" : " as signed";
    if (key.kind == ValueKind::Integer || key.kind == ValueKind::Unsigned)
        text += ", " + std::to_string(key.readBits) + " bits" + kept;
    else if (!kept.empty())
        text += ", read in " + std::to_string(key.readBits) + " bits" + kept;
    if (key.plainNumber)
        text += ", digits only";
    if (key.kind != ValueKind::Enumeration || key.values.empty())
        return text;
    text += key.byName ? " of names " : " of codes ";
    for (std::size_t i = 0; i < key.values.size(); ++i)
        text += (i == 0 ? "" : "|") + key.values[i];
    return text;
}

std::string RangesText(const KeyDescription& key)
{
    std::string text;
    for (const Proc::KeyRange& range : key.ranges)
        text += (text.empty() ? "" : ", ") + Proc::RangeText(range, key.kind);
    for (const auto& [value, meaning] : key.meanings)
        text += (text.empty() ? "" : "; ") + value + " means " + meaning;
    if (!key.rule.empty())
        text += (text.empty() ? "" : "; ") + key.rule;
    return text;
}

std::string KeyName(const KeyDescription& key)
{
    return key.key.empty() ? "(leading)" : key.key;
}

std::string ValueText(const std::string& text)
{
    return text.empty() ? "\"\"" : text;
}

std::string DefaultText(const KeyDescription& key)
{
    return key.hasDefault ? ValueText(key.defaultText) : "(not written)";
}

// The fallback of a key that an option string leaves out, when it has one.
std::string AbsentText(const KeyDescription& key)
{
    return key.absentText ? ValueText(*key.absentText) + " when absent" : std::string();
}

// A table cell: '|' and line ends would break the row.
std::string Cell(const std::string& text)
{
    std::string out;
    for (const char c : text)
    {
        if (c == '|')
            out += "\\|";
        else if (c == '\n' || c == '\r')
            out += ' ';
        else
            out += c;
    }
    return out.empty() ? " " : out;
}

} // namespace

namespace
{

std::string ChoicesText(const KeyDescription& key)
{
    std::string text;
    for (const Proc::EnumValue& choice : key.choices)
    {
        text += text.empty() ? "" : ", ";
        if (key.byName)
            text += choice.name;
        else
            text += std::to_string(choice.code) + " " + choice.name;
    }
    if (key.unlisted)
        text += std::string("; ") + (key.byName ? "other names " : "other codes ") +
                Proc::UnlistedName(*key.unlisted);
    return text;
}

// "Label, unit: meaning", the unit left out where there is none.
std::string AboutText(const KeyDescription& key)
{
    std::string text = key.label;
    if (key.unit != Proc::Unit::None)
        text += std::string(", ") + Proc::UnitName(key.unit);
    return text + ": " + key.meaning;
}

void PrintNodeLine(const Proc::NodeDescription& node, std::ostream& out)
{
    out << "# " << node.label << " (" << Proc::NodeFamilyName(node.family) << ", " << node.className
        << "): " << node.meaning << '\n';
}

} // namespace

void PrintKeys(const std::string& id, std::ostream& out)
{
    const Proc::NodeDescription node = Proc::DescribeNode(id);
    PrintNodeLine(node, out);
    if (node.identifierOnly)
    {
        out << "identifier-only\n";
        return;
    }
    if (!node.hasOptions)
    {
        out << "no option string\n";
        return;
    }
    for (const KeyDescription& key : node.keys)
    {
        out << KeyName(key) << '\t' << KindText(key) << "\tdefault " << DefaultText(key);
        if (key.absentText)
            out << ", " << AbsentText(key);
        const std::string ranges = RangesText(key);
        if (!ranges.empty())
            out << '\t' << ranges;
        if (key.group != 0)
            out << "\tgroup " << key.group;
        out << "\n\t" << AboutText(key) << '\n';
        if (!key.choices.empty() || key.unlisted)
            out << "\tvalues: " << ChoicesText(key) << '\n';
        if (!key.accepts.empty())
        {
            out << "\taccepts:";
            for (const std::string& accepted : key.accepts)
                out << ' ' << accepted;
            out << '\n';
        }
    }
}

void PrintReference(std::ostream& out)
{
    out << "# Node reference\n\n"
           "Every node the library knows, by identifier: its class and the keys of its option\n"
           "string in the order they are applied, with their kind, default and ranges. Values\n"
           "outside a range are rejected, clamped to its nearest end, ignored (the node keeps\n"
           "its value) or replaced by a fixed value, as the range says; an end at `inf` is\n"
           "included (`]`) where the node takes an infinity. Integers are read in the bits\n"
           "their kind gives (a number outside them is rejected); an unsigned key reads a '-'\n"
           "sign as counting back from 2^bits, so -1 is its largest value, and where only the\n"
           "low bits are kept, 4294967297 kept in 32 bits is 1; \"kept as unsigned\": the\n"
           "ranges are of the value's unsigned bits (-2 is 4294967294 there), written back as\n"
           "read. Integer range ends are exact.\n"
           "A boolean is a 32-bit integer, 0 false and any other value true, unless its range\n"
           "says otherwise. A value that wraps moves by whole periods to [low, low + period).\n"
           "\"V means M\": the value V, outside the ranges, is kept with the meaning M; a rule\n"
           "in words is one the value follows together with other keys.\n"
           "\"digits only\": the node reads digits, '.', ',' and '-' only (no exponent, no\n"
           "infinity). \"when absent\" gives the value a key takes when a non-empty option\n"
           "string leaves it out, where the node does not keep its value then. Generated by\n"
           "`korvel-settings describe --all --markdown`; do not edit by hand.\n";
    for (const Proc::Registry::Entry& entry : Proc::Registry::All())
    {
        out << "\n## `" << entry.Id() << "`\n\n`" << entry.className << "`";
        if (entry.IdentifierOnly())
        {
            out << ": identifier only, its settings live elsewhere in the pipeline.\n";
            continue;
        }
        if (entry.describe == nullptr)
        {
            out << ": no option string.\n";
            continue;
        }
        out << "\n\n| key | kind | default | range |\n|---|---|---|---|\n";
        for (const KeyDescription& key : entry.describe())
        {
            out << "| `" << Cell(KeyName(key)) << "` | " << Cell(KindText(key)) << " | "
                << (key.hasDefault ? "`" + Cell(DefaultText(key)) + "`" : "(not written)")
                << (key.absentText ? ", `" + Cell(ValueText(*key.absentText)) + "` when absent"
                                   : "")
                << " | " << Cell(RangesText(key)) << " |\n";
        }
    }
}

} // namespace Korvel::Tools
