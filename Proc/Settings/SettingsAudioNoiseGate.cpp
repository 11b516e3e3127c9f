#include <Proc/Settings/SettingsAudioNoiseGate.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsAudioNoiseGate::CLASS_ID = "SettingsAudioNoiseGate";
KORVEL_REGISTER_SETTINGS(SettingsAudioNoiseGate)

const OptionTable<SettingsAudioNoiseGate>& SettingsAudioNoiseGate::Options()
{
    using S = SettingsAudioNoiseGate;
    static const OptionTable<S> table{
        {"threshold", Store(&S::m_threshold)}, // the four doubles: unchecked by design
        {"attack", Store(&S::m_attack)},
        {"decay", Store(&S::m_decay)},
        {"soft_knee", Store(&S::m_softKnee)},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity).Rejects(INTENSITY_RANGE)},
    };
    return table;
}

void SettingsAudioNoiseGate::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsAudioNoiseGate::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsAudioNoiseGate&>(other) == *this;
}

bool SettingsAudioNoiseGate::operator==(const SettingsAudioNoiseGate& other) const
{
    return m_threshold == other.m_threshold && m_attack == other.m_attack &&
           m_decay == other.m_decay && m_softKnee == other.m_softKnee &&
           m_intensity == other.m_intensity;
}

void SettingsAudioNoiseGate::SetIntensity(float intensity)
{
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, EffectException,
                      "Intensity should be in range from 0.f to 1.f");
    m_intensity = intensity;
}

} // namespace Korvel::Proc
