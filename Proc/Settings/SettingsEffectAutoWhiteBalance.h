#pragma once

#include <Proc/Settings/Color.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvel::Proc
{

// Automatic white balance: a reference colour and one integer, m. Never empty.
class KORVEL_SETTINGS_EXPORT SettingsEffectAutoWhiteBalance : public Settings
{
public:
    // The red and green texts, kept until blue decides whether the colour changes.
    struct Reading
    {
        SettingsEffectAutoWhiteBalance& target;
        std::optional<std::string_view> red;
        std::optional<std::string_view> green;
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectAutoWhiteBalance(*this); }
    bool IsEqualTo(const Settings& other) const override;
    // The colour changes only when "r", "g" and "b" are all given; each keeps the low 8 bits of
    // its integer, and alpha becomes 0.
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsEffectAutoWhiteBalance>& Options();

    void SetColor(const Color& color) { m_color = color; }
    void SetM(int32_t m) { m_m = m; }

    const Color& GetColor() const { return m_color; }
    int32_t GetM() const { return m_m; }

    // The four bytes of the colour and m equal.
    bool operator==(const SettingsEffectAutoWhiteBalance& other) const;
    bool operator!=(const SettingsEffectAutoWhiteBalance& other) const { return !(*this == other); }

private:
    Color m_color;
    int32_t m_m = 0;
};

} // namespace Korvel::Proc
