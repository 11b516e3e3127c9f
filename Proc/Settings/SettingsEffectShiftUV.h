#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <utility>

namespace Korvel::Proc
{

// Chroma shift along the blue-red and magenta-green axes, stored as given. Empty when both are
// (almost) 0.
class KORVEL_SETTINGS_EXPORT SettingsEffectShiftUV : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectShiftUV(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectShiftUV>& Options();

    void SetShiftBlueRed(float shift) { m_shiftBlueRed = shift; }
    void SetShiftMagentaGreen(float shift) { m_shiftMagentaGreen = shift; }

    float GetShiftBlueRed() const { return m_shiftBlueRed; }
    float GetShiftMagentaGreen() const { return m_shiftMagentaGreen; }

    // The U and V offsets on the 8-bit scale: the two shifts rotated by 45 degrees, each rounded
    // up. Offsets beyond the int range saturate; not-a-number gives 0.
    std::pair<int, int> CalculateShift() const;

    // Both shifts exactly equal.
    bool operator==(const SettingsEffectShiftUV& other) const;
    bool operator!=(const SettingsEffectShiftUV& other) const { return !(*this == other); }

private:
    float m_shiftBlueRed = 0.f;
    float m_shiftMagentaGreen = 0.f;
};

} // namespace Korvel::Proc
