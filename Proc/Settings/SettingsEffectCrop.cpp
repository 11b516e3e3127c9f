#include <Proc/Settings/SettingsEffectCrop.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectCrop::CLASS_ID = "EFFECT_CROP";
KORVEL_REGISTER_SETTINGS(SettingsEffectCrop, NodeFamily::Framing, "Crop",
                         "Takes an amount off each side of the frame, set when the object is made; "
                         "it reads no option string.")

bool SettingsEffectCrop::IsEqualTo(const Settings& other) const
{
    // The reference cast throws std::bad_cast when other is another kind of settings.
    return dynamic_cast<const SettingsEffectCrop&>(other) == *this;
}

bool SettingsEffectCrop::operator==(const SettingsEffectCrop& other) const
{
    return m_left == other.m_left && m_right == other.m_right && m_top == other.m_top &&
           m_bottom == other.m_bottom;
}

} // namespace Korvel::Proc
