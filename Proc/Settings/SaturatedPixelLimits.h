#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// The values of contrast stretching, shared by the classes that stretch: the percentages of
// white and black pixels allowed to saturate, read from "b" and "w". Each such class adds its
// identifier and compares only with its own kind.
class KORVEL_SETTINGS_EXPORT SaturatedPixelLimits : public Settings
{
public:
    // Both limits are clamped into this range (not-a-number gives 0).
    static constexpr Range<float> SATURATED_PIXELS_RANGE{0.f, 20.f};

    void Deserialize(const std::string& options) override;
    static const OptionTable<SaturatedPixelLimits>& Options();

    void SetWhiteSaturatedPixels(float percent);
    void SetBlackSaturatedPixels(float percent);

    float GetWhiteSaturatedPixels() const { return m_whiteSaturatedPixels; }
    float GetBlackSaturatedPixels() const { return m_blackSaturatedPixels; }

protected:
    // Both limits exactly equal.
    bool SameLimits(const SaturatedPixelLimits& other) const;

private:
    float m_whiteSaturatedPixels = 0.f;
    float m_blackSaturatedPixels = 0.f;
};

} // namespace Korvel::Proc
