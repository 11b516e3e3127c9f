#include <Proc/Settings/SettingsEffectRotate.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectRotate::CLASS_ID = "EFFECT_ROTATE";
KORVEL_REGISTER_SETTINGS(SettingsEffectRotate, NodeFamily::Framing, "Rotate",
                         "Rotates the frame by an angle and fills the uncovered area with a "
                         "colour; it reads no option string.")

bool SettingsEffectRotate::operator==(const SettingsEffectRotate& other) const
{
    if (!(m_angle == other.m_angle) || m_mode != other.m_mode)
        return false;
    // Outside mode 1 the size is ignored: in mode 0, 640 by 480 equals 800 by 600.
    if (m_mode == 1 && (m_width != other.m_width || m_height != other.m_height))
        return false;
    return m_color == other.m_color && m_flag == other.m_flag;
}

} // namespace Korvel::Proc
