#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Range.h>

#include <cstdint>
#include <string>
#include <tuple>

namespace Korvel::Proc
{

// Style overrides handed to the subtitle renderer, after the style fields of the subtitle
// format. Every field may be left unset (SETTING_DEFAULT_VALUE, or that value as a double);
// values out of range are not rejected but reset to unset by ValidateSettings, which logs one
// warning for each. A plain value: the fields are accessed directly; copies are validated.
class KORVEL_SETTINGS_EXPORT AssRendererSettings
{
public:
    static constexpr int32_t SETTING_DEFAULT_VALUE = 2147483647;
    static constexpr double SETTING_DEFAULT_DOUBLE = SETTING_DEFAULT_VALUE;

    // Valid values of the fields ValidateSettings tests; all ends included. The margins, the
    // alignment and the extra code are tested as unsigned, so negative values are outside.
    static constexpr Range<uint32_t> MARGIN_RANGE{0, 1000};
    static constexpr Range<double> FONT_SIZE_RANGE{1.0, 200.0};
    static constexpr Range<double> SPACING_RANGE{0.0, 100.0};
    static constexpr Range<double> ANGLE_RANGE{-360.0, 360.0}; // degrees
    static constexpr Range<double> OUTLINE_RANGE{0.0, 4.0};
    static constexpr Range<double> SHADOW_RANGE{0.0, 4.0};
    static constexpr Range<uint32_t> ALIGNMENT_RANGE{1, 9};
    static constexpr Range<double> EXTRA_PERCENTAGE_RANGE{0.0, 100.0};
    static constexpr Range<double> SCALE_RANGE{0.1, 10.0}; // a factor, 1 is unscaled
    static constexpr Range<uint32_t> EXTRA_CODE_RANGE{0, 15};
    // The border style is 1 or 3, nothing else.

    AssRendererSettings() = default;
    // Copy every field, then ValidateSettings().
    AssRendererSettings(const AssRendererSettings& other);
    AssRendererSettings& operator=(AssRendererSettings other);

    // Resets each tested field that is set and out of range to unset, with one warning through
    // the log for each. A not-a-number floating value passes. Never throws.
    void ValidateSettings();

    // The colour packed as red << 24 | green << 16 | blue << 8.
    void SetPrimaryColour(unsigned char r, unsigned char g, unsigned char b);
    void SetSecondaryColour(unsigned char r, unsigned char g, unsigned char b);
    void SetOutlineColour(unsigned char r, unsigned char g, unsigned char b);
    void SetBackColour(unsigned char r, unsigned char g, unsigned char b);

    int leftMargin = SETTING_DEFAULT_VALUE;
    int rightMargin = SETTING_DEFAULT_VALUE;
    int verticalMargin = SETTING_DEFAULT_VALUE;
    std::string fontName;
    double fontSize = SETTING_DEFAULT_DOUBLE;
    double spacing = SETTING_DEFAULT_DOUBLE;
    double angle = SETTING_DEFAULT_DOUBLE;
    int borderStyle = SETTING_DEFAULT_VALUE;
    double outline = SETTING_DEFAULT_DOUBLE;
    double shadow = SETTING_DEFAULT_DOUBLE;
    int alignment = SETTING_DEFAULT_VALUE;
    double extraPercentage = SETTING_DEFAULT_DOUBLE;
    double horizontalScale = SETTING_DEFAULT_DOUBLE;
    double verticalScale = SETTING_DEFAULT_DOUBLE;
    uint32_t primaryColour = SETTING_DEFAULT_VALUE;
    uint32_t secondaryColour = SETTING_DEFAULT_VALUE;
    uint32_t outlineColour = SETTING_DEFAULT_VALUE;
    uint32_t backColour = SETTING_DEFAULT_VALUE;
    int extraCode = SETTING_DEFAULT_VALUE;

private:
    // Every field, in order, of a constant object or not.
    template <class Self> static auto Fields(Self& s)
    {
        return std::tie(s.leftMargin, s.rightMargin, s.verticalMargin, s.fontName, s.fontSize,
                        s.spacing, s.angle, s.borderStyle, s.outline, s.shadow, s.alignment,
                        s.extraPercentage, s.horizontalScale, s.verticalScale, s.primaryColour,
                        s.secondaryColour, s.outlineColour, s.backColour, s.extraCode);
    }
};

} // namespace Korvel::Proc
