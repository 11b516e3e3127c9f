/*
 * Gives the chroma key settings their class id and registers them under the Framing family; the
 * key values arrive through SetParams, not text.
 */
#include <Proc/Settings/SettingsEffectChromakey.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectChromakey::CLASS_ID = "$$Effect_Chromakey$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectChromakey, NodeFamily::Framing, "Chroma key",
                         "Keys out a colour, from a key value and three amounts that the "
                         "processing node interprets; it reads no option string.")

} // namespace Korvel::Proc
