#include <Proc/Settings/SettingsAudioGate.h>

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

#include <algorithm>
#include <ostream>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsAudioGate::CLASS_ID = "SettingsAudioGate";
KORVEL_REGISTER_SETTINGS(SettingsAudioGate)

const OptionTable<SettingsAudioGate>& SettingsAudioGate::Options()
{
    using S = SettingsAudioGate;
    static const OptionTable<S> table{
        {"level_in", Set(&S::SetLevelIn)},
        {"range", Set(&S::SetRange)},
        {"intensity", Set(&S::SetIntensity)}, // after "range": both write the intensity
        {"threshold", Set(&S::SetThreshold)},
        {"ratio", Set(&S::SetRatio)},
        {"attack", Set(&S::SetAttackMs)},
        {"release", Set(&S::SetReleaseMs)},
        {"makeup", Set(&S::SetMakeup)},
        {"knee", Set(&S::SetKnee)},
        // Names only, exactly as written: no digits, no quote removal, case-sensitive.
        {"detection", Name<EffectException>(&S::m_detection, {{"peak", Peak}, {"rms", Rms}},
                                            "Unknown value of detection type")},
        {"link", Name<EffectException>(&S::m_link, {{"average", Average}, {"maximum", Maximum}},
                                       "Unknown value of link type")},
    };
    return table;
}

void SettingsAudioGate::Deserialize(const std::string& options)
{
    Options().Deserialize(*this, options);
}

bool SettingsAudioGate::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsAudioGate&>(other) == *this;
}

bool SettingsAudioGate::operator==(const SettingsAudioGate& other) const
{
    return m_levelIn == other.m_levelIn && m_intensity == other.m_intensity &&
           m_threshold == other.m_threshold && m_ratio == other.m_ratio &&
           m_attackMs == other.m_attackMs && m_releaseMs == other.m_releaseMs &&
           m_makeup == other.m_makeup && m_knee == other.m_knee &&
           m_detection == other.m_detection && m_link == other.m_link;
}

void SettingsAudioGate::SetLevelIn(float levelIn)
{
    KORVEL_REQUIRE_RANGE(levelIn, 0.f, LEVELIN_MAX_VALUE, EffectException,
                         "Level_in should be in range from 0.015625f to 64.f");
    m_levelIn = std::max(levelIn, LEVELIN_MIN_VALUE);
}

void SettingsAudioGate::SetRange(float range)
{
    KORVEL_REQUIRE_RANGE(range, 0.f, 1.f, EffectException,
                         "Range should be in range from 0.f to 1.f");
    m_intensity = 1.f - range;
}

void SettingsAudioGate::SetIntensity(float intensity)
{
    KORVEL_REQUIRE_RANGE(intensity, 0.f, 1.f, EffectException,
                         "Intensity should be in range from 0.f to 1.f");
    m_intensity = intensity;
}

void SettingsAudioGate::SetThreshold(float threshold)
{
    KORVEL_REQUIRE_RANGE(threshold, 0.f, 1.f, EffectException,
                         "Threshold should be in range from 0.f to 1.f");
    m_threshold = threshold;
}

void SettingsAudioGate::SetRatio(float ratio)
{
    KORVEL_REQUIRE_RANGE(ratio, 1.f, 9000.f, EffectException,
                         "Ratio should be in range from 1.f to 9000.f");
    m_ratio = ratio;
}

void SettingsAudioGate::SetAttackMs(float attackMs)
{
    KORVEL_REQUIRE_RANGE(attackMs, 0.01f, 9000.f, EffectException,
                         "Attack should be in range from 0.01f to 9000.f");
    m_attackMs = attackMs;
}

void SettingsAudioGate::SetReleaseMs(float releaseMs)
{
    KORVEL_REQUIRE_RANGE(releaseMs, 0.01f, 9000.f, EffectException,
                         "Release should be in range from 0.01f to 9000.f");
    m_releaseMs = releaseMs;
}

void SettingsAudioGate::SetMakeup(float makeup)
{
    KORVEL_REQUIRE_RANGE(makeup, 1.f, 64.f, EffectException,
                         "Makeup should be in range from 1.f to 64.f");
    m_makeup = makeup;
}

void SettingsAudioGate::SetKnee(float knee)
{
    KORVEL_REQUIRE_RANGE(knee, 1.f, 8.f, EffectException,
                         "Knee should be in range from 1.f to 8.f");
    m_knee = knee;
}

std::ostream& operator<<(std::ostream& out, SettingsAudioGate::DetectionType value)
{
    switch (value)
    {
    case SettingsAudioGate::Rms:
        return out << "rms";
    case SettingsAudioGate::Peak:
        return out << "peak";
    }
    KORVEL_THROW(EffectException, "Unknown detection type");
}

std::ostream& operator<<(std::ostream& out, SettingsAudioGate::LinkType value)
{
    switch (value)
    {
    case SettingsAudioGate::Average:
        return out << "average";
    case SettingsAudioGate::Maximum:
        return out << "maximum";
    }
    KORVEL_THROW(EffectException, "Unknown link type");
}

} // namespace Korvel::Proc
