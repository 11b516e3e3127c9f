#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Korvel::Proc
{

// The colorspace converter's values: a list of 32-bit values and a flag that its node
// interprets, and the pad colour. Has no option string.
class KORVEL_SETTINGS_EXPORT SettingsColorspaceConverter : public Settings
{
public:
    using PadColor = std::array<uint8_t, 3>; // red, green, blue

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsColorspaceConverter(*this); }
    bool IsEqualTo(const Settings& other) const override;

    void SetValues(const std::vector<int32_t>& values) { m_values = values; }
    void SetPadColor(unsigned char red, unsigned char green, unsigned char blue)
    {
        m_padColor = {red, green, blue};
    }
    void SetFlag(uint8_t flag) { m_flag = flag; }

    const std::vector<int32_t>& GetValues() const { return m_values; }
    const PadColor& GetPadColor() const { return m_padColor; }
    uint8_t GetFlag() const { return m_flag; }

    // The list, then the pad colour, then the flag, all exactly equal.
    bool operator==(const SettingsColorspaceConverter& other) const;
    bool operator!=(const SettingsColorspaceConverter& other) const { return !(*this == other); }

private:
    std::vector<int32_t> m_values;
    PadColor m_padColor{0, 0, 0};
    uint8_t m_flag = 0;
};

} // namespace Korvel::Proc
