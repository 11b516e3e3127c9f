#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Roll: the picture rolls up like a sheet. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionRoll : public Settings
{
public:
    enum Direction : int32_t
    {
        Left = 0,
        Right = 1,
    };
    enum Type : int32_t
    {
        Inward = 0,
        Outward = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Returns a new heap copy, which the caller owns.
    Settings* Clone() const override { return new SettingsTransitionRoll(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionRoll>& Options();

    void SetSize(unsigned int size) { m_size = size; }
    void SetDir(Direction dir) { m_dir = dir; }
    void SetType(Type type) { m_type = type; }

    // A size given as "-1" in an option string appears here as 4294967295 where unsigned int has
    // 32 bits.
    unsigned int GetSize() const { return m_size; }
    Direction GetDir() const { return m_dir; }
    Type GetType() const { return m_type; }

private:
    unsigned int m_size = 0;
    Direction m_dir = Left;
    Type m_type = Inward;
};

} // namespace Korvel::Proc
