#pragma once

#include <Proc/Settings/Export.h>

namespace Korvel::Proc
{

// What an analyzer reports; results are owned and destroyed through this interface.
class KORVEL_SETTINGS_EXPORT IAnalyzerResult
{
public:
    virtual ~IAnalyzerResult();
};

} // namespace Korvel::Proc
