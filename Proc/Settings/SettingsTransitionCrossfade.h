#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Crossfade: the first clip fades into the second. It has no parameters: Deserialize accepts any
// text and changes nothing. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionCrossfade : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionCrossfade(*this); }
    void Deserialize(const std::string& options) override;
    // No keys: the node is written as an empty option string and described with none.
    static const OptionTable<SettingsTransitionCrossfade>& Options();
};

} // namespace Korvel::Proc
