#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <string>
#include <vector>

namespace Korvel::Proc
{

// Brightness-contrast correction, both values clamped to -1 .. 1 (not-a-number passes). Empty
// when both are exactly 0.
class KORVEL_SETTINGS_EXPORT SettingsEffectGIMPColorCorrection : public Settings
{
public:
    static const std::string CLASS_ID;
    static const std::string s_brightness;
    static const std::string s_contrast;
    static const std::vector<std::string> s_params;
    static constexpr Range<float> LEVEL_RANGE{-1.f, 1.f};

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The copy is allocated with new and returned as a raw pointer, so the caller has to take
    // ownership.
    Settings* Clone() const override { return new SettingsEffectGIMPColorCorrection(*this); }
    bool IsEqualTo(const Settings& other) const override;
    // Exact, unlike operator==: 0.001 in either value makes the object non-empty, while -0 counts
    // as 0.
    bool IsEmpty() const override { return m_brightness == 0.f && m_contrast == 0.f; }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectGIMPColorCorrection>& Options();

    // 1.5 is stored as 1 and -3 as -1, so GetBrightness may differ from the argument.
    void SetBrightness(float brightness) { m_brightness = LEVEL_RANGE.Limit(brightness); }
    void SetContrast(float contrast) { m_contrast = LEVEL_RANGE.Limit(contrast); }

    float GetBrightness() const { return m_brightness; }
    float GetContrast() const { return m_contrast; }

    // Both values almost equal (single precision).
    bool operator==(const SettingsEffectGIMPColorCorrection& other) const;
    bool operator!=(const SettingsEffectGIMPColorCorrection& other) const
    {
        return !(*this == other);
    }

private:
    float m_brightness = 0.f;
    float m_contrast = 0.f;
};

} // namespace Korvel::Proc
