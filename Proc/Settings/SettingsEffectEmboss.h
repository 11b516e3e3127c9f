#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Emboss, whose values the node interprets: an 8-byte value and a flag. Only equality is
// defined here (the value bit for bit); it reads no option string.
class KORVEL_SETTINGS_EXPORT SettingsEffectEmboss : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectEmboss(*this); }
    bool IsEqualTo(const Settings& other) const override;

    void SetValue(uint64_t value) { m_value = value; }
    void SetFlag(bool flag) { m_flag = flag; }

    uint64_t GetValue() const { return m_value; }
    bool GetFlag() const { return m_flag; }

    bool operator==(const SettingsEffectEmboss& other) const
    {
        return m_value == other.m_value && m_flag == other.m_flag;
    }

private:
    uint64_t m_value = 0;
    bool m_flag = false;
};

} // namespace Korvel::Proc
