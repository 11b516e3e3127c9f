#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Lens distortion: zoom and distortion, both scaled by the intensity when read, and the number
// of lens members. Never empty; compares zoom, distortion and intensity, not the member count.
class KORVEL_SETTINGS_EXPORT SettingsEffectLensDistortion : public Settings
{
public:
    static const std::string CLASS_ID;

    SettingsEffectLensDistortion() = default;
    SettingsEffectLensDistortion(double zoom, double distortion, int memberCount)
        : m_zoom(zoom), m_distortion(distortion), m_memberCount(memberCount)
    {
    }

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectLensDistortion(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectLensDistortion>& Options();

    void SetZoom(double zoom) { m_zoom = zoom; }
    void SetDistortion(double distortion) { m_distortion = distortion; }
    void SetMemberCount(int memberCount) { m_memberCount = memberCount; }
    void SetIntensity(double intensity) { m_intensity = intensity; }

    // The stored values times the intensity.
    double GetZoom() const { return m_zoom * m_intensity; }
    double GetDistortion() const { return m_distortion * m_intensity; }
    int GetMemberCount() const { return m_memberCount; }
    double GetIntencity() const { return m_intensity; }

    // Stored zoom, distortion and intensity exactly equal.
    bool operator==(const SettingsEffectLensDistortion& other) const;
    bool operator!=(const SettingsEffectLensDistortion& other) const { return !(*this == other); }

private:
    double m_zoom = 0.0;
    double m_distortion = 0.0;
    int32_t m_memberCount = 0;
    double m_intensity = 1.0;
};

} // namespace Korvel::Proc
