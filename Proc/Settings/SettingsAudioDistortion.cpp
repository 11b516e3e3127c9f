/*
 * Connects the distortion's four option keys to setters that check a value against its range and
 * then store it. A string and a direct call take the same path, so both fail with the same
 * EffectException. The table uses the same range constants as the setters, so a changed limit
 * reaches both.
 */
#include <Proc/Settings/SettingsAudioDistortion.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsAudioDistortion::CLASS_ID = "SettingsAudioDistortion";
KORVEL_REGISTER_SETTINGS(SettingsAudioDistortion, NodeFamily::AudioTone, "Distortion",
                         "Distorts the sound by one of five types, with a boost and a tone "
                         "control.")

const OptionTable<SettingsAudioDistortion>& SettingsAudioDistortion::Options()
{
    using S = SettingsAudioDistortion;
    // Created on the first call and kept for the life of the program, so the returned reference
    // stays usable.
    static const OptionTable<S> table{
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)
                          .Rejects(INTENSITY_RANGE)
                          .About("Intensity",
                                 "How strongly the distortion acts, from 0 (not at all) to 1 "
                                 "(fully).",
                                 Unit::Fraction)},
        {"boost", Set(&S::SetBoost, &S::GetBoost)
                      .Rejects(BOOST_RANGE)
                      .About("Boost",
                             "How hard the signal is driven into the distortion; larger values "
                             "distort more.",
                             Unit::Fraction)},
        {"tone",
         Set(&S::SetTone, &S::GetTone)
             .Rejects(TONE_RANGE)
             .About("Tone", "Tone control of the distorted sound, from 0 to 1.", Unit::Fraction)},
        // Read as a signed integer and passed as unsigned: a negative type is rejected.
        {"type", Set<int>(&S::SetType, &S::GetType)
                     .Rejects(TYPE_RANGE)
                     .About("Distortion type",
                            "Which of the node's five kinds of distortion, numbered 0 to 4, is "
                            "applied.")},
    };
    return table;
}

void SettingsAudioDistortion::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // The four setters do not depend on one another, so the order in which keys are applied does
    // not matter.
    Options().Deserialize(*this, options);
}

void SettingsAudioDistortion::SetType(unsigned int type)
{
    // A type of -1 from a string arrives as 4294967295 after the conversion to unsigned, far above
    // the highest type, and throws.
    KORVEL_REQUIRE_IN(type, TYPE_RANGE, EffectException, "Invalid type!");
    m_type = type;
}

void SettingsAudioDistortion::SetIntensity(float intensity)
{
    // The check precedes the assignment, so a refused value leaves the old intensity in place.
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, EffectException, "Invalid intensity!");
    m_intensity = intensity;
}

void SettingsAudioDistortion::SetBoost(float boost)
{
    KORVEL_REQUIRE_IN(boost, BOOST_RANGE, EffectException, "Invalid boost!");
    m_boost = boost;
}

void SettingsAudioDistortion::SetTone(float tone)
{
    // The row's description of the tone repeats its limits in words, from 0 to 1, so a changed
    // TONE_RANGE needs that text changed too.
    KORVEL_REQUIRE_IN(tone, TONE_RANGE, EffectException, "Invalid tone!");
    m_tone = tone;
}

} // namespace Korvel::Proc
