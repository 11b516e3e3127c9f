#pragma once

// The call-stack scenarios run in a process of their own: main() hands them over when the
// benchmark binary is started with --scenario NAME.

#include <string>

namespace Korvel::Bench
{

// Runs one scenario and prints its measurements as key=value lines; returns the exit status.
int RunScenario(const std::string& name);

} // namespace Korvel::Bench
