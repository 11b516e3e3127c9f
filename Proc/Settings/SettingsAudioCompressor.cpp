#include <Proc/Settings/SettingsAudioCompressor.h>

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

#include <algorithm>
#include <ostream>

namespace Korvel::Proc
{

const std::string SettingsAudioCompressor::CLASS_ID = "SettingsAudioCompressor";
KORVEL_REGISTER_SETTINGS(SettingsAudioCompressor)

const OptionTable<SettingsAudioCompressor>& SettingsAudioCompressor::Options()
{
    using S = SettingsAudioCompressor;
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
    switch (value)
    {
    case SettingsAudioCompressor::Rms:
        return out << "rms";
    case SettingsAudioCompressor::Peak:
        return out << "peak";
    }
    KORVEL_THROW(EffectException, "Unknown detection type");
}

std::ostream& operator<<(std::ostream& out, SettingsAudioCompressor::LinkType value)
{
    switch (value)
    {
    case SettingsAudioCompressor::Average:
        return out << "average";
    case SettingsAudioCompressor::Maximum:
        return out << "maximum";
    }
    KORVEL_THROW(EffectException, "Unknown link type");
}

} // namespace Korvel::Proc
