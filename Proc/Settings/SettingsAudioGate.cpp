/*
 * Maps a noise gate's option keys to its fields, checks each number on the way in and compares two
 * gates exactly. Option strings pass through the same public setters as direct calls, except the
 * two enums, which are matched by name. The keys "range" and "intensity" share one field, so the
 * order in which they are applied decides the result. The stream operators print the enums from
 * the name lists used for reading.
 */
#include <Proc/Settings/SettingsAudioGate.h>

#include <Proc/Settings/EnumNames.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <algorithm>
#include <ostream>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsAudioGate::CLASS_ID = "SettingsAudioGate";
KORVEL_REGISTER_SETTINGS(SettingsAudioGate, NodeFamily::AudioDynamics, "Gate",
                         "Lowers the signal while its level stays below a threshold, with a ratio, "
                         "attack and release times, a knee, make-up gain and a range.")

namespace
{
using S = SettingsAudioGate;
// The names both read from option strings and printed.
constexpr EnumName<S::DetectionType> kDetectionNames[] = {{"rms", S::Rms}, {"peak", S::Peak}};
// This list serves both the "link" option and the stream operator, so names read and names printed
// cannot drift apart.
constexpr EnumName<S::LinkType> kLinkNames[] = {{"average", S::Average}, {"maximum", S::Maximum}};
} // namespace

// Row order matters for the two keys that share the intensity. With range 0.2 and intensity 0.5,
// the first stores 0.8 and the second replaces it with 0.5; with the rows swapped, the gate would
// end at 0.8.
const OptionTable<SettingsAudioGate>& SettingsAudioGate::Options()
{
    // The "range" row's getter returns an empty optional, so that key yields no value for writing.
    // The intensity row alone carries the shared field, and reading it back does not depend on 1 -
    // r being exact.
    static const OptionTable<S> table{
        {"level_in",
         Set(&S::SetLevelIn, &S::GetLevelIn)
             .Rejects(LEVELIN_RANGE)
             .Clamps(LEVELIN_FLOOR)
             .About("Input level", "Gain applied to the signal before it is gated.", Unit::Factor)},
        // "range" is the intensity written as 1 - intensity; only "intensity" is written back.
        {"range", Set(&S::SetRange, [](const S&) { return std::optional<float>(); })
                      .Rejects(RANGE_RANGE)
                      .About("Range",
                             "The gate's range, the complement of its intensity: storing r sets "
                             "the intensity to 1 - r.",
                             Unit::Fraction)},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)
                          .Rejects(INTENSITY_RANGE) // after "range": both write the intensity
                          .About("Intensity",
                                 "How strongly the gate acts, from 0 (not at all) to 1 (fully); "
                                 "given with range, it wins.",
                                 Unit::Fraction)},
        {"threshold", Set(&S::SetThreshold, &S::GetThreshold)
                          .Rejects(THRESHOLD_RANGE)
                          .About("Threshold",
                                 "Level, as a share of full scale, below which the gate lowers "
                                 "the signal.",
                                 Unit::Fraction)},
        {"ratio", Set(&S::SetRatio, &S::GetRatio)
                      .Rejects(RATIO_RANGE)
                      .About("Ratio",
                             "How strongly the level below the threshold is pushed down; larger "
                             "values gate harder.",
                             Unit::Factor)},
        {"attack",
         Set(&S::SetAttackMs, &S::GetAttackMs)
             .Rejects(ATTACK_RANGE)
             .About("Attack",
                    "Time the gate takes to open once the level rises above the threshold.",
                    Unit::Milliseconds)},
        {"release",
         Set(&S::SetReleaseMs, &S::GetReleaseMs)
             .Rejects(RELEASE_RANGE)
             .About("Release",
                    "Time the gate takes to close once the level falls below the threshold.",
                    Unit::Milliseconds)},
        {"makeup",
         Set(&S::SetMakeup, &S::GetMakeup)
             .Rejects(MAKEUP_RANGE)
             .About("Make-up gain", "Gain applied to the signal after the gate.", Unit::Factor)},
        {"knee", Set(&S::SetKnee, &S::GetKnee)
                     .Rejects(KNEE_RANGE)
                     .About("Knee",
                            "Width of the soft bend around the threshold where the gate sets in "
                            "gradually.",
                            Unit::Factor)},
        // Names only, exactly as written: no digits, no quote removal, case-sensitive.
        {"detection",
         Name<EffectException>(&S::m_detection, kDetectionNames, "Unknown value of detection type")
             .About("Level detection",
                    "How the level is measured: by its mean power (rms) or by its peaks.")},
        {"link", Name<EffectException>(&S::m_link, kLinkNames, "Unknown value of link type")
                     .About("Channel link",
                            "How the channels' levels are joined into one: their average or "
                            "their maximum.")},
    };
    return table;
}

// Values are stored while the table runs, with no later step here to combine or check them against
// each other.
void SettingsAudioGate::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

// Casting to a reference throws std::bad_cast if the other settings are not a gate; otherwise
// operator== decides.
bool SettingsAudioGate::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsAudioGate&>(other) == *this;
}

// Exact comparison also sees the rounding of SetRange. SetRange(0.25f) and SetIntensity(0.75f)
// give equal gates, but SetRange(0.9f) stores about 0.10000002, which is not equal to
// SetIntensity(0.1f).
bool SettingsAudioGate::operator==(const SettingsAudioGate& other) const
{
    return m_levelIn == other.m_levelIn && m_intensity == other.m_intensity &&
           m_threshold == other.m_threshold && m_ratio == other.m_ratio &&
           m_attackMs == other.m_attackMs && m_releaseMs == other.m_releaseMs &&
           m_makeup == other.m_makeup && m_knee == other.m_knee &&
           m_detection == other.m_detection && m_link == other.m_link;
}

// The limits named in the message mirror each other: 0.015625 is 1/64, so the signal can be
// lowered by the same factor, 64, as it can be raised.
void SettingsAudioGate::SetLevelIn(float levelIn)
{
    KORVEL_REQUIRE_IN(levelIn, LEVELIN_RANGE, EffectException,
                      "Level_in should be in range from 0.015625f to 64.f");
    // The range check comes first, so a value outside it is refused rather than pulled in. A value
    // that passes may still be adjusted by the clamp, so GetLevelIn need not return exactly what
    // was given.
    m_levelIn = LEVELIN_FLOOR.Clamp(levelIn);
}

// The range is not kept as a field of its own. Range 0 gives intensity 1 and range 1 gives
// intensity 0.
void SettingsAudioGate::SetRange(float range)
{
    KORVEL_REQUIRE_IN(range, RANGE_RANGE, EffectException,
                      "Range should be in range from 0.f to 1.f");
    // For a range between 0 and 1 the difference also lies between 0 and 1, so the intensity needs
    // no second check.
    m_intensity = 1.f - range;
}

// Overwrites whatever SetRange stored before, and the other way round: the last call wins.
void SettingsAudioGate::SetIntensity(float intensity)
{
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, EffectException,
                      "Intensity should be in range from 0.f to 1.f");
    m_intensity = intensity;
}

// The threshold is a linear share of full scale, not decibels. A threshold of -18 dB has to be
// passed as about 0.125.
void SettingsAudioGate::SetThreshold(float threshold)
{
    KORVEL_REQUIRE_IN(threshold, THRESHOLD_RANGE, EffectException,
                      "Threshold should be in range from 0.f to 1.f");
    m_threshold = threshold;
}

// Ratio is a plain factor, so 4 stands for 4:1.
void SettingsAudioGate::SetRatio(float ratio)
{
    KORVEL_REQUIRE_IN(ratio, RATIO_RANGE, EffectException,
                      "Ratio should be in range from 1.f to 9000.f");
    m_ratio = ratio;
}

// Times are in milliseconds: 9000 is nine seconds, and 0.01 is ten microseconds, shorter than one
// sample at 48 kHz.
void SettingsAudioGate::SetAttackMs(float attackMs)
{
    KORVEL_REQUIRE_IN(attackMs, ATTACK_RANGE, EffectException,
                      "Attack should be in range from 0.01f to 9000.f");
    m_attackMs = attackMs;
}

// Release is checked on its own and not against the attack, so either may be the longer one.
void SettingsAudioGate::SetReleaseMs(float releaseMs)
{
    KORVEL_REQUIRE_IN(releaseMs, RELEASE_RANGE, EffectException,
                      "Release should be in range from 0.01f to 9000.f");
    m_releaseMs = releaseMs;
}

// The message starts at 1, so make-up gain only raises the signal or leaves it alone; lowering it
// is left to the input level. A factor of 64 is about 36 dB.
void SettingsAudioGate::SetMakeup(float makeup)
{
    KORVEL_REQUIRE_IN(makeup, MAKEUP_RANGE, EffectException,
                      "Makeup should be in range from 1.f to 64.f");
    m_makeup = makeup;
}

// The knee is a factor like the ratio, not a width in decibels. As in the other setters, an
// exception keeps the old value.
void SettingsAudioGate::SetKnee(float knee)
{
    KORVEL_REQUIRE_IN(knee, KNEE_RANGE, EffectException, "Knee should be in range from 1.f to 8.f");
    m_knee = knee;
}

// Passes its own source location on, so an exception for an unknown value points to this operator
// and not to the shared helper.
std::ostream& operator<<(std::ostream& out, SettingsAudioGate::DetectionType value)
{
    return PrintName<EffectException>(out, value, kDetectionNames, "Unknown detection type",
                                      BOOST_CURRENT_LOCATION);
}

// Writes the name as option strings spell it, such as "average", so the printed text can serve as
// the value of "link".
std::ostream& operator<<(std::ostream& out, SettingsAudioGate::LinkType value)
{
    return PrintName<EffectException>(out, value, kLinkNames, "Unknown link type",
                                      BOOST_CURRENT_LOCATION);
}

} // namespace Korvel::Proc
