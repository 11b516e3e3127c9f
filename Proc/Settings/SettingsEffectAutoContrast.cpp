/*
 * Registers the auto contrast settings and compares them through the Settings interface, while the
 * two limits live in the SaturatedPixelLimits base.
 */
#include <Proc/Settings/SettingsEffectAutoContrast.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectAutoContrast::CLASS_ID = "EffectAutoContrast";
KORVEL_REGISTER_SETTINGS(SettingsEffectAutoContrast, NodeFamily::AutoEnhance, "Auto contrast",
                         "Stretches the contrast of the picture from its levels, letting a set "
                         "percentage of pixels clip to black and to white.")

bool SettingsEffectAutoContrast::IsEqualTo(const Settings& other) const
{
    // The cast is to a reference, so another class throws std::bad_cast instead of comparing
    // unequal.
    return dynamic_cast<const SettingsEffectAutoContrast&>(other) == *this;
}

} // namespace Korvel::Proc
