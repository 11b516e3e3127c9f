#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Push: the second clip pushes the first out of the frame. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionPush : public Settings
{
public:
    enum Direction : int32_t
    {
        Left = 0,
        Right = 1,
        Up = 2,
        Down = 3,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The caller owns the returned copy, and later changes to either object do not affect the
    // other.
    Settings* Clone() const override { return new SettingsTransitionPush(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionPush>& Options();

    // Unchecked: a cast code such as 4 is stored and GetDir() returns it as it is.
    void SetDir(Direction dir) { m_dir = dir; }

    Direction GetDir() const { return m_dir; }

private:
    Direction m_dir = Left;
};

} // namespace Korvel::Proc
