#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Fish-eye: a deviation and an intensity. Never empty.
class KORVEL_SETTINGS_EXPORT SettingsEffectFishEye : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The caller takes ownership of the copy.
    Settings* Clone() const override { return new SettingsEffectFishEye(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectFishEye>& Options();

    void SetDeviation(double deviation) { m_deviation = deviation; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    double GetDeviation() const { return m_deviation; }
    float GetIntensity() const { return m_intensity; }

    // Exact comparison without tolerance; a NaN in either value makes an object unequal to itself.
    bool operator==(const SettingsEffectFishEye& other) const
    {
        return m_deviation == other.m_deviation && m_intensity == other.m_intensity;
    }
    bool operator!=(const SettingsEffectFishEye& other) const { return !(*this == other); }

private:
    double m_deviation = 0.0;
    float m_intensity = 0.f;
};

} // namespace Korvel::Proc
