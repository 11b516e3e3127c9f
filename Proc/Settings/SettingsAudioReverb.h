/*
 * Holds the intensity of a reverb, the only state there is, so a default object is complete and
 * works at full intensity.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Reverb of a fixed character: only its intensity. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsAudioReverb : public Settings
{
public:
    static const std::string CLASS_ID;
    // Used both by the option row and by SetIntensity, so a change here moves both limits.
    static constexpr Range<float> INTENSITY_RANGE{0.f, 1.f};

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Allocated with new; the caller has to delete it.
    Settings* Clone() const override { return new SettingsAudioReverb(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsAudioReverb>& Options();

    void SetIntensity(float intensity); // 0 .. 1, else EffectException
    float GetIntensity() const { return m_intensity; }

private:
    float m_intensity = 1.f;
};

} // namespace Korvel::Proc
