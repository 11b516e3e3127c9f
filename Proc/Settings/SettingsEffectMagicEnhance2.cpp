/*
 * Registers the contrast stretch enhancement and compares it through the base class, while the two
 * limits themselves live in SaturatedPixelLimits.
 */
#include <Proc/Settings/SettingsEffectMagicEnhance2.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectMagicEnhance2::CLASS_ID = "EffectMagicEnhance";
KORVEL_REGISTER_SETTINGS(SettingsEffectMagicEnhance2, NodeFamily::AutoEnhance,
                         "Magic enhance (contrast stretch)",
                         "Enhances the picture automatically by stretching its contrast, letting a "
                         "set percentage of pixels clip to black and to white.")

bool SettingsEffectMagicEnhance2::IsEqualTo(const Settings& other) const
{
    // Settings of another class raise std::bad_cast here instead of comparing unequal.
    return dynamic_cast<const SettingsEffectMagicEnhance2&>(other) == *this;
}

} // namespace Korvel::Proc
