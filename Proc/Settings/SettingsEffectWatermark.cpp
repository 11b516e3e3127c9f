#include <Proc/Settings/SettingsEffectWatermark.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectWatermark::CLASS_ID = "EffectWatermark";
KORVEL_REGISTER_SETTINGS(SettingsEffectWatermark, NodeFamily::Framing, "Watermark",
                         "Lays an image over the frame, placed or centred, either blinking or "
                         "shown between a start and an end time.")

namespace
{

// `position`, or, when it is negative, the offset that centres `overlay` in `frame` (negative
// when the overlay is larger). In 64 bits: half the difference of two 32-bit sizes always fits.
int32_t Place(int32_t position, uint32_t overlay, uint32_t frame)
{
    if (position >= 0)
        return position;
    return static_cast<int32_t>((int64_t{frame} - int64_t{overlay}) / 2);
}

// Rounded down to an even number: -3 gives -4.
int32_t FloorEven(int32_t value)
{
    return value & ~int32_t{1};
}

// Whether the signed remainder of `time` by `period` (> 0) is below `on` (>= 1). Before 0 the
// remainder is 0 or negative, so it always is; from 0 it is the unsigned remainder. The period
// (on + off, up to 2^64 - 2) is never computed in signed 64 bits, which it may not fit.
bool PhaseBelow(int64_t time, uint64_t period, uint64_t on)
{
    if (time < 0)
        return true;
    return static_cast<uint64_t>(time) % period < on;
}

} // namespace

void SettingsEffectWatermark::SetParamsBlink(int alpha, long long on, long long off)
{
    m_alpha = alpha;
    m_blinkOn = on;
    m_blinkOff = off;
    m_showStart = -1;
    m_showEnd = -1;
}

void SettingsEffectWatermark::SetParamsShow(long long start, long long end)
{
    m_alpha = 255;
    m_showStart = start;
    m_showEnd = end;
    m_blinkOn = -1;
    m_blinkOff = -1;
}

void SettingsEffectWatermark::SetParamsPosition(int x, int y)
{
    m_positionX = x;
    m_positionY = y;
}

SettingsEffectImageBlender
SettingsEffectWatermark::GetBlendSettings(long long time, const Conf::FrameInfo& overlay,
                                          const Conf::FrameInfo& frame) const
{
    const int32_t x = Place(m_positionX, overlay.width, frame.width);
    const int32_t y = Place(m_positionY, overlay.height, frame.height);
    bool shown;
    if (m_blinkOn < 1)
        shown = m_showStart <= time && time < m_showEnd;
    else if (m_blinkOff <= 0)
        shown = true; // never hidden: the phase would always fall inside `on`
    else
    {
        // Both positive, so the period fits in 64 unsigned bits.
        const uint64_t on = static_cast<uint64_t>(m_blinkOn);
        const uint64_t period = on + static_cast<uint64_t>(m_blinkOff);
        shown = PhaseBelow(time, period, on);
    }
    return SettingsEffectImageBlender(FloorEven(x), FloorEven(y), shown ? m_alpha : 0,
                                      SettingsEffectImageBlender::Straight);
}

} // namespace Korvel::Proc
