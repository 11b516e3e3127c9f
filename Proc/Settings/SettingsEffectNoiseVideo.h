#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Noise generator: a method and a strength, and a further integer that is copied but not
// compared. Empty at strength 0. Reads no option string (Deserialize throws).
class KORVEL_SETTINGS_EXPORT SettingsEffectNoiseVideo : public Settings
{
public:
    enum Method : int32_t
    {
        Uniform = 0,
        Gaussian = 1,
    };

    static const std::string CLASS_ID;

    explicit SettingsEffectNoiseVideo(int strength = 0, Method method = Uniform)
        : m_method(method), m_strength(strength)
    {
    }

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectNoiseVideo(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override { return m_strength == 0; }

    void SetFurther(int32_t further) { m_further = further; }

    Method GetMethod() const { return m_method; }
    int32_t GetFurther() const { return m_further; }
    int32_t GetStrength() const { return m_strength; }

    // Strength and method; the further integer is not compared.
    bool operator==(const SettingsEffectNoiseVideo& other) const;

private:
    Method m_method;
    int32_t m_further = 0;
    int32_t m_strength;
};

} // namespace Korvel::Proc
