/*
 * Maps the flanger's option keys to its fields, checks the numeric values and turns its two enums
 * into names and back. Each option stands on its own, so the table works directly on the settings
 * object and Deserialize has nothing to combine afterwards. Numbers go through the public setters,
 * so option strings and direct callers meet the same checks. The shape and the interpolation are
 * matched against name lists that the stream operators use as well.
 */
#include <Proc/Settings/SettingsAudioFlanger.h>

#include <Proc/Settings/EnumNames.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <ostream>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsAudioFlanger::CLASS_ID = "SettingsAudioFlanger";
KORVEL_REGISTER_SETTINGS(SettingsAudioFlanger, NodeFamily::AudioModulation, "Flanger",
                         "Mixes the signal with a copy whose short delay sweeps periodically, "
                         "with feedback, sweep speed, phase, waveform shape and interpolation.")

namespace
{
using S = SettingsAudioFlanger;
// The names both read from option strings and printed.
constexpr EnumName<S::ShapeType> kShapeNames[] = {{"triangular", S::Triangular},
                                                  {"sinusoidal", S::Sinusoidal}};
// Reading and printing share this list, so a name that is printed can be read back. A new
// enumerator needs a row here, or it can be neither read by name nor printed.
constexpr EnumName<S::InterpolationType> kInterpolationNames[] = {{"linear", S::Linear},
                                                                  {"quadratic", S::Quadratic}};
} // namespace

// Returns one table shared by all flangers. It holds pointers to members, not to an object, so the
// same rows serve whichever object is read or written.
const OptionTable<SettingsAudioFlanger>& SettingsAudioFlanger::Options()
{
    // Numeric rows pair a setter with its getter. The two name rows point at the field itself,
    // because the name list already limits which values can be stored.
    static const OptionTable<S> table{
        {"delay", Set(&S::SetDelay, &S::GetDelay)
                      .Rejects(DELAY_RANGE)
                      .About("Delay", "Base delay of the swept copy behind the signal.",
                             Unit::Milliseconds)},
        {"depth", Set(&S::SetDepth, &S::GetDepth)
                      .Rejects(DEPTH_RANGE)
                      .About("Depth",
                             "How far the copy's delay sweeps beyond its base delay; larger "
                             "values sweep wider.",
                             Unit::Milliseconds)},
        {"regen", Set(&S::SetRegen, &S::GetRegen)
                      .Rejects(REGEN_RANGE)
                      .About("Regeneration",
                             "Share of the delayed copy fed back into the delay; negative values "
                             "feed it back inverted.",
                             Unit::Percent)},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)
                          .Rejects(INTENSITY_RANGE)
                          .About("Intensity",
                                 "How strongly the flanger acts, from 0 (not at all) to 1 "
                                 "(fully).",
                                 Unit::Fraction)},
        {"speed",
         Set(&S::SetSpeed, &S::GetSpeed)
             .Rejects(SPEED_RANGE)
             .About("Speed", "How many sweeps of the delay happen per second.", Unit::Hertz)},
        {"phase", Set(&S::SetPhase, &S::GetPhase)
                      .Rejects(PHASE_RANGE)
                      .About("Phase", "Phase of the delay's sweep, as a share of one sweep cycle.",
                             Unit::Percent)},
        // Names only, exactly as written: no digits, no quote removal, case-sensitive.
        {"shape",
         Name<EffectException>(&S::m_shape, kShapeNames, "Unknown value of shape type")
             .About("Sweep shape", "Waveform the delay sweeps along: a triangle or a sine.")},
        {"interpolation",
         Name<EffectException>(&S::m_interpolation, kInterpolationNames,
                               "Unknown value of interpolation type")
             .About("Interpolation",
                    "How the delayed signal is read between samples: linearly or quadratically.")},
    };
    return table;
}

// Options are applied to this object directly, not to a copy. An empty string gets no special
// treatment here, as no field is rebuilt after the table has run.
void SettingsAudioFlanger::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

// This is the class's own comparison; it declares no operator== for callers to use instead.
bool SettingsAudioFlanger::IsEqualTo(const Settings& other) const
{
    // Casting to a reference throws std::bad_cast for settings of another class, so callers
    // compare like with like.
    const auto& o = dynamic_cast<const SettingsAudioFlanger&>(other);
    // The floats are compared without tolerance, so two speeds that differ only by rounding make
    // the settings unequal.
    return m_delay == o.m_delay && m_depth == o.m_depth && m_regen == o.m_regen &&
           m_intensity == o.m_intensity && m_speed == o.m_speed && m_phase == o.m_phase &&
           m_shape == o.m_shape && m_interpolation == o.m_interpolation;
}

// The new value is stored only after the check, so an exception leaves the old delay in place. The
// other numeric setters follow the same order.
void SettingsAudioFlanger::SetDelay(float delay)
{
    KORVEL_REQUIRE_IN(delay, DELAY_RANGE, EffectException,
                      "Delay should be in range from 0.0f to 30.f");
    m_delay = delay;
}

// Depth is checked on its own and not against the delay: a delay of 30 ms and a depth of 10 ms are
// accepted together.
void SettingsAudioFlanger::SetDepth(float depth)
{
    KORVEL_REQUIRE_IN(depth, DEPTH_RANGE, EffectException,
                      "Depth should be in range from 0.f to 10.f");
    m_depth = depth;
}

// The value is a percentage, not a fraction: half of the copy fed back is 50, and -50 feeds back
// the same share inverted.
void SettingsAudioFlanger::SetRegen(float regen)
{
    KORVEL_REQUIRE_IN(regen, REGEN_RANGE, EffectException,
                      "Regen should be in range from -95.f to 95.f");
    m_regen = regen;
}

// Unlike regeneration and phase, intensity is a fraction: full strength is 1, and 100 is refused.
void SettingsAudioFlanger::SetIntensity(float intensity)
{
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, EffectException,
                      "Intensity should be in range from 0.f to 1.f");
    m_intensity = intensity;
}

// The lower limit is above 0, so the sweep cannot be stopped by its speed. At 0.1 Hz one sweep
// takes 10 seconds, at 10 Hz a tenth of a second.
void SettingsAudioFlanger::SetSpeed(float speed)
{
    KORVEL_REQUIRE_IN(speed, SPEED_RANGE, EffectException,
                      "Speed should be in range from 0.1f to 10.f");
    m_speed = speed;
}

// Phase is given in percent of a cycle, not in degrees: a quarter cycle, 90 degrees, is 25.
void SettingsAudioFlanger::SetPhase(float phase)
{
    KORVEL_REQUIRE_IN(phase, PHASE_RANGE, EffectException,
                      "Phase should be in range from 0.f to 100.f");
    m_phase = phase;
}

// The location macro is expanded here, so it names this operator rather than the helper that does
// the lookup.
std::ostream& operator<<(std::ostream& out, SettingsAudioFlanger::ShapeType value)
{
    return PrintName<EffectException>(out, value, kShapeNames, "Unknown shape type",
                                      BOOST_CURRENT_LOCATION);
}

// The enum can hold numbers that match no enumerator, so the lookup can fail, and printing such a
// value throws instead of writing a number.
std::ostream& operator<<(std::ostream& out, SettingsAudioFlanger::InterpolationType value)
{
    return PrintName<EffectException>(out, value, kInterpolationNames, "Unknown interpolation type",
                                      BOOST_CURRENT_LOCATION);
}

} // namespace Korvel::Proc
