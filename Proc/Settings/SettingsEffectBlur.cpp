/*
 * Registers the general blur settings and compares them field by field through the Settings
 * interface.
 */
#include <Proc/Settings/SettingsEffectBlur.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectBlur::CLASS_ID = "EFFECT_BLUR";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectBlur, NodeFamily::BlurSharpen, "Blur",
    "Blurs the frame by an algorithm chosen when the settings are made; it reads no option string.")

bool SettingsEffectBlur::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast for another class instead of returning false.
    return dynamic_cast<const SettingsEffectBlur&>(other) == *this;
}

bool SettingsEffectBlur::operator==(const SettingsEffectBlur& other) const
{
    // The switch is compared like the rest and does not hide the others: two blurs that are both
    // switched off remain unequal if another field differs.
    return m_algorithm == other.m_algorithm && m_value2 == other.m_value2 &&
           m_value3 == other.m_value3 && m_value4 == other.m_value4 &&
           m_enabled == other.m_enabled && m_value6 == other.m_value6 &&
           m_value7 == other.m_value7 && m_value8 == other.m_value8 && m_value9 == other.m_value9 &&
           m_value10 == other.m_value10;
}

} // namespace Korvel::Proc
