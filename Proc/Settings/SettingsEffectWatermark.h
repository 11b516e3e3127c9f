#pragma once

#include <Conf/FrameInfo.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>
#include <Proc/Settings/SettingsEffectImageBlender.h>

#include <cstdint>

namespace Korvel::Proc
{

// An image laid over the frame, either blinking (shown for `on`, hidden for `off`, repeatedly)
// or shown between a start and an end time, at a position or centred. IsEqualTo, IsEmpty and
// Deserialize keep the base behaviour.
class KORVEL_SETTINGS_EXPORT SettingsEffectWatermark : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectWatermark(*this); }

    // Blink mode (`on` >= 1): shown with `alpha` for `on`, then hidden for `off`, from time 0;
    // the show times become -1.
    void SetParamsBlink(int alpha, long long on, long long off);
    // Show mode: shown opaque (alpha 255) from `start` up to, not including, `end`; the blink
    // times become -1.
    void SetParamsShow(long long start, long long end);
    // A negative coordinate centres the image on that axis.
    void SetParamsPosition(int x, int y);

    // The blend of the image over the frame at `time`: its alpha (the stored one while shown,
    // else 0) and its position, both coordinates rounded down to even numbers. In blink mode
    // the phase is the time's signed remainder by the period on + off, so the image is shown at
    // every time before 0 (the phase is then 0 or negative, below `on`); an `off` of 0 or less
    // (including a period that is not positive) shows the image all the time. Allocates nothing.
    SettingsEffectImageBlender GetBlendSettings(long long time, const Conf::FrameInfo& overlay,
                                                const Conf::FrameInfo& frame) const;

    int GetAlpha() const { return m_alpha; }
    long long GetBlinkOn() const { return m_blinkOn; }
    long long GetBlinkOff() const { return m_blinkOff; }
    long long GetShowStart() const { return m_showStart; }
    long long GetShowEnd() const { return m_showEnd; }
    int GetPositionX() const { return m_positionX; }
    int GetPositionY() const { return m_positionY; }

private:
    int32_t m_alpha = 0;
    int64_t m_blinkOn = 0;
    int64_t m_blinkOff = 0;
    int64_t m_showStart = 0;
    int64_t m_showEnd = 0;
    int32_t m_positionX = 0;
    int32_t m_positionY = 0;
};

} // namespace Korvel::Proc
