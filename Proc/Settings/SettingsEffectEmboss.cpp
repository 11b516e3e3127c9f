#include <Proc/Settings/SettingsEffectEmboss.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectEmboss::CLASS_ID = "EFFECT_EMBOSS";
KORVEL_REGISTER_SETTINGS(SettingsEffectEmboss, NodeFamily::Artistic, "Emboss",
                         "Makes the frame look pressed into relief; the library holds its "
                         "identifier and its comparison only.")

bool SettingsEffectEmboss::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast for a different settings class.
    return dynamic_cast<const SettingsEffectEmboss&>(other) == *this;
}

} // namespace Korvel::Proc
