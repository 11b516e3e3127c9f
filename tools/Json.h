#pragma once

#include <iosfwd>
#include <string>

namespace Korvel::Tools
{

// The machine-readable descriptions, in the form docs/nodes.schema.json gives: one node
// (`describe ID --json`), every node (`describe --all --json`), the node list (`list --json`).
void PrintNodeJson(const std::string& id, std::ostream& out);
void PrintAllJson(std::ostream& out);
void PrintListJson(std::ostream& out);

} // namespace Korvel::Tools
