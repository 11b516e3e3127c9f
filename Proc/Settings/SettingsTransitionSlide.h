#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Slide: the second clip slides in over the first. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionSlide : public Settings
{
public:
    // The numbers are written out, so reordering the names leaves the stored codes as they are.
    enum Directions : int32_t
    {
        Left = 0,
        Right = 1,
        Up = 2,
        Down = 3,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The caller owns the new copy and must delete it.
    Settings* Clone() const override { return new SettingsTransitionSlide(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionSlide>& Options();

    void SetDirection(Directions direction) { m_direction = direction; }

    Directions GetDirection() const { return m_direction; }

private:
    Directions m_direction = Left;
};

} // namespace Korvel::Proc
