#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Shatter: the picture breaks into shards. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionShatter : public Settings
{
public:
    enum Direction : int32_t
    {
        Inward = 0,
        Outward = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The result comes from new and belongs to the caller.
    Settings* Clone() const override { return new SettingsTransitionShatter(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionShatter>& Options();

    void SetNum(unsigned int num) { m_num = num; }
    void SetDir(Direction dir) { m_dir = dir; }

    unsigned int GetNum() const { return m_num; }
    Direction GetDir() const { return m_dir; }

private:
    // Starts at 0, which the setter also accepts; a text of "-2" ends up as 4294967294 with a
    // 32-bit unsigned int.
    unsigned int m_num = 0;
    Direction m_dir = Inward;
};

} // namespace Korvel::Proc
