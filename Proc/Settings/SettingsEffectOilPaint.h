#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Oil paint: a brush radius and an intensity, stored unchecked. Empty at radius 0 or at an
// intensity of about 0.
class KORVEL_SETTINGS_EXPORT SettingsEffectOilPaint : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectOilPaint(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectOilPaint>& Options();

    void SetRadius(int32_t radius) { m_radius = radius; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    int32_t GetRadius() const { return m_radius; }
    float GetIntensity() const { return m_intensity; }

    // The intensity exactly, then the radius.
    bool operator==(const SettingsEffectOilPaint& other) const;

private:
    int32_t m_radius = 0;
    float m_intensity = 0.f;
};

} // namespace Korvel::Proc
