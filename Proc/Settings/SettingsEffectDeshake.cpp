#include <Proc/Settings/SettingsEffectDeshake.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectDeshake::CLASS_ID = "EFFECT_DESHAKE";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectDeshake, NodeFamily::Motion, "Deshake",
    "Removes camera shake from the video; only its identifier and comparison are defined here.")

bool SettingsEffectDeshake::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast if other is a different settings class.
    return dynamic_cast<const SettingsEffectDeshake&>(other) == *this;
}

} // namespace Korvel::Proc
