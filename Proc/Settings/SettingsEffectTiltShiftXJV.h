#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <optional>
#include <string_view>

namespace Korvel::Proc
{

// Tilt-shift: the picture stays sharp between an upper and a lower line, each a*x + b*y + c = 0
// given by its three coefficients, and is blurred beyond them. Never empty; not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectTiltShiftXJV : public Settings
{
public:
    struct Line
    {
        double a = 0.0;
        double b = 0.0;
        double c = 0.0;
    };
    // The object being read and the texts of its keys, applied in order after reading.
    struct Reading
    {
        SettingsEffectTiltShiftXJV& target;
        std::optional<std::string_view> ua, ub, uc, la, lb, lc, smoothness, blurness;
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectTiltShiftXJV(*this); }
    // A line changes only when all three of its coefficients are given, and only after all three
    // converted.
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsEffectTiltShiftXJV>& Options();

    void SetUpperLine(double a, double b, double c) { m_upper = {a, b, c}; }
    void SetLowerLine(double a, double b, double c) { m_lower = {a, b, c}; }
    void SetParams(double smoothness, double blurness)
    {
        m_smoothness = smoothness;
        m_blurness = blurness;
    }

    const Line& GetUpperLine() const { return m_upper; }
    const Line& GetLowerLine() const { return m_lower; }
    double GetSmoothness() const { return m_smoothness; }
    double GetBlurness() const { return m_blurness; }

private:
    Line m_upper;
    Line m_lower;
    double m_smoothness = 0.0;
    double m_blurness = 0.0;
};

} // namespace Korvel::Proc
