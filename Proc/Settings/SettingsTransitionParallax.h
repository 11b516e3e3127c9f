#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Parallax: three layers moving at their own speeds, optional crops of the outer layers, and
// the limits of motion blur and lens effects. Comparable: speeds, crops and motion blur count;
// the lens limits do not.
class KORVEL_SETTINGS_EXPORT SettingsTransitionParallax : public Settings
{
public:
    struct Speed
    {
        double up;
        double mid;
        double down;
    };
    struct Crop
    {
        bool up;
        bool down;
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionParallax(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionParallax>& Options();

    // None of these check their values.
    void SetSpeed(double up, double mid, double down);
    void SetCrop(bool up, bool down);
    void SetMaxMotionBlurScale(double scale) { m_maxMotionBlurScale = scale; }
    void SetMaxLensZoom(double zoom) { m_maxLensZoom = zoom; }
    void SetMaxLensDistortion(double distortion) { m_maxLensDistortion = distortion; }

    Speed GetSpeed() const { return {m_speedUp, m_speedMid, m_speedDown}; }
    Crop GetCrop() const { return {m_cropUp, m_cropDown}; }
    double GetMaxMotionBlurScale() const { return m_maxMotionBlurScale; }
    double GetMaxLensZoom() const { return m_maxLensZoom; }
    double GetMaxLensDistortion() const { return m_maxLensDistortion; }

    // Exact comparison of the speeds, crops and motion blur scale.
    bool operator==(const SettingsTransitionParallax& other) const;
    bool operator!=(const SettingsTransitionParallax& other) const { return !(*this == other); }

private:
    double m_speedUp = 0.0;
    double m_speedMid = 0.0;
    double m_speedDown = 0.0;
    bool m_cropUp = false;
    bool m_cropDown = false;
    double m_maxMotionBlurScale = 0.0;
    double m_maxLensZoom = 0.0;
    double m_maxLensDistortion = 0.0;
};

} // namespace Korvel::Proc
