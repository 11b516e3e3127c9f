#include <Proc/Settings/SettingsTransitionRipple.h>

#include <Proc/Settings/Registry.h>

#include <algorithm>

namespace Korvel::Proc
{

const std::string SettingsTransitionRipple::CLASS_ID = "$$TransitionRipple$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionRipple)

const OptionTable<SettingsTransitionRipple::Reading>& SettingsTransitionRipple::Options()
{
    using R = Reading;
    // "ampl", "period" and "n" are read as int and taken as unsigned: a negative text becomes
    // a very large value, which passes the floors.
    static const OptionTable<R> table{
        {"mode", [](R& r, std::string_view v) { r.target.m_mode = ParseValue<Modes>(v); }},
        {"ampl", [](R& r, std::string_view v) { r.target.SetAmplitude(ParseValue<int>(v)); }},
        {"period", [](R& r, std::string_view v) { r.target.SetPeriod(ParseValue<int>(v)); }},
        {"n", [](R& r, std::string_view v) { r.target.SetWaveCount(ParseValue<int>(v)); }},
        {"x", [](R& r, std::string_view v) { r.x = v; }},
        {"y", [](R& r, std::string_view v) { r.y = v; }},
    };
    return table;
}

void SettingsTransitionRipple::Deserialize(const std::string& options)
{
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
    m_amplitude = std::max(amplitude, AMPLITUDE_MIN_VALUE);
}

void SettingsTransitionRipple::SetPeriod(unsigned int period)
{
    m_period = std::max(period, PERIOD_MIN_VALUE);
}

void SettingsTransitionRipple::SetWaveCount(unsigned int waveCount)
{
    m_waveCount = std::max(waveCount, WAVE_COUNT_MIN_VALUE);
}

} // namespace Korvel::Proc
