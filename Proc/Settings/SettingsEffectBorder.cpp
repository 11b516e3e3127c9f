/*
 * Registers the border settings and decides whether a border is empty and whether two are equal.
 * Both decisions look at m_relative first and then use only the margins of that mode.
 */
#include <Proc/Settings/SettingsEffectBorder.h>

#include <Proc/Settings/Registration.h>

#include <cmath>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectBorder::CLASS_ID = "EFFECT_BORDER";
KORVEL_REGISTER_SETTINGS(SettingsEffectBorder, NodeFamily::Framing, "Border",
                         "Draws a coloured border with margins in pixels or relative to the frame; "
                         "it reads no option string.")

bool SettingsEffectBorder::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectBorder&>(other) == *this;
}

bool SettingsEffectBorder::IsEmpty() const
{
    if (m_relative == 0)
        return m_pixelMargins.left == 0 && m_pixelMargins.right == 0 && m_pixelMargins.top == 0 &&
               m_pixelMargins.bottom == 0;
    // Absolute values keep opposite margins from cancelling: 0.1 and -0.1 add up to 0.2, not 0.
    // The limit applies to the sum of all four.
    const CropInfoF& m = m_relativeMargins;
    return std::abs(m.left) + std::abs(m.right) + std::abs(m.top) + std::abs(m.bottom) <
           RELATIVE_EPSILON;
}

bool SettingsEffectBorder::operator==(const SettingsEffectBorder& other) const
{
    if (m_relative != other.m_relative)
        return false;
    // Both flags are equal by now, so one decides for both. Margins left over in the unused mode
    // do not affect the result.
    if (m_relative == 0)
    {
        const CropInfo& a = m_pixelMargins;
        const CropInfo& b = other.m_pixelMargins;
        if (a.left != b.left || a.right != b.right || a.top != b.top || a.bottom != b.bottom)
            return false;
    }
    else if (m_relativeMargins != other.m_relativeMargins)
        return false;
    return m_color == other.m_color;
}

} // namespace Korvel::Proc
