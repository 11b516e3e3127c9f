#pragma once

#include <Proc/Settings/Export.h>

#include <string>

namespace Korvel::Proc
{

// The parameters of one processing node. Every concrete class names itself with a static
// CLASS_ID, copies itself through Clone(), compares through IsEqualTo (where it supports it),
// says through IsEmpty() whether it would leave the input unchanged, and fills itself from an
// option string through Deserialize.
class KORVEL_SETTINGS_EXPORT Settings
{
public:
    virtual const std::string& GetClassId() const = 0;
    virtual ~Settings();
    // A new object of the concrete class, copied member-wise; the caller owns it.
    virtual Settings* Clone() const = 0;
    // Throws std::logic_error unless the concrete class supports comparison; throws
    // std::bad_cast when `other` is of another class.
    virtual bool IsEqualTo(const Settings& other) const;
    // True when the settings, applied, would change nothing.
    virtual bool IsEmpty() const;
    // Throws SettingsException unless the concrete class reads option strings.
    virtual void Deserialize(const std::string& options);

protected:
    Settings() = default;
    Settings(const Settings&) = default;
    Settings& operator=(const Settings&) = default;
};

} // namespace Korvel::Proc
