#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// A 360-degree picture viewed through a cylinder: turned by fi and tetta, zoomed. Off, it is
// empty and equal to any other object that is off. Has no option string.
class KORVEL_SETTINGS_EXPORT SettingsEffect360Cylindrical : public Settings
{
public:
    static const std::string CLASS_ID;
    // On both sides, values closer than this are equal.
    static constexpr double EPSILON = 2.220446049250313e-16;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffect360Cylindrical(*this); }
    bool IsEqualTo(const Settings& other) const override;
    // Off, or fi, tetta and zoom all AlmostEqual to 0.
    bool IsEmpty() const override;

    void SetEnabled(bool enabled) { m_enabled = enabled; }
    void SetFi(double fi) { m_fi = fi; }
    void SetTetta(double tetta) { m_tetta = tetta; }
    void SetZoom(double zoom) { m_zoom = zoom; }
    void SetParams(double fi, double tetta, double zoom)
    {
        m_fi = fi;
        m_tetta = tetta;
        m_zoom = zoom;
    }

    bool GetEnabled() const { return m_enabled; }
    double GetFi() const { return m_fi; }
    double GetTetta() const { return m_tetta; }
    double GetZoom() const { return m_zoom; }

    // Both off; or both on with fi, tetta and zoom each less than EPSILON apart.
    bool operator==(const SettingsEffect360Cylindrical& other) const;
    bool operator!=(const SettingsEffect360Cylindrical& other) const { return !(*this == other); }

private:
    bool m_enabled = false;
    double m_fi = 0.0;
    double m_tetta = 0.0;
    double m_zoom = 0.0;
};

} // namespace Korvel::Proc
