#include <Proc/Settings/SettingsEffectColorMixField.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectColorMixField::CLASS_ID = "$$EffectColorMixField$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectColorMixField, NodeFamily::ColorSelection, "Color field",
                         "Mixes the colors of the picture into fields, set by a threshold and a "
                         "contrast.")

} // namespace Korvel::Proc
