#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Twist: the picture twists around its centre. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionTwist : public Settings
{
public:
    enum Type : int32_t
    {
        Clockwise = 0,
        CounterClockwise = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionTwist(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionTwist>& Options();

    void SetType(Type type) { m_type = type; }

    Type GetType() const { return m_type; }

private:
    Type m_type = Clockwise;
};

} // namespace Korvel::Proc
