#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Automatic enhancement by contrast stretching, with the same two limits as the automatic
// contrast: the percentages of white and black pixels allowed to saturate.
// Never empty.
class KORVEL_SETTINGS_EXPORT SettingsEffectMagicEnhance2 : public Settings
{
public:
    static const std::string CLASS_ID;
    // Both limits are clamped into this range (not-a-number gives 0).
    static constexpr Range<float> SATURATED_PIXELS_RANGE{0.f, 20.f};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectMagicEnhance2(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override { return false; }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectMagicEnhance2>& Options();

    void SetWhiteSaturatedPixels(float percent);
    void SetBlackSaturatedPixels(float percent);

    float GetWhiteSaturatedPixels() const { return m_whiteSaturatedPixels; }
    float GetBlackSaturatedPixels() const { return m_blackSaturatedPixels; }

    // Both limits exactly equal.
    bool operator==(const SettingsEffectMagicEnhance2& other) const;
    bool operator!=(const SettingsEffectMagicEnhance2& other) const { return !(*this == other); }

private:
    float m_whiteSaturatedPixels = 0.f;
    float m_blackSaturatedPixels = 0.f;
};

} // namespace Korvel::Proc
