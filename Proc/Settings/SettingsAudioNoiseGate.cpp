/*
 * Reads noise gate settings from an option string and compares them. Deserialize passes the string
 * to the table of Options(), whose rows store four values straight into their fields, while the
 * intensity row goes through SetIntensity. The limit on the intensity therefore holds for strings
 * and for direct calls alike. Comparison through the base class ends in operator==, so there is
 * one definition of equality.
 */
#include <Proc/Settings/SettingsAudioNoiseGate.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsAudioNoiseGate::CLASS_ID = "SettingsAudioNoiseGate";
KORVEL_REGISTER_SETTINGS(SettingsAudioNoiseGate, NodeFamily::AudioDynamics, "Noise gate",
                         "Silences low-level noise below a threshold, with attack and decay times "
                         "and a soft knee.")

const OptionTable<SettingsAudioNoiseGate>& SettingsAudioNoiseGate::Options()
{
    using S = SettingsAudioNoiseGate;
    // The four doubles are stored as given, unchecked by design.
    static const OptionTable<S> table{
        {"threshold",
         Store(&S::m_threshold)
             .About("Threshold", "Level below which the gate closes on the signal; stored as "
                                 "given, without a range check.")},
        {"attack",
         Store(&S::m_attack)
             .About("Attack", "How quickly the gate opens once the signal rises above the "
                              "threshold; stored as given, without a range check.")},
        {"decay", Store(&S::m_decay)
                      .About("Decay", "How quickly the gate closes once the signal falls below the "
                                      "threshold; stored as given, without a range check.")},
        {"soft_knee",
         Store(&S::m_softKnee)
             .About("Soft knee", "How gradually the gate moves between open and closed around "
                                 "the threshold; stored as given, without a range check.")},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)
                          .Rejects(INTENSITY_RANGE)
                          .About("Intensity",
                                 "How strongly the noise gate acts, from 0 (not at all) to 1 "
                                 "(fully).",
                                 Unit::Fraction)},
    };
    // The table is built on the first call and shared by all later ones. As a function-local
    // static it outlives the call, so a reference to it can be returned.
    return table;
}

void SettingsAudioNoiseGate::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsAudioNoiseGate::IsEqualTo(const Settings& other) const
{
    // The cast is to a reference, so settings of another type throw std::bad_cast instead of
    // comparing as unequal. Callers should compare the class identifiers first if the types may
    // differ.
    return dynamic_cast<const SettingsAudioNoiseGate&>(other) == *this;
}

bool SettingsAudioNoiseGate::operator==(const SettingsAudioNoiseGate& other) const
{
    // Since the doubles are unchecked, one of them may be NaN, and such settings do not equal even
    // their own clone.
    return m_threshold == other.m_threshold && m_attack == other.m_attack &&
           m_decay == other.m_decay && m_softKnee == other.m_softKnee &&
           m_intensity == other.m_intensity;
}

void SettingsAudioNoiseGate::SetIntensity(float intensity)
{
    // The check comes before the assignment, so a rejected value such as 1.5 throws and leaves the
    // earlier intensity in place.
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, EffectException,
                      "Intensity should be in range from 0.f to 1.f");
    m_intensity = intensity;
}

} // namespace Korvel::Proc
