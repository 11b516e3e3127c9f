#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/SaturatedPixelLimits.h>

namespace Korvel::Proc
{

// Automatic contrast stretching: the percentages of white and black pixels allowed to saturate.
// Never empty.
class KORVEL_SETTINGS_EXPORT SettingsEffectAutoContrast : public SaturatedPixelLimits
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectAutoContrast(*this); }
    bool IsEqualTo(const Settings& other) const override;

    // Both limits exactly equal.
    bool operator==(const SettingsEffectAutoContrast& other) const { return SameLimits(other); }
    bool operator!=(const SettingsEffectAutoContrast& other) const { return !(*this == other); }
};

} // namespace Korvel::Proc
