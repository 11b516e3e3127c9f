/*
 * Registers the colorspace converter's settings and compares them by value; the generic comparison
 * casts and then hands over to operator==, so both give the same answer.
 */
#include <Proc/Settings/SettingsColorspaceConverter.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsColorspaceConverter::CLASS_ID = "ColorspaceConverter";
KORVEL_REGISTER_SETTINGS(
    SettingsColorspaceConverter, NodeFamily::ChannelMixing, "Colorspace converter",
    "Converts the picture from one color space to another, filling padded areas "
    "with a set color.")

bool SettingsColorspaceConverter::IsEqualTo(const Settings& other) const
{
    // Settings of another class make the cast throw std::bad_cast, not return false.
    return dynamic_cast<const SettingsColorspaceConverter&>(other) == *this;
}

bool SettingsColorspaceConverter::operator==(const SettingsColorspaceConverter& other) const
{
    return m_values == other.m_values && m_padColor == other.m_padColor && m_flag == other.m_flag;
}

} // namespace Korvel::Proc
