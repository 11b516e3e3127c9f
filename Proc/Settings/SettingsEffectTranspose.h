#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Turning the frame by quarter turns. IsEqualTo, IsEmpty and Deserialize keep the base
// behaviour.
class KORVEL_SETTINGS_EXPORT SettingsEffectTranspose : public Settings
{
public:
    static const std::string CLASS_ID;

    SettingsEffectTranspose() = default;
    explicit SettingsEffectTranspose(int quarterTurns) : m_quarterTurns(quarterTurns) {}

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectTranspose(*this); }

    // One quarter turn forward or back: (turns + 1) % 4 and (turns + 3) % 4, the remainder
    // truncated toward zero, so 0 .. 3 cycle and a negative count stays in -3 .. 0. Return the
    // new count; any stored count works, the largest included.
    int AddAngle90();
    int SubAngle90();

    int GetQuarterTurns() const { return m_quarterTurns; }

private:
    int32_t m_quarterTurns = 0;
};

} // namespace Korvel::Proc
