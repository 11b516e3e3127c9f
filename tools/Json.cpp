/*
 * Turns the library's node descriptions into JSON text indented by two spaces. The printers fetch
 * descriptions and build the whole document in memory, nesting ranges and choices in keys and keys
 * in nodes, then write it with one line end. The JSON type keeps insertion order, so the order of
 * the assignments is the order of the members in the output. Most missing values are written as
 * null, while a few members are left out instead.
 */
#include "Json.h"

#include <Proc/Settings/NodeDescription.h>
#include <Proc/Settings/ValueText.h>
#include <Proc/Settings/Version.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <ostream>

namespace Korvel::Tools
{
namespace
{

using Json = nlohmann::ordered_json;
using Proc::KeyDescription;
using Proc::KeyRange;
using Proc::ValueKind;

constexpr const char* kSchema = "korvel-settings/nodes/1";

// An end: exact for integer kinds, null where the range has no limit on that side.
Json End(double value, const std::optional<std::int64_t>& integer,
         const std::optional<std::uint64_t>& unsignedEnd, ValueKind kind)
{
    // Returning the integer itself avoids rounding through double: 18446744073709551615 would
    // become 18446744073709551616. The unsigned end wins when both are set.
    if (Proc::IsIntegerKind(kind) && unsignedEnd)
        return *unsignedEnd;
    if (Proc::IsIntegerKind(kind) && integer)
        return *integer;
    // JSON has no infinity. Integer kinds get here too when neither exact end is set.
    if (std::isinf(value))
        return nullptr;
    if (kind == ValueKind::Float)
    {
        // The float's shortest text, as a double: 0.000976563, not 0.0009765629773...
        std::string text;
        Proc::AppendValue(text, static_cast<float>(value));
        return std::strtod(text.c_str(), nullptr);
    }
    return value;
}

Json Text(const std::string& text)
{
    // Both branches are spelled as Json because the conditional operator needs one common type.
    return text.empty() ? Json(nullptr) : Json(text);
}

Json KeyJson(const KeyDescription& key)
{
    Json json;
    json["key"] = key.key;
    json["kind"] = Proc::ValueKindName(key.kind);
    json["label"] = key.label;
    json["meaning"] = key.meaning;
    json["unit"] = Text(Proc::UnitName(key.unit));
    // An empty default stays "" and only a key without a default gives null, so Text, which merges
    // the two, would not do here.
    json["default"] = key.hasDefault ? Json(key.defaultText) : Json(nullptr);
    json["whenAbsent"] = key.absentText ? Json(*key.absentText) : Json(nullptr);
    Json ranges = Json::array();
    for (const KeyRange& range : key.ranges)
    {
        Json r;
        r["low"] = End(range.low, range.lowInteger, range.lowUnsigned, key.kind);
        r["high"] = End(range.high, range.highInteger, range.highUnsigned, key.kind);
        r["lowIncluded"] = range.lowIncluded;
        r["highIncluded"] = range.highIncluded;
        r["outside"] = Proc::OutsideName(Proc::OutsideOf(range));
        // Replacement and period are left out when unset, unlike low and high, which are always
        // present and may be null.
        if (range.replacement)
            r["replacement"] = *range.replacement;
        if (range.period)
            r["period"] = *range.period;
        ranges.push_back(std::move(r));
    }
    json["ranges"] = std::move(ranges);
    Json values = Json::array();
    // Each inner brace pair has two elements and starts with a string, so the library builds an
    // object and not an array of arrays.
    for (const Proc::EnumValue& choice : key.choices)
        values.push_back({{"code", choice.code}, {"name", choice.name}});
    json["values"] = std::move(values);
    json["byName"] = key.byName;
    json["unlisted"] = key.unlisted ? Json(Proc::UnlistedName(*key.unlisted)) : Json(nullptr);
    json["accepts"] = key.accepts;
    json["group"] = key.group == 0 ? Json(nullptr) : Json(key.group);
    Json meanings = Json::array();
    for (const auto& [value, meaning] : key.meanings)
        meanings.push_back({{"value", value}, {"meaning", meaning}});
    json["distinguished"] = std::move(meanings);
    json["rule"] = Text(key.rule);
    // The three bit members appear together or not at all; a reader must test for readBits first.
    if (key.readBits != 0)
    {
        json["readBits"] = key.readBits;
        json["keptBits"] = key.keptBits;
        json["keptUnsigned"] = key.keptUnsigned;
    }
    json["digitsOnly"] = key.plainNumber;
    json["animatable"] = Proc::AnimatableName(key.animatable);
    return json;
}

Json NodeJson(const Proc::NodeDescription& node)
{
    Json json;
    json["id"] = node.id;
    json["class"] = node.className;
    json["family"] = Proc::NodeFamilyName(node.family);
    json["label"] = node.label;
    json["meaning"] = node.meaning;
    json["identifierOnly"] = node.identifierOnly;
    json["hasOptions"] = node.hasOptions;
    json["schemaVersion"] = node.schemaVersion;
    Json keys = Json::array();
    for (const KeyDescription& key : node.keys)
        keys.push_back(KeyJson(key));
    json["keys"] = std::move(keys);
    return json;
}

} // namespace

void PrintNodeJson(const std::string& id, std::ostream& out)
{
    out << NodeJson(Proc::DescribeNode(id)).dump(2) << '\n';
}

void PrintAllJson(std::ostream& out)
{
    Json json;
    json["schema"] = kSchema;
    json["libraryVersion"] = Proc::LibraryVersion();
    Json families = Json::array();
    // Fetched once, so the family index and the full node list below come from the same
    // descriptions.
    const std::vector<Proc::NodeDescription> nodes = Proc::DescribeNodes();
    for (const Proc::NodeFamily family : Proc::NodeFamilies())
    {
        Json ids = Json::array();
        for (const Proc::NodeDescription& node : nodes)
        {
            if (node.family == family)
                ids.push_back(node.id);
        }
        // A family without nodes is left out of the index. The ids are moved only after the empty
        // test.
        if (!ids.empty())
            families.push_back({{"name", Proc::NodeFamilyName(family)}, {"nodes", std::move(ids)}});
    }
    json["families"] = std::move(families);
    Json all = Json::array();
    for (const Proc::NodeDescription& node : nodes)
        all.push_back(NodeJson(node));
    json["nodes"] = std::move(all);
    out << json.dump(2) << '\n';
}

// Writes a bare array with no schema or version around it, and [] when there are no nodes.
void PrintListJson(std::ostream& out)
{
    Json list = Json::array();
    for (const Proc::NodeDescription& node : Proc::DescribeNodes())
    {
        list.push_back({{"id", node.id},
                        {"class", node.className},
                        {"family", Proc::NodeFamilyName(node.family)},
                        {"label", node.label},
                        {"identifierOnly", node.identifierOnly},
                        {"schemaVersion", node.schemaVersion}});
    }
    out << list.dump(2) << '\n';
}

} // namespace Korvel::Tools
