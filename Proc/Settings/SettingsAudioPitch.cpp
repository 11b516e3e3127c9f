/*
 * Reads a pitch factor and an intensity from an option string and checks each against its range.
 * Both table rows use the public setters, so strings and direct calls meet the same limits. The
 * two values are stored separately and only combined in CalculatePitch: pitch 2 at intensity 0.5
 * gives a factor of 1.5.
 */
#include <Proc/Settings/SettingsAudioPitch.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsAudioPitch::CLASS_ID = "SettingsAudioPitch";
KORVEL_REGISTER_SETTINGS(SettingsAudioPitch, NodeFamily::AudioTone, "Pitch",
                         "Shifts the pitch of the sound by a frequency factor, scaled by the "
                         "intensity.")

const OptionTable<SettingsAudioPitch>& SettingsAudioPitch::Options()
{
    using S = SettingsAudioPitch;
    // Built once, on the first call, and shared by all objects of the class.
    static const OptionTable<S> table{
        {"pitch", Set(&S::SetPitch, &S::GetPitch)
                      .Rejects(PITCH_RANGE)
                      .About("Pitch",
                             "Factor the frequencies are multiplied by at full intensity: 2 is an "
                             "octave up, 0.5 an octave down.",
                             Unit::Factor)},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)
                          .Rejects(INTENSITY_RANGE)
                          .About("Intensity",
                                 "How much of the pitch change is applied: 0 keeps the pitch, 1 "
                                 "applies the full factor.",
                                 Unit::Fraction)},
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
    // Throws SettingsException, whereas SetIntensity throws EffectException, so a handler around
    // both has to cover both kinds.
    KORVEL_REQUIRE_IN(pitch, PITCH_RANGE, SettingsException, "Invalid pitch");
    m_pitch = pitch;
}

void SettingsAudioPitch::SetIntensity(float intensity)
{
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, EffectException,
                      "Intensity should be in range from 0.f to 1.f");
    // Reached only by a value in range; a rejected one leaves the earlier intensity.
    m_intensity = intensity;
}

} // namespace Korvel::Proc
