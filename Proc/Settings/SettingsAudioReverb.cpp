/*
 * Reads the reverb's one parameter, the intensity, from an option string. Deserialize runs the
 * table, whose row calls SetIntensity, so the range is enforced in the same place for strings and
 * for direct calls.
 */
#include <Proc/Settings/SettingsAudioReverb.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsAudioReverb::CLASS_ID = "SettingsAudioReverb";
KORVEL_REGISTER_SETTINGS(SettingsAudioReverb, NodeFamily::AudioReverb, "Reverb",
                         "Adds reverberation of a character the node fixes itself; only its "
                         "intensity is set here.")

const OptionTable<SettingsAudioReverb>& SettingsAudioReverb::Options()
{
    using S = SettingsAudioReverb;
    static const OptionTable<S> table{
        {"intensity",
         Set(&S::SetIntensity, &S::GetIntensity)
             .Rejects(INTENSITY_RANGE)
             .About("Intensity", "How strongly the reverb acts, from 0 (not at all) to 1 (fully).",
                    Unit::Fraction)},
    };
    // The static table lives until the program ends, so the reference stays valid for callers that
    // keep it.
    return table;
}

void SettingsAudioReverb::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsAudioReverb::SetIntensity(float intensity)
{
    // Throws before anything is stored: after a rejected 1.5 the earlier intensity still holds.
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, EffectException, "Invalid intensity!");
    m_intensity = intensity;
}

} // namespace Korvel::Proc
