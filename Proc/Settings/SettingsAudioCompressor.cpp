#include <Proc/Settings/SettingsAudioCompressor.h>

#include <Proc/Settings/EnumNames.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

#include <algorithm>
#include <ostream>

namespace Korvel::Proc
{

const std::string SettingsAudioCompressor::CLASS_ID = "SettingsAudioCompressor";
KORVEL_REGISTER_SETTINGS(SettingsAudioCompressor)

namespace
{
using S = SettingsAudioCompressor;
// Printed names; the option string writes these enumerations as their codes.
constexpr EnumName<S::DetectionType> kDetectionNames[] = {{"rms", S::Rms}, {"peak", S::Peak}};
constexpr EnumName<S::LinkType> kLinkNames[] = {{"average", S::Average}, {"maximum", S::Maximum}};
} // namespace

const OptionTable<SettingsAudioCompressor>& SettingsAudioCompressor::Options()
{
    static const OptionTable<S> table{
        {"levelIn", Set(&S::SetLevelIn)},
        {"threshold", Set<float>(&S::SetThreshold)}, // read in single precision, then widened
        {"ratio", Set(&S::SetRatio)},
        {"attack", Set(&S::SetAttack)},
        {"release", Set(&S::SetRelease)},
        {"makeup", Set(&S::SetMakeup)},
        {"knee", Set(&S::SetKnee)},
        {"intensity", Set(&S::SetIntensity)},
        {"detection", Code<EffectException>(&S::m_detection, 2, "Unknown value of detection type")},
        {"link", Code<EffectException>(&S::m_link, 2, "Unknown value of link type")},
    };
    return table;
}

void SettingsAudioCompressor::Deserialize(const std::string& options)
{
    Options().Deserialize(*this, options);
}

void SettingsAudioCompressor::SetLevelIn(float levelIn)
{
    KORVEL_REQUIRE_RANGE(levelIn, 0.f, LEVELIN_MAX_VALUE, EffectException, "Invalid levelIn!");
    m_levelIn = std::max(levelIn, LEVELIN_MIN_VALUE);
}

void SettingsAudioCompressor::SetThreshold(double threshold)
{
    KORVEL_REQUIRE_RANGE(threshold, 0.0, 1.0, EffectException, "Invalid threshold!");
    m_threshold = std::max(threshold, THRESHOLD_MIN_VALUE);
}

void SettingsAudioCompressor::SetRatio(float ratio)
{
    KORVEL_REQUIRE_RANGE(ratio, 1.f, 20.f, EffectException, "Invalid ratio!");
    m_ratio = ratio;
}

void SettingsAudioCompressor::SetAttack(float attack)
{
    KORVEL_REQUIRE_RANGE(attack, 0.01f, 2000.f, EffectException, "Invalid attack!");
    m_attack = attack;
}

void SettingsAudioCompressor::SetRelease(float release)
{
    KORVEL_REQUIRE_RANGE(release, 0.01f, 9000.f, EffectException, "Invalid release!");
    m_release = release;
}

void SettingsAudioCompressor::SetMakeup(float makeup)
{
    KORVEL_REQUIRE_RANGE(makeup, 1.f, 64.f, EffectException, "Invalid makeup!");
    m_makeup = makeup;
}

void SettingsAudioCompressor::SetKnee(float knee)
{
    KORVEL_REQUIRE_RANGE(knee, 1.f, 8.f, EffectException, "Invalid knee!");
    m_knee = knee;
}

void SettingsAudioCompressor::SetIntensity(float intensity)
{
    KORVEL_REQUIRE_RANGE(intensity, 0.f, 1.f, EffectException, "Invalid intensity!");
    m_intensity = intensity;
}

std::ostream& operator<<(std::ostream& out, SettingsAudioCompressor::DetectionType value)
{
    return PrintName<EffectException>(out, value, kDetectionNames, "Unknown detection type");
}

std::ostream& operator<<(std::ostream& out, SettingsAudioCompressor::LinkType value)
{
    return PrintName<EffectException>(out, value, kLinkNames, "Unknown link type");
}

} // namespace Korvel::Proc
