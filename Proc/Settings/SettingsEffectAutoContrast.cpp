#include <Proc/Settings/SettingsEffectAutoContrast.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectAutoContrast::CLASS_ID = "EffectAutoContrast";
KORVEL_REGISTER_SETTINGS(SettingsEffectAutoContrast)

bool SettingsEffectAutoContrast::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectAutoContrast&>(other) == *this;
}

} // namespace Korvel::Proc
