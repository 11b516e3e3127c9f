/*
 * Holds a compressor's values together with the limits they must keep. The range constants are
 * shared by the setters and the option table, which makes this the place to change a limit.
 * Numbers are checked when they are set, and two of them are also raised to a floor, so a getter
 * can return more than was passed in. The two enumerations are set without a check.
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

// Compressor: input gain, threshold, ratio, attack, release, make-up gain, knee, channel link,
// level detection and intensity. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsAudioCompressor : public Settings
{
public:
    // Option strings carry these numbers, not the names, so renumbering would change the meaning
    // of strings already written.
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
    // This is 1/64, the reciprocal of the maximum, so the input gain reaches equally far below and
    // above 1.
    static constexpr float LEVELIN_MIN_VALUE = 0.015625f;
    static constexpr float LEVELIN_MAX_VALUE = 64.0f;
    // Intended decimal constant, not the power of two 0.0009765625.
    static constexpr double THRESHOLD_MIN_VALUE = 0.000976563;

    // Accepted values; the level and the threshold are then raised to their floors.
    static constexpr Range<float> LEVELIN_RANGE{0.f, LEVELIN_MAX_VALUE};
    // It needs no upper end because LEVELIN_RANGE has already refused anything above 64. A level
    // of 0.01 passes that range and is raised to 0.015625 here.
    static constexpr Range<float> LEVELIN_FLOOR = Range<float>::AtLeast(LEVELIN_MIN_VALUE);
    static constexpr Range<double> THRESHOLD_RANGE{0.0, 1.0};
    // This keeps a stored threshold above zero, although THRESHOLD_RANGE accepts 0.
    static constexpr Range<double> THRESHOLD_FLOOR = Range<double>::AtLeast(THRESHOLD_MIN_VALUE);
    static constexpr Range<float> RATIO_RANGE{1.f, 20.f};
    static constexpr Range<float> ATTACK_RANGE{0.01f, 2000.f};
    static constexpr Range<float> RELEASE_RANGE{0.01f, 9000.f};
    static constexpr Range<float> MAKEUP_RANGE{1.f, 64.f};
    static constexpr Range<float> KNEE_RANGE{1.f, 8.f};
    static constexpr Range<float> INTENSITY_RANGE{0.f, 1.f};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsAudioCompressor(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsAudioCompressor>& Options();

    // Values outside their range throw EffectException.
    void SetLevelIn(float levelIn);
    void SetThreshold(double threshold);
    void SetRatio(float ratio);
    void SetAttack(float attack);
    void SetRelease(float release);
    void SetMakeup(float makeup);
    void SetKnee(float knee);
    void SetIntensity(float intensity);
    // A cast value outside the enumeration is stored as it is; streaming it later throws.
    void SetLink(LinkType link) { m_link = link; }
    void SetDetection(DetectionType detection) { m_detection = detection; }

    float GetLevelIn() const { return m_levelIn; }
    double GetThreshold() const { return m_threshold; }
    float GetRatio() const { return m_ratio; }
    float GetAttack() const { return m_attack; }
    float GetRelease() const { return m_release; }
    float GetMakeup() const { return m_makeup; }
    float GetKnee() const { return m_knee; }
    LinkType GetLink() const { return m_link; }
    DetectionType GetDetection() const { return m_detection; }
    float GetIntensity() const { return m_intensity; }

private:
    // These initial values bypass the setters, so a changed one must be compared with its range by
    // hand.
    float m_levelIn = 1.f;
    // 0.125 is exact in binary, so it survives the single-precision reading of the option
    // unchanged.
    double m_threshold = 0.125;
    float m_ratio = 2.f;
    float m_attack = 20.f;
    float m_release = 250.f;
    float m_makeup = 1.f;
    float m_knee = 2.82843f;
    LinkType m_link = Average;
    DetectionType m_detection = Rms;
    float m_intensity = 1.f;
};

// "rms" / "peak" and "average" / "maximum"; other values throw EffectException.
KORVEL_SETTINGS_EXPORT std::ostream& operator<<(std::ostream& out,
                                                SettingsAudioCompressor::DetectionType value);
// Without these overloads the unscoped enumerations would convert to integers and print as
// numbers.
KORVEL_SETTINGS_EXPORT std::ostream& operator<<(std::ostream& out,
                                                SettingsAudioCompressor::LinkType value);

} // namespace Korvel::Proc
