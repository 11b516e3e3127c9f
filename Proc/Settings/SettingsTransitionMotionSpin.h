#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Motion spin: the picture spins away, smeared by motion blur. The direction is 0 or 1;
// option strings are checked, the setters are not.
// Comparable: both fields exactly equal.
class KORVEL_SETTINGS_EXPORT SettingsTransitionMotionSpin : public Settings
{
public:
    enum Direction : int32_t
    {
        Clockwise = 0,
        CounterClockwise = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionMotionSpin(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionMotionSpin>& Options();

    bool operator==(const SettingsTransitionMotionSpin& other) const;

    void SetMaxMotionBlurScale(double scale) { m_maxMotionBlurScale = scale; }
    void SetDirection(Direction direction) { m_direction = direction; }

    double GetMaxMotionBlurScale() const { return m_maxMotionBlurScale; }
    Direction GetDirection() const { return m_direction; }

private:
    double m_maxMotionBlurScale = 0.0;
    Direction m_direction = Clockwise;
};

} // namespace Korvel::Proc
