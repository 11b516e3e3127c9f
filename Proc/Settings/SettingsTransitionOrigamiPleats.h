#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Origami pleats: the picture folds into a number of pleats, backward or forward. Not
// comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionOrigamiPleats : public Settings
{
public:
    enum Direction : int32_t
    {
        Backward = 0,
        Forward = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionOrigamiPleats(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionOrigamiPleats>& Options();

    void SetNum(unsigned int num) { m_num = num; }
    void SetDir(Direction dir) { m_dir = dir; }

    unsigned int GetNum() const { return m_num; }
    // The direction as a multiplier: Backward gives -1, Forward +1. Any other stored value
    // throws std::logic_error.
    int GetDir() const;

private:
    unsigned int m_num = 0;
    Direction m_dir = Backward;
};

} // namespace Korvel::Proc
