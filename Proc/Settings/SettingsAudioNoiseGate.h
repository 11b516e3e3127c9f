/*
 * Carries the parameters of a noise gate from a caller or an option string to the code that reads
 * them through the getters. No setter looks at another field, so they can be called in any order.
 * SetIntensity is the one setter that can throw; the others are plain assignments.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Noise gate: threshold, attack, decay, soft knee and intensity. Only the intensity is checked;
// the four doubles are stored as given.
class KORVEL_SETTINGS_EXPORT SettingsAudioNoiseGate : public Settings
{
public:
    static const std::string CLASS_ID;
    static constexpr Range<float> INTENSITY_RANGE{0.f, 1.f};

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The caller owns the returned copy.
    Settings* Clone() const override { return new SettingsAudioNoiseGate(*this); }
    // Throws std::bad_cast when other is not a SettingsAudioNoiseGate.
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsAudioNoiseGate>& Options();

    // Takes any double, negative, infinite or NaN included, so whoever reads the four values has
    // to cope with them.
    void SetThreshold(double threshold) { m_threshold = threshold; }
    void SetAttack(double attack) { m_attack = attack; }
    void SetDecay(double decay) { m_decay = decay; }
    void SetSoftKnee(double softKnee) { m_softKnee = softKnee; }
    void SetIntensity(float intensity); // 0 .. 1

    double GetThreshold() const { return m_threshold; }
    double GetAttack() const { return m_attack; }
    double GetDecay() const { return m_decay; }
    double GetSoftKnee() const { return m_softKnee; }
    float GetIntensity() const { return m_intensity; }

    // Every field exactly equal.
    bool operator==(const SettingsAudioNoiseGate& other) const;
    bool operator!=(const SettingsAudioNoiseGate& other) const { return !(*this == other); }

private:
    double m_threshold = 0.0;
    double m_attack = 0.0;
    double m_decay = 0.0;
    double m_softKnee = 0.0;
    // The upper end of INTENSITY_RANGE, so a fresh object acts at full strength.
    float m_intensity = 1.f;
};

} // namespace Korvel::Proc
