#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Flipping horizontally, vertically or both. Empty when neither.
class KORVEL_SETTINGS_EXPORT SettingsEffectFlip : public Settings
{
public:
    static const std::string CLASS_ID;

    SettingsEffectFlip() = default;
    SettingsEffectFlip(bool horizontal, bool vertical)
        : m_horizontal(horizontal), m_vertical(vertical)
    {
    }

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectFlip(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override { return !m_horizontal && !m_vertical; }
    // "flip" is a comma-separated list: "h" sets horizontal, "v" vertical; both flags are
    // rewritten whenever the key is given.
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectFlip>& Options();

    void SetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    void SetVertical(bool vertical) { m_vertical = vertical; }

    bool GetHorizontal() const { return m_horizontal; }
    bool GetVertical() const { return m_vertical; }

    bool operator==(const SettingsEffectFlip& other) const
    {
        return m_horizontal == other.m_horizontal && m_vertical == other.m_vertical;
    }
    bool operator!=(const SettingsEffectFlip& other) const { return !(*this == other); }

private:
    bool m_horizontal = false;
    bool m_vertical = false;
};

} // namespace Korvel::Proc
