#include <Proc/Settings/SettingsTransitionTemplateZQX.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsTransitionTemplateZQX::CLASS_ID = "TransitionTemplateZQX";
KORVEL_REGISTER_SETTINGS(SettingsTransitionTemplateZQX)

bool SettingsTransitionTemplateZQX::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsTransitionTemplateZQX&>(other) == *this;
}

} // namespace Korvel::Proc
