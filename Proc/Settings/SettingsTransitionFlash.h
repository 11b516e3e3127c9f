#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Flash: a flash of light covers the cut. It has no parameters: Deserialize accepts any text and
// changes nothing. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionFlash : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionFlash(*this); }
    void Deserialize(const std::string& options) override;
    // No keys: the node is written as an empty option string and described with none.
    static const OptionTable<SettingsTransitionFlash>& Options();
};

} // namespace Korvel::Proc
