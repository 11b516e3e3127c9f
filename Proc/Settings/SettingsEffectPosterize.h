#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Posterization to a number of colours, with an intensity, a flag and a value that the node
// interprets; all stored as given. Empty without colours or at (almost) zero intensity.
class KORVEL_SETTINGS_EXPORT SettingsEffectPosterize : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectPosterize(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectPosterize>& Options();

    void SetColorsNumber(int colorsNumber) { m_colorsNumber = colorsNumber; }
    void SetFlag(bool flag) { m_flag = flag; }
    void SetValue(int32_t value) { m_value = value; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    int GetColorsNumber() const { return m_colorsNumber; }
    bool GetFlag() const { return m_flag; }
    int32_t GetValue() const { return m_value; }
    float GetIntensity() const { return m_intensity; }

    // The four values exactly equal.
    bool operator==(const SettingsEffectPosterize& other) const;
    bool operator!=(const SettingsEffectPosterize& other) const { return !(*this == other); }

private:
    int32_t m_colorsNumber = 0;
    bool m_flag = false;
    int32_t m_value = 0;
    float m_intensity = 1.f;
};

} // namespace Korvel::Proc
