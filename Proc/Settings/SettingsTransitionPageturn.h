#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Page turn: the first clip turns away like a page. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionPageturn : public Settings
{
public:
    enum Direction : int32_t
    {
        Left = 0,
        Right = 1,
    };
    enum Type : int32_t
    {
        Single = 0,
        Double = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Gives an independent copy on the heap, which the caller must delete.
    Settings* Clone() const override { return new SettingsTransitionPageturn(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionPageturn>& Options();

    void SetDir(Direction dir) { m_dir = dir; }
    void SetType(Type type) { m_type = type; }

    Direction GetDir() const { return m_dir; }
    Type GetType() const { return m_type; }

private:
    // An option string that leaves out the direction keeps whatever was set before, Left in a new
    // object.
    Direction m_dir = Left;
    Type m_type = Single;
};

} // namespace Korvel::Proc
