#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Origami flips: the picture folds over in a number of flips. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionOrigamiFlips : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionOrigamiFlips(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionOrigamiFlips>& Options();

    void SetNum(unsigned int num) { m_num = num; }

    unsigned int GetNum() const { return m_num; }

private:
    unsigned int m_num = 0;
};

} // namespace Korvel::Proc
