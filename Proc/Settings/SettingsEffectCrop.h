#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Cropping: four amounts, one per side, that the node takes off the frame. Never empty; has no
// option string.
class KORVEL_SETTINGS_EXPORT SettingsEffectCrop : public Settings
{
public:
    static const std::string CLASS_ID;

    SettingsEffectCrop() = default;
    SettingsEffectCrop(unsigned left, unsigned right, unsigned top, unsigned bottom)
        : m_left(left), m_right(right), m_top(top), m_bottom(bottom)
    {
    }

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectCrop(*this); }
    bool IsEqualTo(const Settings& other) const override;

    unsigned GetLeft() const { return m_left; }
    unsigned GetRight() const { return m_right; }
    unsigned GetTop() const { return m_top; }
    unsigned GetBottom() const { return m_bottom; }

    // All four values equal.
    bool operator==(const SettingsEffectCrop& other) const;
    bool operator!=(const SettingsEffectCrop& other) const { return !(*this == other); }

private:
    uint32_t m_left = 0;
    uint32_t m_right = 0;
    uint32_t m_top = 0;
    uint32_t m_bottom = 0;
};

} // namespace Korvel::Proc
