/*
 * Registers the run-time shader effect under its class id and compares two such settings through
 * base references.
 */
#include <Proc/Settings/SettingsEffectTemplateZQX.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectTemplateZQX::CLASS_ID = "EffectTemplateZQX";
KORVEL_REGISTER_SETTINGS(SettingsEffectTemplateZQX, NodeFamily::ShaderTemplates, "Shader effect",
                         "Draws an effect on the frame with a shader program supplied at run time, "
                         "optionally with an image.")

bool SettingsEffectTemplateZQX::IsEqualTo(const Settings& other) const
{
    // An unrelated class in other throws std::bad_cast rather than giving false.
    return dynamic_cast<const SettingsEffectTemplateZQX&>(other) == *this;
}

} // namespace Korvel::Proc
