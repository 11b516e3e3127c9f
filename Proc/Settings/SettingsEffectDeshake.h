#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Deshaking. The deshaking node interprets the values; this library holds them and compares
// them: an integer and a flag. No option string.
class KORVEL_SETTINGS_EXPORT SettingsEffectDeshake : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectDeshake(*this); }
    bool IsEqualTo(const Settings& other) const override;

    void SetValue(int32_t value) { m_value = value; }
    void SetFlag(bool flag) { m_flag = flag; }

    int32_t GetValue() const { return m_value; }
    bool GetFlag() const { return m_flag; }

    // The integer and the flag, exactly.
    bool operator==(const SettingsEffectDeshake& other) const
    {
        return m_value == other.m_value && m_flag == other.m_flag;
    }
    bool operator!=(const SettingsEffectDeshake& other) const { return !(*this == other); }

private:
    int32_t m_value = 0;
    bool m_flag = false;
};

} // namespace Korvel::Proc
