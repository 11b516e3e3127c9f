/*
 * Decides when a cylindrical 360-degree view has no effect and when two views are equal. The
 * enabled flag comes first in both: once a view is off, its angles and zoom no longer matter.
 */
#include <Proc/Settings/SettingsEffect360Cylindrical.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>

#include <cmath>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffect360Cylindrical::CLASS_ID = "SettingsEffect360Cylindrical";
KORVEL_REGISTER_SETTINGS(SettingsEffect360Cylindrical, NodeFamily::Lens,
                         "Cylindrical 360-degree view",
                         "Views a 360-degree picture through a cylinder, turned by two angles and "
                         "zoomed; it reads no option string.")

bool SettingsEffect360Cylindrical::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffect360Cylindrical&>(other) == *this;
}

bool SettingsEffect360Cylindrical::IsEmpty() const
{
    // Zoom is neutral at 0, not at 1: an enabled view with both angles 0 and zoom 1 is not empty.
    return !m_enabled ||
           (AlmostEqual(m_fi, 0.0) && AlmostEqual(m_zoom, 0.0) && AlmostEqual(m_tetta, 0.0));
}

bool SettingsEffect360Cylindrical::operator==(const SettingsEffect360Cylindrical& other) const
{
    if (m_enabled != other.m_enabled)
        return false;
    // Both are off here, so an fi of 10 in one and 20 in the other still compare equal.
    if (!m_enabled)
        return true;
    // The limit is absolute, not scaled to the values. From 1.0 upwards neighbouring doubles lie
    // at least EPSILON apart, so the strict test passes identical values only.
    return std::abs(m_fi - other.m_fi) < EPSILON && std::abs(m_tetta - other.m_tetta) < EPSILON &&
           std::abs(m_zoom - other.m_zoom) < EPSILON;
}

} // namespace Korvel::Proc
