#include <Proc/Settings/SettingsTransitionTemplateZQX.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsTransitionTemplateZQX::CLASS_ID = "TransitionTemplateZQX";
KORVEL_REGISTER_SETTINGS(SettingsTransitionTemplateZQX, NodeFamily::ShaderTemplates,
                         "Shader transition",
                         "Changes from one clip to the next with a shader program supplied at run "
                         "time, optionally with an image.")

bool SettingsTransitionTemplateZQX::IsEqualTo(const Settings& other) const
{
    // The reference cast throws std::bad_cast when other is not of this class, rather than giving
    // false.
    return dynamic_cast<const SettingsTransitionTemplateZQX&>(other) == *this;
}

} // namespace Korvel::Proc
