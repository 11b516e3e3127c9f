#include "Reference.h"

#include <Proc/Settings/NodeDescription.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/ValueText.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>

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

std::string Capitalised(std::string text)
{
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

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
        << ", schema version " << node.schemaVersion << "): " << node.meaning << '\n';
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
    if (node.keys.empty())
    {
        out << "no keys: any option string is taken and changes nothing\n";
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
        if (key.animatable != Proc::Animatable::No)
            out << "\tanimated: " << Proc::AnimatableName(key.animatable) << '\n';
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
           "Every node the library knows, by family: its label, identifier, class and meaning,\n"
           "and the keys of its option string in the order they are applied, with their label,\n"
           "kind, unit, default, ranges, values and meaning. Keys of one group take effect only\n"
           "together; \"animated\": an animation interpolates the key between keyframes or\n"
           "holds it from one to the next. An enumeration lists its codes (or names) with what\n"
           "each means, and what\n"
           "the node does with any other (\"other codes rejected\", \"ignored\", \"stored\n"
           "unchecked\": kept as given, for the node to interpret). Values\n"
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
           "string leaves it out, where the node does not keep its value then. The schema\n"
           "version is the one a node's stored text is written with (`korvel-settings store`).\n"
           "Generated by `korvel-settings describe --all --markdown`; do not edit by hand.\n";
    const std::vector<Proc::NodeDescription> nodes = Proc::DescribeNodes();
    // The nodes by family, in the reference's order; each node's anchor from its identifier.
    std::map<std::string, std::string> anchors;
    std::set<std::string> taken;
    for (const Proc::NodeDescription& node : nodes)
    {
        // Letters and digits, lower-case, other runs one '-'.
        std::string anchor = "node";
        for (const char c : node.id)
        {
            if (std::isalnum(static_cast<unsigned char>(c)))
                anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            else if (anchor.back() != '-')
                anchor += '-';
        }
        if (anchor.back() == '-')
            anchor.pop_back();
        if (anchor.compare(0, 5, "node-") != 0)
            anchor.insert(4, "-");
        const std::string base = anchor;
        for (int n = 2; !taken.insert(anchor).second; ++n)
            anchor = base + "-" + std::to_string(n);
        anchors[node.id] = anchor;
    }
    out << "\n## Contents\n\n";
    for (const Proc::NodeFamily family : Proc::NodeFamilies())
    {
        std::string line;
        for (const Proc::NodeDescription& node : nodes)
        {
            if (node.family == family)
                line += std::string(line.empty() ? "" : ", ") + "[" + Cell(node.label) + "](#" +
                        anchors[node.id] + ")";
        }
        if (!line.empty())
            out << "- **" << Proc::NodeFamilyName(family) << "**: " << line << "\n";
    }
    for (const Proc::NodeFamily family : Proc::NodeFamilies())
    {
        bool first = true;
        for (const Proc::NodeDescription& node : nodes)
        {
            if (node.family != family)
                continue;
            if (first)
                out << "\n## " << Capitalised(Proc::NodeFamilyName(family)) << "\n";
            first = false;
            out << "\n### <a id=\"" << anchors[node.id] << "\"></a>" << node.label << ": `"
                << node.id << "`\n\nClass `" << node.className << "`, schema version "
                << node.schemaVersion << ". " << node.meaning;
            if (node.identifierOnly)
            {
                out << " Identifier only: its settings live elsewhere in the pipeline.\n";
                continue;
            }
            if (!node.hasOptions)
            {
                out << " No option string: reading one is refused.\n";
                continue;
            }
            if (node.keys.empty())
            {
                out << " Its option string has no keys: any string is taken and changes "
                       "nothing.\n";
                continue;
            }
            out << "\n\n| key | label | kind | unit | default | range | values | group | animated "
                   "| meaning |\n|---|---|---|---|---|---|---|---|---|---|\n";
            for (const KeyDescription& key : node.keys)
            {
                std::string values = ChoicesText(key);
                if (!key.accepts.empty())
                {
                    values += values.empty() ? "accepts " : "; accepts ";
                    for (std::size_t i = 0; i < key.accepts.size(); ++i)
                        values += (i == 0 ? "`" : ", `") + key.accepts[i] + "`";
                }
                out << "| `" << Cell(KeyName(key)) << "` | " << Cell(key.label) << " | "
                    << Cell(KindText(key)) << " | " << Cell(Proc::UnitName(key.unit)) << " | "
                    << (key.hasDefault ? "`" + Cell(DefaultText(key)) + "`" : "(not written)")
                    << (key.absentText ? ", `" + Cell(ValueText(*key.absentText)) + "` when absent"
                                       : "")
                    << " | " << Cell(RangesText(key)) << " | " << Cell(values) << " | "
                    << (key.group != 0 ? std::to_string(key.group) : std::string(" ")) << " | "
                    << (key.animatable == Proc::Animatable::No
                            ? std::string(" ")
                            : std::string(Proc::AnimatableName(key.animatable)))
                    << " | " << Cell(key.meaning) << " |\n";
            }
        }
    }
}

} // namespace Korvel::Tools
