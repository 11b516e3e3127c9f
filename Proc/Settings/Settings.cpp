#include <Proc/Settings/Settings.h>

#include <Proc/Settings/Throw.h>

#include <stdexcept>

namespace Korvel::Proc
{

Settings::~Settings() = default;

bool Settings::IsEqualTo(const Settings&) const
{
    // A plain logic error, without call stack or location: comparison is simply not offered.
    throw std::logic_error("Not implemented comparison for settings CLASS_ID=" + GetClassId());
}

bool Settings::IsEmpty() const
{
    return false;
}

void Settings::Deserialize(const std::string&)
{
    KORVEL_THROW(SettingsException,
                 "Not implemented fill from string for settings CLASS_ID=" + GetClassId());
}

} // namespace Korvel::Proc
