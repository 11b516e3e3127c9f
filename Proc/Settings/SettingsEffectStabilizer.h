#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Korvel::Proc
{

// Video stabilisation. The stabilising node interprets the values; this library holds them and
// compares them: two flags, a text and ten integers. No option string.
class KORVEL_SETTINGS_EXPORT SettingsEffectStabilizer : public Settings
{
public:
    static const std::string CLASS_ID;
    static constexpr std::size_t FLAG_COUNT = 2;
    static constexpr std::size_t VALUE_COUNT = 10;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectStabilizer(*this); }
    bool IsEqualTo(const Settings& other) const override;

    // An index outside the flags or values throws std::logic_error.
    void SetFlag(std::size_t index, bool flag);
    void SetText(const std::string& text) { m_text = text; }
    void SetValue(std::size_t index, int32_t value);

    bool GetFlag(std::size_t index) const;
    const std::string& GetText() const { return m_text; }
    int32_t GetValue(std::size_t index) const;

    // The flags, the text and the values, in order, exactly.
    bool operator==(const SettingsEffectStabilizer& other) const;
    bool operator!=(const SettingsEffectStabilizer& other) const { return !(*this == other); }

private:
    std::array<bool, FLAG_COUNT> m_flags{};
    std::string m_text;
    std::array<int32_t, VALUE_COUNT> m_values{};
};

} // namespace Korvel::Proc
