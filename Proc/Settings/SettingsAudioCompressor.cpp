/*
 * Links each option key of the compressor to the code that checks and stores its value. The
 * numeric keys go through the public setters, so a string and a direct call meet the same limits
 * and the same raising to a floor. The two enumerations are stored straight into their members,
 * with the accepted codes checked by their rows. Their name tables serve both the option table's
 * choices and the stream operators at the end.
 */
#include <Proc/Settings/SettingsAudioCompressor.h>

#include <Proc/Settings/EnumNames.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <algorithm>
#include <ostream>

namespace Korvel::Proc
{

const std::string SettingsAudioCompressor::CLASS_ID = "SettingsAudioCompressor";
KORVEL_REGISTER_SETTINGS(SettingsAudioCompressor, NodeFamily::AudioDynamics, "Compressor",
                         "Lowers the level of the signal above a threshold by a ratio, with "
                         "attack and release times, a knee and make-up gain.")

namespace
{
using S = SettingsAudioCompressor;
// Printed names; the option string writes these enumerations as their codes.
constexpr EnumName<S::DetectionType> kDetectionNames[] = {{"rms", S::Rms}, {"peak", S::Peak}};
// A new enumerator needs an entry in its name table, or printing it throws. The count given to its
// row in Options also has to grow; it is 2 now, for codes 0 and 1.
constexpr EnumName<S::LinkType> kLinkNames[] = {{"average", S::Average}, {"maximum", S::Maximum}};
} // namespace

const OptionTable<SettingsAudioCompressor>& SettingsAudioCompressor::Options()
{
    // Rejects and Clamps use the same constants as the setters, so a changed limit reaches both. A
    // new kind of adjustment made in a setter must be added to its row by hand, or the table
    // describes other behaviour than the setter has.
    static const OptionTable<S> table{
        {"levelIn", Set(&S::SetLevelIn, &S::GetLevelIn)
                        .Rejects(LEVELIN_RANGE)
                        .Clamps(LEVELIN_FLOOR)
                        .About("Input level", "Gain applied to the signal before it is compressed.",
                               Unit::Factor)},
        // Read in single precision, then widened.
        {"threshold", Set<float>(&S::SetThreshold, &S::GetThreshold)
                          .Rejects(THRESHOLD_RANGE)
                          .Clamps(THRESHOLD_FLOOR)
                          .About("Threshold",
                                 "Level, as a share of full scale, above which the signal is "
                                 "compressed.",
                                 Unit::Fraction)},
        {"ratio", Set(&S::SetRatio, &S::GetRatio)
                      .Rejects(RATIO_RANGE)
                      .About("Ratio",
                             "How many times the level above the threshold is divided: 4 turns "
                             "a rise of 4 into a rise of 1.",
                             Unit::Factor)},
        {"attack", Set(&S::SetAttack, &S::GetAttack)
                       .Rejects(ATTACK_RANGE)
                       .About("Attack", "Time the compressor takes to act once the level rises.",
                              Unit::Milliseconds)},
        {"release",
         Set(&S::SetRelease, &S::GetRelease)
             .Rejects(RELEASE_RANGE)
             .About("Release", "Time the compressor takes to let go once the level falls.",
                    Unit::Milliseconds)},
        {"makeup", Set(&S::SetMakeup, &S::GetMakeup)
                       .Rejects(MAKEUP_RANGE)
                       .About("Make-up gain", "Gain applied after compression to restore loudness.",
                              Unit::Factor)},
        {"knee", Set(&S::SetKnee, &S::GetKnee)
                     .Rejects(KNEE_RANGE)
                     .About("Knee",
                            "Width of the soft bend around the threshold where compression sets "
                            "in gradually.",
                            Unit::Factor)},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)
                          .Rejects(INTENSITY_RANGE)
                          .About("Intensity",
                                 "How strongly the compressor acts, from 0 (not at all) to 1 "
                                 "(fully).",
                                 Unit::Fraction)},
        {"detection", Code<EffectException>(&S::m_detection, 2, "Unknown value of detection type")
                          .Choices(kDetectionNames)
                          .About("Level detection",
                                 "How the level is measured: by its mean power (rms) or by its "
                                 "peaks.")},
        {"link", Code<EffectException>(&S::m_link, 2, "Unknown value of link type")
                     .Choices(kLinkNames)
                     .About("Channel link",
                            "How the channels' levels are joined into one: their average or "
                            "their maximum.")},
    };
    return table;
}

void SettingsAudioCompressor::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // No setter looks at another member, so the values can be applied in any order.
    Options().Deserialize(*this, options);
}

void SettingsAudioCompressor::SetLevelIn(float levelIn)
{
    // The check comes before the raise: 0 is accepted and stored as 0.015625, while -0.1 throws.
    // In the opposite order -0.1 would be raised first and then pass.
    KORVEL_REQUIRE_IN(levelIn, LEVELIN_RANGE, EffectException, "Invalid levelIn!");
    m_levelIn = LEVELIN_FLOOR.Clamp(levelIn);
}

void SettingsAudioCompressor::SetThreshold(double threshold)
{
    KORVEL_REQUIRE_IN(threshold, THRESHOLD_RANGE, EffectException, "Invalid threshold!");
    // A threshold of 0.0005 becomes 0.000976563, and the getter returns that raised value rather
    // than the one passed in.
    m_threshold = THRESHOLD_FLOOR.Clamp(threshold);
}

void SettingsAudioCompressor::SetRatio(float ratio)
{
    // At the lower end, 1, the level above the threshold is divided by one and so stays as it is.
    // A ratio below 1 would enlarge it and is refused.
    KORVEL_REQUIRE_IN(ratio, RATIO_RANGE, EffectException, "Invalid ratio!");
    m_ratio = ratio;
}

void SettingsAudioCompressor::SetAttack(float attack)
{
    // Zero is refused here, not raised to the smallest time as the input level is raised to its
    // floor: 0 throws and 0.01 is stored unchanged.
    KORVEL_REQUIRE_IN(attack, ATTACK_RANGE, EffectException, "Invalid attack!");
    m_attack = attack;
}

void SettingsAudioCompressor::SetRelease(float release)
{
    // The shortest release equals the shortest attack, 0.01, but the upper limit is 9000 where the
    // attack stops at 2000.
    KORVEL_REQUIRE_IN(release, RELEASE_RANGE, EffectException, "Invalid release!");
    m_release = release;
}

void SettingsAudioCompressor::SetMakeup(float makeup)
{
    // The range starts at 1, so this gain can leave the level alone or raise it, but not lower it.
    KORVEL_REQUIRE_IN(makeup, MAKEUP_RANGE, EffectException, "Invalid makeup!");
    m_makeup = makeup;
}

void SettingsAudioCompressor::SetKnee(float knee)
{
    // As in the other setters, a refused value throws before the assignment and the old knee
    // stays.
    KORVEL_REQUIRE_IN(knee, KNEE_RANGE, EffectException, "Invalid knee!");
    m_knee = knee;
}

void SettingsAudioCompressor::SetIntensity(float intensity)
{
    // Both ends are accepted, so 0 can be set to make the compressor have no effect.
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, EffectException, "Invalid intensity!");
    m_intensity = intensity;
}

// SetDetection does not check its argument, so a cast value such as 2 can reach this operator and
// ends in an EffectException instead of printed text.
std::ostream& operator<<(std::ostream& out, SettingsAudioCompressor::DetectionType value)
{
    return PrintName<EffectException>(out, value, kDetectionNames, "Unknown detection type",
                                      BOOST_CURRENT_LOCATION);
}

std::ostream& operator<<(std::ostream& out, SettingsAudioCompressor::LinkType value)
{
    // The location macro is expanded here, so the location passed on is this operator's and not
    // one inside PrintName.
    return PrintName<EffectException>(out, value, kLinkNames, "Unknown link type",
                                      BOOST_CURRENT_LOCATION);
}

} // namespace Korvel::Proc
