/*
 * The out-of-line destructor gives the class's vtable one home here.
 */
#include <Proc/Settings/IAnalyzerResult.h>

namespace Korvel::Proc
{

IAnalyzerResult::~IAnalyzerResult() = default;

} // namespace Korvel::Proc
