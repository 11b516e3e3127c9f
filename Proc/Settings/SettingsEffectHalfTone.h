#pragma once

#include <Proc/Settings/Color.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvel::Proc
{

// Halftone print: background and dot colours, colour size, threshold, dot size and screen
// angle, all stored unchecked. A colour read from an option string is transparent (alpha 0).
class KORVEL_SETTINGS_EXPORT SettingsEffectHalfTone : public Settings
{
public:
    // The object being read, and the red and green of each colour, applied with its blue.
    struct Reading
    {
        SettingsEffectHalfTone& target;
        std::optional<std::string_view> rbg;
        std::optional<std::string_view> gbg;
        std::optional<std::string_view> rdot;
        std::optional<std::string_view> gdot;
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectHalfTone(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsEffectHalfTone>& Options();

    void SetParam(double colourSize, double threshold, double dotSize, int angle);
    void SetColourSize(double colourSize) { m_colourSize = colourSize; }
    void SetThreshold(double threshold) { m_threshold = threshold; }
    void SetDotSize(double dotSize) { m_dotSize = dotSize; }
    void SetAngle(int angle) { m_angle = angle; }

    Color GetBackgroundColor() const { return m_backgroundColor; }
    Color GetDotColor() const { return m_dotColor; }
    double GetColourSize() const { return m_colourSize; }
    double GetThreshold() const { return m_threshold; }
    double GetDotSize() const { return m_dotSize; }
    int32_t GetAngle() const { return m_angle; }

    // The colours byte by byte, then the sizes and threshold exactly, then the angle.
    bool operator==(const SettingsEffectHalfTone& other) const;

private:
    Color m_backgroundColor;
    Color m_dotColor;
    double m_colourSize = 0.0;
    double m_threshold = 0.0;
    double m_dotSize = 0.0;
    int32_t m_angle = 0;
};

} // namespace Korvel::Proc
