/*
 * Holds the three strengths of a security camera look together with the limits they must keep. The
 * range constants are public, so callers can test a value before they pass it to a setter, which
 * throws on one outside its range. Copies made by Clone carry all three values.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Security camera feed: a noisy picture with a random and a constant distortion. Comparable:
// the three values exactly equal.
class KORVEL_SETTINGS_EXPORT SettingsEffectGlitchSecurityCam : public Settings
{
public:
    static const std::string CLASS_ID;
    static constexpr auto INTENSITY_RANGE = Range<float>::AtLeast(0.f);
    static constexpr Range<float> RAND_DISTORTION_RANGE{0.f, 3.f};
    static constexpr Range<float> CONST_DISTORTION_RANGE{0.f, 0.5f};

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The copy is allocated with new and returned as a raw pointer, so the caller must take
    // ownership.
    Settings* Clone() const override { return new SettingsEffectGlitchSecurityCam(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectGlitchSecurityCam>& Options();

    bool operator==(const SettingsEffectGlitchSecurityCam& other) const;

    void SetIntensity(float intensity);             // >= 0
    void SetRandDistortion(float randDistortion);   // 0 .. 3
    void SetConstDistortion(float constDistortion); // 0 .. 0.5

    float GetIntensity() const { return m_intensity; }
    float GetRandDistortion() const { return m_randDistortion; }
    float GetConstDistortion() const { return m_constDistortion; }

private:
    // These starting values bypass the setters, so a changed default must be kept inside its range
    // by hand.
    float m_intensity = 1.f;
    float m_randDistortion = 1.4f;
    float m_constDistortion = 0.15f;
};

} // namespace Korvel::Proc
