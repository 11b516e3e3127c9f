/*
 * Out-of-line destructors let compilers that use key functions emit each class's vtable here.
 */
#include <Proc/Settings/ProcException.h>

namespace Korvel::Proc
{

ProcException::~ProcException() = default;
SettingsException::~SettingsException() = default;
EffectException::~EffectException() = default;
AnalyzerException::~AnalyzerException() = default;

} // namespace Korvel::Proc
