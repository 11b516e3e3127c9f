#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Glitch: the cut breaks up like a damaged digital signal. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionGlitch : public Settings
{
public:
    enum Type : int32_t
    {
        Digital = 0,
        Analog = 1,
        Blocks = 2,
        Lines = 3,
    };

    static const std::string CLASS_ID;
    // Option strings name types below this bound.
    static constexpr int TYPE_COUNT = 4;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionGlitch(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionGlitch>& Options();

    void SetType(Type type) { m_type = type; }

    Type GetType() const { return m_type; }

private:
    Type m_type = Digital;
};

} // namespace Korvel::Proc
