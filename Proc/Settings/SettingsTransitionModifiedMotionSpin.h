#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Modified motion spin: a motion spin with boost powers and an extra rotation of the source
// frame. The setters store as given; option strings are checked while they are read. Not
// comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionModifiedMotionSpin : public Settings
{
public:
    enum Direction : int32_t
    {
        Clockwise = 0,
        CounterClockwise = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionModifiedMotionSpin(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionModifiedMotionSpin>& Options();

    // An option string must give 0 to 1 here; a caller of the setter has to keep to that range
    // itself.
    void SetMaxBlurScale(double maxBlurScale) { m_maxBlurScale = maxBlurScale; }
    void SetDirection(Direction direction) { m_direction = direction; }
    void SetAdditionalSourceFrameRotateAngle(double angle)
    {
        m_additionalSourceFrameRotateAngle = angle;
    }
    // Zero or more in an option string, but a negative power passed here is stored.
    void SetMotionBoostPower(double motionBoostPower) { m_motionBoostPower = motionBoostPower; }
    void SetBlurBoostPower(double blurBoostPower) { m_blurBoostPower = blurBoostPower; }

    double GetMaxBlurScale() const { return m_maxBlurScale; }
    Direction GetDirection() const { return m_direction; }
    double GetAdditionalSourceFrameRotateAngle() const
    {
        return m_additionalSourceFrameRotateAngle;
    }
    double GetMotionBoostPower() const { return m_motionBoostPower; }
    double GetBlurBoostPower() const { return m_blurBoostPower; }

private:
    double m_maxBlurScale = 0.0;
    Direction m_direction = Clockwise;
    double m_additionalSourceFrameRotateAngle = 0.0;
    double m_motionBoostPower = 0.0;
    double m_blurBoostPower = 0.0;
};

} // namespace Korvel::Proc
