#include <Proc/Settings/SettingsTransitionRipple.h>

#include <Proc/Settings/Registration.h>

#include <algorithm>

namespace Korvel::Proc
{

const std::string SettingsTransitionRipple::CLASS_ID = "$$TransitionRipple$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionRipple, NodeFamily::ShapedTransitions, "Ripple",
                         "Waves spread from a point over the picture into the next clip, with "
                         "amplitude, period and wave count kept above their floors.")

const OptionTable<SettingsTransitionRipple::Reading, SettingsTransitionRipple>&
SettingsTransitionRipple::Options()
{
    using R = Reading;
    using S = SettingsTransitionRipple;
    using T = OptionTable<R, S>;
    // Each coordinate is clamped to 0 .. 1 when the point moves.
    static constexpr Range<double> kCoordinates{0.0, 1.0};
    // "ampl", "period" and "n" are read as int and taken as unsigned: a negative text becomes
    // a very large value, which passes the floors.
    static const T table{
        {"mode",
         T::Custom<Modes>([](R& r, std::string_view v) { r.target.m_mode = ParseValue<Modes>(v); },
                          &S::m_mode)
             .Choices({{0, "default"}})
             .About("Mode", "Kind of ripple; 0 is the default one, and any other code is kept as "
                            "written for the renderer.")},
        {"ampl",
         T::Custom<int>([](R& r, std::string_view v) { r.target.SetAmplitude(ParseValue<int>(v)); },
                        &S::m_amplitude)
             .Keeps<unsigned int>()
             .Clamps(AMPLITUDE_RANGE)
             .About("Amplitude", "Strength of the waves; values below 10 are raised to 10.")},
        {"period",
         T::Custom<int>([](R& r, std::string_view v) { r.target.SetPeriod(ParseValue<int>(v)); },
                        &S::m_period)
             .Keeps<unsigned int>()
             .Clamps(PERIOD_RANGE)
             .About("Period", "Period of the waves' cycle; values below 7 are raised to 7.")},
        {"n",
         T::Custom<int>([](R& r, std::string_view v) { r.target.SetWaveCount(ParseValue<int>(v)); },
                        &S::m_waveCount)
             .Keeps<unsigned int>()
             .Clamps(WAVE_COUNT_RANGE)
             .About("Waves", "Number of waves spreading from the point; 0 becomes 1.")},
        {"x", T::Custom<double>([](R& r, std::string_view v) { r.x = v; },
                                [](const S& s) { return s.m_point.x; })
                  .Clamps(kCoordinates)
                  .Group(1)
                  .About("Centre x",
                         "Horizontal position of the point the waves spread from; it moves only "
                         "when y is given too.",
                         Unit::FrameWidths)},
        {"y", T::Custom<double>([](R& r, std::string_view v) { r.y = v; },
                                [](const S& s) { return s.m_point.y; })
                  .Clamps(kCoordinates)
                  .Group(1)
                  .About("Centre y",
                         "Vertical position of the point the waves spread from; it moves only when "
                         "x is given too.",
                         Unit::FrameHeights)},
    };
    return table;
}

void SettingsTransitionRipple::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Reading reading{*this, std::nullopt, std::nullopt};
    Options().Deserialize(reading, options);
    // The point moves only when both coordinates are given; each is limited to 0 .. 1.
    if (reading.x && reading.y)
    {
        const double x = ParseValue<double>(*reading.x);
        const double y = ParseValue<double>(*reading.y);
        m_point.SetCenter(x, y);
    }
}

void SettingsTransitionRipple::SetAmplitude(unsigned int amplitude)
{
    // Raises 3 to 10 and keeps 25; there is no upper limit.
    m_amplitude = AMPLITUDE_RANGE.Clamp(amplitude);
}

void SettingsTransitionRipple::SetPeriod(unsigned int period)
{
    // The floor of 7 lies below the default of 10, so a period of 8 is kept as 8.
    m_period = PERIOD_RANGE.Clamp(period);
}

void SettingsTransitionRipple::SetWaveCount(unsigned int waveCount)
{
    m_waveCount = WAVE_COUNT_RANGE.Clamp(waveCount);
}

} // namespace Korvel::Proc
