#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Colour field: a threshold and a contrast, stored as given. Has no option string, is never
// empty and cannot be compared.
class KORVEL_SETTINGS_EXPORT SettingsEffectColorMixField : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectColorMixField(*this); }

    void SetThreshold(double threshold) { m_threshold = threshold; }
    void SetContrast(double contrast) { m_contrast = contrast; }

    double GetThreshold() const { return m_threshold; }
    double GetContrast() const { return m_contrast; }

private:
    double m_threshold = 0.0;
    double m_contrast = 0.0;
};

} // namespace Korvel::Proc
