#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Zooming in and out; the node interprets the two values. IsEqualTo, IsEmpty and Deserialize
// keep the base behaviour.
class KORVEL_SETTINGS_EXPORT SettingsEffectZoom : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectZoom(*this); }

    void SetInOut(double in, double out)
    {
        m_zoomIn = in;
        m_zoomOut = out;
    }

    double GetZoomIn() const { return m_zoomIn; }
    double GetZoomOut() const { return m_zoomOut; }

private:
    double m_zoomIn = 0.0;
    double m_zoomOut = 0.0;
};

} // namespace Korvel::Proc
