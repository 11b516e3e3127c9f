#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Jalousie: the picture seen through the slats of a blind. It reads no option string
// (Deserialize throws) and is not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectJalousie : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectJalousie(*this); }

    void SetThickness(unsigned int thickness) { m_thickness = thickness; }

    unsigned int GetThickness() const { return m_thickness; }

private:
    unsigned int m_thickness = 0;
};

} // namespace Korvel::Proc
