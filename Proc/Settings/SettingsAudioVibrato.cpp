/*
 * Reads a vibrato's frequency and intensity from an option string, checks them and compares them.
 * Deserialize runs the table over the string, and its rows call the same setters that code calls
 * directly, so both ways in meet the same limits.
 */
#include <Proc/Settings/SettingsAudioVibrato.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsAudioVibrato::CLASS_ID = "SettingsAudioVibrato";
KORVEL_REGISTER_SETTINGS(SettingsAudioVibrato, NodeFamily::AudioModulation, "Vibrato",
                         "Makes the pitch of the sound waver periodically at a set frequency.")

const OptionTable<SettingsAudioVibrato>& SettingsAudioVibrato::Options()
{
    using S = SettingsAudioVibrato;
    // Built on the first call and shared by later ones, so it must hold nothing that belongs to a
    // single object; rows reach the object through the member functions they are given.
    static const OptionTable<S> table{
        {"frequency", Set(&S::SetFrequency, &S::GetFrequency)
                          .Rejects(FREQUENCY_RANGE)
                          .About("Frequency",
                                 "How many times per second the pitch wavers; larger values "
                                 "waver faster.",
                                 Unit::Hertz)},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)
                          .Rejects(INTENSITY_RANGE)
                          .About("Intensity",
                                 "How strongly the vibrato acts, from 0 (not at all) to 1 "
                                 "(fully).",
                                 Unit::Fraction)},
    };
    return table;
}

void SettingsAudioVibrato::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsAudioVibrato::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast when the other settings are of another class, rather than returning
    // false.
    const auto& o = dynamic_cast<const SettingsAudioVibrato&>(other);
    return m_frequency == o.m_frequency && m_intensity == o.m_intensity;
}

void SettingsAudioVibrato::SetFrequency(float frequency)
{
    // Both ends are allowed, as the message says, but 0 is not: a vibrato is stilled by intensity
    // 0, not by frequency 0. A refused value leaves the old frequency in place, since the check
    // comes before the assignment.
    KORVEL_REQUIRE_IN(frequency, FREQUENCY_RANGE, EffectException,
                      "Frequency should be in range from 0.1f to 20000.f");
    m_frequency = frequency;
}

void SettingsAudioVibrato::SetIntensity(float intensity)
{
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, EffectException,
                      "Intensity should be in range from 0.f to 1.f");
    m_intensity = intensity;
}

} // namespace Korvel::Proc
