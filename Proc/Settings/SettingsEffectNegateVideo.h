#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Video negation: one value that the node interprets, 0 meaning no negation (and an empty
// object). Has no option string.
class KORVEL_SETTINGS_EXPORT SettingsEffectNegateVideo : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectNegateVideo(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override { return m_value == 0; }

    void SetValue(int32_t value) { m_value = value; }
    int32_t GetValue() const { return m_value; }

    bool operator==(const SettingsEffectNegateVideo& other) const
    {
        return m_value == other.m_value;
    }
    bool operator!=(const SettingsEffectNegateVideo& other) const { return !(*this == other); }

private:
    int32_t m_value = 0;
};

} // namespace Korvel::Proc
