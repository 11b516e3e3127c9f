/*
 * Copies, checks and packs the style overrides for the subtitle renderer. Both copy operations
 * move all fields through Fields() and then call ValidateSettings, so a copy can differ from its
 * source where a field was out of range. The setters only pack colours, which are not checked.
 */
#include <Proc/Settings/AssRendererSettings.h>

#include <glog/logging.h>

namespace Korvel::Proc
{

namespace
{
using S = AssRendererSettings;

void ResetOutOfRange(int& field, bool inRange)
{
    // The unset value lies outside the ranges itself, so without this test each unset field would
    // log a warning.
    if (field == S::SETTING_DEFAULT_VALUE || inRange)
        return;
    LOG(WARNING) << "AssRenderer setting out of range. Set to default value.";
    field = S::SETTING_DEFAULT_VALUE;
}

void ResetOutOfRange(double& field, bool inRange)
{
    if (field == S::SETTING_DEFAULT_DOUBLE || inRange)
        return;
    LOG(WARNING) << "AssRenderer setting out of range. Set to default value.";
    field = S::SETTING_DEFAULT_DOUBLE;
}

// Tested as unsigned: a negative value lies outside.
void Check(int& field, const Range<uint32_t>& range)
{
    ResetOutOfRange(field, range.Contains(static_cast<uint32_t>(field)));
}

// Outside only below the lower end or above the upper one: not-a-number passes.
void Check(double& field, const Range<double>& range)
{
    ResetOutOfRange(field, !(field < range.low || field > range.high));
}

// (255, 128, 0) gives 0xFF800000. The low byte stays 0, so no packed colour equals the unset value
// 0x7FFFFFFF.
uint32_t Pack(unsigned char r, unsigned char g, unsigned char b)
{
    return static_cast<uint32_t>(r) << 24 | static_cast<uint32_t>(g) << 16 |
           static_cast<uint32_t>(b) << 8;
}
} // namespace

AssRendererSettings::AssRendererSettings(const AssRendererSettings& other)
{
    Fields(*this) = Fields(other);
    ValidateSettings();
}

// Taking the argument by value makes self-assignment harmless, as the fields come from a separate
// object.
AssRendererSettings& AssRendererSettings::operator=(AssRendererSettings other)
{
    Fields(*this) = Fields(other);
    ValidateSettings();
    return *this;
}

void AssRendererSettings::ValidateSettings()
{
    Check(leftMargin, MARGIN_RANGE);
    Check(rightMargin, MARGIN_RANGE);
    Check(verticalMargin, MARGIN_RANGE);
    Check(fontSize, FONT_SIZE_RANGE);
    Check(spacing, SPACING_RANGE);
    Check(angle, ANGLE_RANGE);
    Check(outline, OUTLINE_RANGE);
    Check(shadow, SHADOW_RANGE);
    Check(alignment, ALIGNMENT_RANGE);
    Check(extraPercentage, EXTRA_PERCENTAGE_RANGE);
    Check(horizontalScale, SCALE_RANGE);
    Check(verticalScale, SCALE_RANGE);
    // Not a range test, because 2 lies between the two valid styles.
    ResetOutOfRange(borderStyle, borderStyle == 1 || borderStyle == 3);
    Check(extraCode, EXTRA_CODE_RANGE);
}

void AssRendererSettings::SetPrimaryColour(unsigned char r, unsigned char g, unsigned char b)
{
    primaryColour = Pack(r, g, b);
}

void AssRendererSettings::SetSecondaryColour(unsigned char r, unsigned char g, unsigned char b)
{
    secondaryColour = Pack(r, g, b);
}

void AssRendererSettings::SetOutlineColour(unsigned char r, unsigned char g, unsigned char b)
{
    outlineColour = Pack(r, g, b);
}

void AssRendererSettings::SetBackColour(unsigned char r, unsigned char g, unsigned char b)
{
    backColour = Pack(r, g, b);
}

} // namespace Korvel::Proc
