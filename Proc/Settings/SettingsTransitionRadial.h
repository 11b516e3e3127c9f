#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Radial: a ray sweeps around the centre. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionRadial : public Settings
{
public:
    enum Directions : int32_t
    {
        Clockwise = 0,
        CounterClockwise = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Copies the current direction into a new heap object that the caller then owns.
    Settings* Clone() const override { return new SettingsTransitionRadial(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionRadial>& Options();

    // Stores the code as given, with no range check.
    void SetDirection(Directions direction) { m_direction = direction; }

    Directions GetDirection() const { return m_direction; }

private:
    Directions m_direction = Clockwise;
};

} // namespace Korvel::Proc
