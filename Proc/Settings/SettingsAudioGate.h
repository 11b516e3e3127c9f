/*
 * Holds the parameters of an audio gate, each starting from the default at its field and changed
 * through a setter or from an option string by way of Deserialize and Options(). Most parameters
 * have a field each, but range does not: SetRange and SetIntensity both write m_intensity, and
 * GetRange works the range out again. That makes the order of these two calls matter, while the
 * other setters are independent of one another. The public constexpr ranges give the limits of the
 * numeric parameters.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>
#include <iosfwd>

namespace Korvel::Proc
{

// Gate: input gain, range (as intensity), threshold, ratio, attack, release, make-up gain, knee,
// level detection and channel link. Range and intensity are one stored value:
// intensity = 1 - range, and whichever was set last holds.
class KORVEL_SETTINGS_EXPORT SettingsAudioGate : public Settings
{
public:
    // The fixed underlying type lets the enum hold whatever int32_t is cast to it, so a value with
    // no name is possible and has to be reckoned with when printing. The same goes for LinkType.
    enum DetectionType : int32_t
    {
        Rms = 0,
        Peak = 1,
    };
    enum LinkType : int32_t
    {
        Average = 0,
        Maximum = 1,
    };

    static const std::string CLASS_ID;
    // This is 1/64, the reciprocal of LEVELIN_MAX_VALUE. Both are powers of two, so float holds
    // them exactly.
    static constexpr float LEVELIN_MIN_VALUE = 0.015625f;
    static constexpr float LEVELIN_MAX_VALUE = 64.0f;
    // Accepted values; the level is then raised to its floor.
    static constexpr Range<float> LEVELIN_RANGE{0.f, LEVELIN_MAX_VALUE};
    // Kept apart from LEVELIN_RANGE because it corrects instead of refusing: 0.01 lies within the
    // accepted range but under the floor, so it ends up as 0.015625.
    static constexpr auto LEVELIN_FLOOR = Range<float>::AtLeast(LEVELIN_MIN_VALUE);
    static constexpr Range<float> RANGE_RANGE{0.f, 1.f};
    static constexpr Range<float> INTENSITY_RANGE{0.f, 1.f};
    static constexpr Range<float> THRESHOLD_RANGE{0.f, 1.f};
    static constexpr Range<float> RATIO_RANGE{1.f, 9000.f};
    static constexpr Range<float> ATTACK_RANGE{0.01f, 9000.f};
    static constexpr Range<float> RELEASE_RANGE{0.01f, 9000.f};
    static constexpr Range<float> MAKEUP_RANGE{1.f, 64.f};
    static constexpr Range<float> KNEE_RANGE{1.f, 8.f};

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Copies all the fields through the implicit copy constructor. The result comes from a plain
    // new, so the caller has to take ownership of it.
    Settings* Clone() const override { return new SettingsAudioGate(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsAudioGate>& Options();

    // 0 .. 64; values below LEVELIN_MIN_VALUE are raised to it.
    void SetLevelIn(float levelIn);
    void SetRange(float range);         // 0 .. 1; stores the intensity 1 - range
    void SetIntensity(float intensity); // 0 .. 1
    void SetThreshold(float threshold); // 0 .. 1
    void SetRatio(float ratio);         // 1 .. 9000
    void SetAttackMs(float attackMs);   // 0.01 .. 9000
    void SetReleaseMs(float releaseMs); // 0.01 .. 9000
    void SetMakeup(float makeup);       // 1 .. 64
    void SetKnee(float knee);           // 1 .. 8
    // Stored without a check, as is the link below; a value without a name only shows up when it
    // is printed.
    void SetDetection(DetectionType detection) { m_detection = detection; }
    void SetLink(LinkType link) { m_link = link; }

    float GetLevelIn() const { return m_levelIn; }
    // Range 0.25 is stored as intensity 0.75 and comes back as 0.25. Rounding can show for other
    // values: 0.1f comes back as about 0.10000002, so don't compare the result exactly with what
    // was set.
    float GetRange() const { return 1.f - m_intensity; }
    float GetIntensity() const { return m_intensity; }
    float GetThreshold() const { return m_threshold; }
    float GetRatio() const { return m_ratio; }
    float GetAttackMs() const { return m_attackMs; }
    float GetReleaseMs() const { return m_releaseMs; }
    float GetMakeup() const { return m_makeup; }
    float GetKnee() const { return m_knee; }
    DetectionType GetDetection() const { return m_detection; }
    LinkType GetLink() const { return m_link; }

    // Every field exactly equal.
    bool operator==(const SettingsAudioGate& other) const;
    bool operator!=(const SettingsAudioGate& other) const { return !(*this == other); }

private:
    float m_levelIn = 1.f;
    // Full intensity, which is the same as a range of 0.
    float m_intensity = 1.f;
    float m_threshold = 0.125f;
    float m_ratio = 2.f;
    float m_attackMs = 20.f;
    float m_releaseMs = 250.f;
    float m_makeup = 1.f;
    float m_knee = 2.82843f;
    DetectionType m_detection = Rms;
    LinkType m_link = Average;
};

// "rms" / "peak" and "average" / "maximum"; other values throw EffectException.
KORVEL_SETTINGS_EXPORT std::ostream& operator<<(std::ostream& out,
                                                SettingsAudioGate::DetectionType value);
KORVEL_SETTINGS_EXPORT std::ostream& operator<<(std::ostream& out,
                                                SettingsAudioGate::LinkType value);

} // namespace Korvel::Proc
