#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/SaturatedPixelLimits.h>

namespace Korvel::Proc
{

// Automatic enhancement by contrast stretching, with the same two limits as the automatic
// contrast: the percentages of white and black pixels allowed to saturate.
// Never empty.
class KORVEL_SETTINGS_EXPORT SettingsEffectMagicEnhance2 : public SaturatedPixelLimits
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectMagicEnhance2(*this); }
    bool IsEqualTo(const Settings& other) const override;

    // Both limits exactly equal.
    bool operator==(const SettingsEffectMagicEnhance2& other) const { return SameLimits(other); }
    bool operator!=(const SettingsEffectMagicEnhance2& other) const { return !(*this == other); }
};

} // namespace Korvel::Proc
