#pragma once

#include <Proc/Settings/KeyDescription.h>

#include <iosfwd>
#include <string>

namespace Korvel::Tools
{

// One line a key: the key ("(leading)" for a leading piece without a key), its kind with its
// names or codes, its default and its ranges, separated by tabs.
void PrintKeys(const std::string& id, std::ostream& out);

// The reference of every node, in Markdown: identifier, class, and a table of its keys;
// identifier-only nodes and classes without an option string are marked.
void PrintReference(std::ostream& out);

} // namespace Korvel::Tools
