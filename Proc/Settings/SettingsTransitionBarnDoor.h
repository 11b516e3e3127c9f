/*
 * Carries the direction of the barn door transition, set by code through the setter or from text
 * through the option table.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Barn door: the picture opens or closes like a pair of doors. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionBarnDoor : public Settings
{
public:
    // The codes must match the Choices list in Options(); the fixed int32_t type lets the field
    // hold others, such as 7.
    enum Directions : int32_t
    {
        Horizontal = 0,
        Vertical = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Allocated with new, so the caller has to delete the copy.
    Settings* Clone() const override { return new SettingsTransitionBarnDoor(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionBarnDoor>& Options();

    void SetDirection(Directions direction) { m_direction = direction; }

    Directions GetDirection() const { return m_direction; }

private:
    Directions m_direction = Horizontal;
};

} // namespace Korvel::Proc
