#include <Proc/Settings/SettingsEffectEdgeDetect.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectEdgeDetect::CLASS_ID = "EFFECT_EDGE_DETECT";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectEdgeDetect, NodeFamily::Artistic, "Edge detect",
    "Shows the edges found in the frame; the library holds its identifier and its comparison only.")

bool SettingsEffectEdgeDetect::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast when other is another kind of settings.
    return dynamic_cast<const SettingsEffectEdgeDetect&>(other) == *this;
}

void SettingsEffectEdgeDetect::SetParams(int32_t code, double first, double second)
{
    m_code = code;
    m_first = first;
    m_second = second;
}

bool SettingsEffectEdgeDetect::operator==(const SettingsEffectEdgeDetect& other) const
{
    // With no tolerance, a NaN in either double makes even a clone compare unequal.
    return m_code == other.m_code && m_first == other.m_first && m_second == other.m_second;
}

} // namespace Korvel::Proc
