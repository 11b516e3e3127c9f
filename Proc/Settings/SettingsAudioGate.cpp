#include <Proc/Settings/SettingsAudioGate.h>

#include <Proc/Settings/EnumNames.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

#include <algorithm>
#include <ostream>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsAudioGate::CLASS_ID = "SettingsAudioGate";
KORVEL_REGISTER_SETTINGS(SettingsAudioGate)

namespace
{
using S = SettingsAudioGate;
// The names both read from option strings and printed.
constexpr EnumName<S::DetectionType> kDetectionNames[] = {{"rms", S::Rms}, {"peak", S::Peak}};
constexpr EnumName<S::LinkType> kLinkNames[] = {{"average", S::Average}, {"maximum", S::Maximum}};
} // namespace

const OptionTable<SettingsAudioGate>& SettingsAudioGate::Options()
{
    static const OptionTable<S> table{
        {"level_in", Set(&S::SetLevelIn, &S::GetLevelIn)},
        {"range", Set(&S::SetRange, &S::GetRange)},
        {"intensity",
         Set(&S::SetIntensity, &S::GetIntensity)}, // after "range": both write the intensity
        {"threshold", Set(&S::SetThreshold, &S::GetThreshold)},
        {"ratio", Set(&S::SetRatio, &S::GetRatio)},
        {"attack", Set(&S::SetAttackMs, &S::GetAttackMs)},
        {"release", Set(&S::SetReleaseMs, &S::GetReleaseMs)},
        {"makeup", Set(&S::SetMakeup, &S::GetMakeup)},
        {"knee", Set(&S::SetKnee, &S::GetKnee)},
        // Names only, exactly as written: no digits, no quote removal, case-sensitive.
        {"detection", Name<EffectException>(&S::m_detection, kDetectionNames,
                                            "Unknown value of detection type")},
        {"link", Name<EffectException>(&S::m_link, kLinkNames, "Unknown value of link type")},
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
    return PrintName<EffectException>(out, value, kDetectionNames, "Unknown detection type");
}

std::ostream& operator<<(std::ostream& out, SettingsAudioGate::LinkType value)
{
    return PrintName<EffectException>(out, value, kLinkNames, "Unknown link type");
}

} // namespace Korvel::Proc
