#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <optional>
#include <string_view>

namespace Korvel::Proc
{

// Through a colour: the outgoing clip fades into a solid key colour, which fades into the
// incoming clip. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionThroughColor : public Settings
{
public:
    // The object being read, and the colour's components, which are only applied together.
    struct Reading
    {
        SettingsTransitionThroughColor& target;
        std::optional<std::string_view> r;
        std::optional<std::string_view> g;
        std::optional<std::string_view> b;
        std::optional<std::string_view> a;
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionThroughColor(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsTransitionThroughColor>& Options();

    // Stored unchanged.
    void SetColorRGB(float r, float g, float b, float a);

    float GetKeyColorR() const { return m_r; }
    float GetKeyColorG() const { return m_g; }
    float GetKeyColorB() const { return m_b; }
    float GetKeyColorA() const { return m_a; }

private:
    float m_r = 1.f;
    float m_g = 1.f;
    float m_b = 1.f;
    float m_a = 1.f;
};

} // namespace Korvel::Proc
