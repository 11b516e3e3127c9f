#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Stripes over the picture: how many, how deep, how strong. Nothing is validated. Empty without
// stripes or at intensity 0. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectStripes : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectStripes(*this); }
    bool IsEmpty() const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectStripes>& Options();

    void SetCount(int count) { m_count = count; }
    void SetDeep(double deep) { m_deep = deep; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    int32_t GetCount() const { return m_count; }
    double GetDeep() const { return m_deep; }
    float GetIntensity() const { return m_intensity; }

private:
    int32_t m_count = 0;
    double m_deep = 0.0;
    float m_intensity = 0.f;
};

} // namespace Korvel::Proc
