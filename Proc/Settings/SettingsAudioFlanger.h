/*
 * Holds the settings of a flanger as plain values, each with a default, a getter and a setter. The
 * six numeric setters check against the ranges declared here, and the option table uses the same
 * constants, so a limit is changed in one place. Shape and interpolation are enums that option
 * strings and streams handle by name.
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

// Flanger: delay, depth, regeneration, intensity, speed, phase, waveform shape and
// interpolation. Compared exactly.
class KORVEL_SETTINGS_EXPORT SettingsAudioFlanger : public Settings
{
public:
    // The fixed underlying type lets a ShapeType hold any int32_t value, not just the two listed.
    enum ShapeType : int32_t
    {
        Triangular = 0,
        Sinusoidal = 1,
    };
    enum InterpolationType : int32_t
    {
        Linear = 0,
        Quadratic = 1,
    };

    static const std::string CLASS_ID;
    static constexpr Range<float> DELAY_RANGE{0.f, 30.f};
    static constexpr Range<float> DEPTH_RANGE{0.f, 10.f};
    // Symmetric around 0, since the sign carries meaning; the limits stay short of feeding back
    // the full 100 percent.
    static constexpr Range<float> REGEN_RANGE{-95.f, 95.f};
    static constexpr Range<float> INTENSITY_RANGE{0.f, 1.f};
    static constexpr Range<float> SPEED_RANGE{0.1f, 10.f};
    static constexpr Range<float> PHASE_RANGE{0.f, 100.f};

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Returns a new copy that the caller owns and must delete.
    Settings* Clone() const override { return new SettingsAudioFlanger(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsAudioFlanger>& Options();

    // Values outside their range throw EffectException.
    void SetDelay(float delay);
    void SetDepth(float depth);
    void SetRegen(float regen);
    void SetIntensity(float intensity);
    void SetSpeed(float speed);
    void SetPhase(float phase);
    // Stores the value without a check, unlike the numeric setters; an unlisted value shows up
    // only when it is printed.
    void SetShape(ShapeType shape) { m_shape = shape; }
    void SetInterpolation(InterpolationType interpolation) { m_interpolation = interpolation; }

    float GetDelay() const { return m_delay; }
    float GetDepth() const { return m_depth; }
    float GetRegen() const { return m_regen; }
    float GetIntensity() const { return m_intensity; }
    float GetSpeed() const { return m_speed; }
    float GetPhase() const { return m_phase; }
    ShapeType GetShape() const { return m_shape; }
    InterpolationType GetInterpolation() const { return m_interpolation; }

private:
    // The defaults of the numeric fields lie within their ranges, so a new object is valid before
    // any setter runs.
    float m_delay = 0.f;
    float m_depth = 2.f;
    float m_regen = 0.f;
    float m_intensity = 1.f;
    // At 0.5 Hz one full sweep takes two seconds.
    float m_speed = 0.5f;
    float m_phase = 25.f;
    ShapeType m_shape = Sinusoidal;
    InterpolationType m_interpolation = Linear;
};

// "triangular" / "sinusoidal" and "linear" / "quadratic"; other values throw EffectException.
KORVEL_SETTINGS_EXPORT std::ostream& operator<<(std::ostream& out,
                                                SettingsAudioFlanger::ShapeType value);
KORVEL_SETTINGS_EXPORT std::ostream& operator<<(std::ostream& out,
                                                SettingsAudioFlanger::InterpolationType value);

} // namespace Korvel::Proc
