#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Cross: the picture splits along a cross; cross2 chooses the second form. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionCross : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionCross(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionCross>& Options();

    void SetParams(bool cross2) { m_cross2 = cross2; }

    bool GetCross2() const { return m_cross2; }

private:
    bool m_cross2 = false;
};

} // namespace Korvel::Proc
