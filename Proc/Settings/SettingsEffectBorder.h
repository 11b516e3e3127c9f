#pragma once

#include <Proc/Settings/Color.h>
#include <Proc/Settings/CropInfo.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// A coloured border, with margins in pixels (selector 0) or relative to the frame (any other
// selector). Has no option string.
class KORVEL_SETTINGS_EXPORT SettingsEffectBorder : public Settings
{
public:
    static const std::string CLASS_ID;
    // Relative margins whose absolute values sum to less than this draw no border.
    static constexpr double RELATIVE_EPSILON = 1e-5;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectBorder(*this); }
    bool IsEqualTo(const Settings& other) const override;
    // The margins in use are all zero (pixels) or sum to less than RELATIVE_EPSILON (relative).
    bool IsEmpty() const override;

    void SetRelative(int relative) { m_relative = relative; }
    void SetPixelMargins(const CropInfo& margins) { m_pixelMargins = margins; }
    void SetRelativeMargins(const CropInfoF& margins) { m_relativeMargins = margins; }
    void SetColor(const Color& color) { m_color = color; }

    int GetRelative() const { return m_relative; }
    const CropInfo& GetPixelMargins() const { return m_pixelMargins; }
    const CropInfoF& GetRelativeMargins() const { return m_relativeMargins; }
    const Color& GetColor() const { return m_color; }

    // Selectors equal; then the margins in use (relative ones under the CropInfoF tolerance);
    // then the colour.
    bool operator==(const SettingsEffectBorder& other) const;
    bool operator!=(const SettingsEffectBorder& other) const { return !(*this == other); }

private:
    int32_t m_relative = 0;
    CropInfo m_pixelMargins;
    CropInfoF m_relativeMargins;
    Color m_color;
};

} // namespace Korvel::Proc
