#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

namespace Korvel::Proc
{

// A colour blended over the frame at a position, with one of 26 blend modes and an intensity.
// Empty when the intensity is exactly 0.
class KORVEL_SETTINGS_EXPORT SettingsEffectColorBlender : public Settings
{
public:
    enum BlendMode : int32_t
    {
        Normal = 0,
        Darken = 1,
        Multiply = 2,
        ColorBurn = 3,
        LinearBurn = 4,
        DarkerColor = 5,
        Lighten = 6,
        Screen = 7,
        ColorDodge = 8,
        LinearDodge = 9,
        LighterColor = 10,
        Overlay = 11,
        SoftLight = 12,
        HardLight = 13,
        VividLight = 14,
        LinearLight = 15,
        PinLight = 16,
        HardMix = 17,
        Difference = 18,
        Exclusion = 19,
        Subtract = 20,
        Divide = 21,
        Hue = 22,
        Saturation = 23,
        Color = 24,
        Luminosity = 25,
    };

    static const std::string CLASS_ID;
    static const std::string s_xParam;
    static const std::string s_yParam;
    static const std::string s_intensityParam;
    static const std::string s_blendModeParam;
    static const std::vector<std::string> s_params;
    // The 29 names of the blend modes as option strings write them, matched exactly.
    static const std::unordered_map<std::string, BlendMode> s_blendModes;

    SettingsEffectColorBlender() = default;
    SettingsEffectColorBlender(int x, int y, float intensity, BlendMode mode)
        : m_x(x), m_y(y), m_intensity(intensity), m_blendMode(mode)
    {
    }

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectColorBlender(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override { return m_intensity == 0.f; }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectColorBlender>& Options();

    void SetX(int x) { m_x = x; }
    void SetY(int y) { m_y = y; }
    void SetIntensity(float intensity) { m_intensity = intensity; }
    void SetBlendMode(BlendMode mode) { m_blendMode = mode; }

    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    float GetIntensity() const { return m_intensity; }
    BlendMode GetBlendMode() const { return m_blendMode; }

    // Every field exactly equal; a not-a-number intensity never equals.
    bool operator==(const SettingsEffectColorBlender& other) const;
    bool operator!=(const SettingsEffectColorBlender& other) const { return !(*this == other); }

private:
    int32_t m_x = 0;
    int32_t m_y = 0;
    float m_intensity = 1.f;
    BlendMode m_blendMode = Normal;
};

// The mode's first name ("normal", "multiply"); a value without a name throws EffectException.
KORVEL_SETTINGS_EXPORT std::ostream& operator<<(std::ostream& out,
                                                SettingsEffectColorBlender::BlendMode mode);

} // namespace Korvel::Proc
