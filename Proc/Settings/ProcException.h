#pragma once

#include <Exception/Exception.h>
#include <Proc/Settings/Export.h>

namespace Korvel::Proc
{

// Base of the processing layer's errors. None of these types overrides what(): the description
// is read through the ErrorDescription record.
class KORVEL_SETTINGS_EXPORT ProcException : public virtual Korvel::Exception
{
public:
    ProcException() = default;
    ProcException(const ProcException&) = default;
    ProcException& operator=(const ProcException&) = default;
    ~ProcException() override;
};

// Settings-level validation, option strings that cannot be read, unsupported base operations.
class KORVEL_SETTINGS_EXPORT SettingsException : public virtual ProcException
{
public:
    SettingsException() = default;
    SettingsException(const SettingsException&) = default;
    SettingsException& operator=(const SettingsException&) = default;
    ~SettingsException() override;
};

// Parameter validation of effects.
class KORVEL_SETTINGS_EXPORT EffectException : public virtual ProcException
{
public:
    EffectException() = default;
    EffectException(const EffectException&) = default;
    EffectException& operator=(const EffectException&) = default;
    ~EffectException() override;
};

// Parameter validation of analyzers.
class KORVEL_SETTINGS_EXPORT AnalyzerException : public virtual ProcException
{
public:
    AnalyzerException() = default;
    AnalyzerException(const AnalyzerException&) = default;
    AnalyzerException& operator=(const AnalyzerException&) = default;
    ~AnalyzerException() override;
};

} // namespace Korvel::Proc
