#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Spatial-temporal denoiser: luma and chroma strengths, spatial and temporal. Empty when both
// spatial strengths are exactly 0; strengths within 0.00001 compare equal. Reads no option
// string (Deserialize throws).
class KORVEL_SETTINGS_EXPORT SettingsEffectDenoiseChromaLuma : public Settings
{
public:
    static const std::string CLASS_ID;
    static constexpr double TOLERANCE = 0.00001;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectDenoiseChromaLuma(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override;

    void SetLumaSpatial(double value) { m_lumaSpatial = value; }
    void SetChromaSpatial(double value) { m_chromaSpatial = value; }
    void SetLumaTemporal(double value) { m_lumaTemporal = value; }
    void SetChromaTemporal(double value) { m_chromaTemporal = value; }

    double GetLumaSpatial() const { return m_lumaSpatial; }
    double GetChromaSpatial() const { return m_chromaSpatial; }
    double GetLumaTemporal() const { return m_lumaTemporal; }
    double GetChromaTemporal() const { return m_chromaTemporal; }

    bool operator==(const SettingsEffectDenoiseChromaLuma& other) const;

private:
    double m_lumaSpatial = 4.0;
    double m_chromaSpatial = 3.0;
    double m_lumaTemporal = 6.0;
    double m_chromaTemporal = 4.5;
};

} // namespace Korvel::Proc
