#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Distortion: one of five types, intensity, boost and tone. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsAudioDistortion : public Settings
{
public:
    static const std::string CLASS_ID;
    // The node defines what each of the five types sounds like.
    static constexpr Range<unsigned int> TYPE_RANGE{0, 4};
    static constexpr Range<float> INTENSITY_RANGE{0.f, 1.f};
    static constexpr Range<float> BOOST_RANGE{0.f, 1.f};
    static constexpr Range<float> TONE_RANGE{0.f, 1.f};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsAudioDistortion(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsAudioDistortion>& Options();

    // Values outside their range throw EffectException.
    void SetType(unsigned int type);
    void SetIntensity(float intensity);
    void SetBoost(float boost);
    void SetTone(float tone);

    unsigned int GetType() const { return m_type; }
    float GetIntensity() const { return m_intensity; }
    float GetBoost() const { return m_boost; }
    float GetTone() const { return m_tone; }

private:
    unsigned int m_type = 0;
    float m_intensity = 1.f;
    float m_boost = 0.5f;
    float m_tone = 0.5f;
};

} // namespace Korvel::Proc
