/*
 * Keeps the axis of the blur transition, which starts as Horizontal and can be changed by the
 * setter or an option string.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Blur: the first clip blurs away into the second. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionBlur : public Settings
{
public:
    // 0 and 1 are also the codes listed for the "direction" key, so renumbering here means
    // changing Options() too.
    enum Direction : int32_t
    {
        Horizontal = 0,
        Vertical = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionBlur(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionBlur>& Options();

    void SetDirection(Direction direction) { m_direction = direction; }

    Direction GetDirection() const { return m_direction; }

private:
    Direction m_direction = Horizontal;
};

} // namespace Korvel::Proc
