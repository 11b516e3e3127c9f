#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Korvel::Tools
{

// The korvel-settings command line: list, keys ID, check ID OPTIONS, check --file FILE|-.
// Returns the process exit status.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);

} // namespace Korvel::Tools
