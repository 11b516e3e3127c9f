#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/RelativePoint.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvel::Proc
{

// Ripple: waves spreading from a point, with amplitude, period and wave count kept above their
// floors. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionRipple : public Settings
{
public:
    // Any code is stored; the renderer decides what the others mean.
    enum Modes : int32_t
    {
        Default = 0,
    };

    // The object being read, and the point's coordinates, which are only applied together.
    struct Reading
    {
        SettingsTransitionRipple& target;
        std::optional<std::string_view> x;
        std::optional<std::string_view> y;
    };

    static const std::string CLASS_ID;
    static constexpr unsigned int AMPLITUDE_MIN_VALUE = 10;
    static constexpr unsigned int PERIOD_MIN_VALUE = 7;
    static constexpr unsigned int WAVE_COUNT_MIN_VALUE = 1;
    static constexpr auto AMPLITUDE_RANGE = Range<unsigned int>::AtLeast(AMPLITUDE_MIN_VALUE);
    static constexpr auto PERIOD_RANGE = Range<unsigned int>::AtLeast(PERIOD_MIN_VALUE);
    static constexpr auto WAVE_COUNT_RANGE = Range<unsigned int>::AtLeast(WAVE_COUNT_MIN_VALUE);

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionRipple(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsTransitionRipple>& Options();

    void SetMode(Modes mode) { m_mode = mode; }
    void SetAmplitude(unsigned int amplitude); // values below 10 become 10
    void SetPeriod(unsigned int period);       // values below 7 become 7
    void SetWaveCount(unsigned int waveCount); // 0 becomes 1
    // The anchor's point; an anchor outside the enumeration gives the centre.
    void SetPoint(RelativePoint::Centers center) { m_point = RelativePoint(center); }
    void SetPoint(const RelativePoint& point) { m_point = point; }

    Modes GetMode() const { return m_mode; }
    unsigned int GetAmplitude() const { return m_amplitude; }
    unsigned int GetPeriod() const { return m_period; }
    unsigned int GetWaveCount() const { return m_waveCount; }
    const RelativePoint& GetPoint() const { return m_point; }

private:
    Modes m_mode = Default;
    unsigned int m_amplitude = 10;
    unsigned int m_period = 10;
    unsigned int m_waveCount = 1;
    RelativePoint m_point;
};

} // namespace Korvel::Proc
