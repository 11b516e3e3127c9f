#include <Proc/Settings/SettingsAudioPitch.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsAudioPitch::CLASS_ID = "SettingsAudioPitch";
KORVEL_REGISTER_SETTINGS(SettingsAudioPitch)

const OptionTable<SettingsAudioPitch>& SettingsAudioPitch::Options()
{
    using S = SettingsAudioPitch;
    static const OptionTable<S> table{
        {"pitch", Set(&S::SetPitch, &S::GetPitch).Rejects(PITCH_RANGE)},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity).Rejects(INTENSITY_RANGE)},
    };
    return table;
}

void SettingsAudioPitch::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsAudioPitch::SetPitch(double pitch)
{
    KORVEL_REQUIRE_IN(pitch, PITCH_RANGE, SettingsException, "Invalid pitch");
    m_pitch = pitch;
}

void SettingsAudioPitch::SetIntensity(float intensity)
{
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, EffectException,
                      "Intensity should be in range from 0.f to 1.f");
    m_intensity = intensity;
}

} // namespace Korvel::Proc
