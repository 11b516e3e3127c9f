/*
 * Declares a value object with two parameters, a blur strength and a direction, set directly or
 * read from an option string. Two such objects can be compared with operator== or through the base
 * class.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Whoosh: the picture rushes out of the frame, smeared by motion blur. Nothing is
// validated.
// Comparable: both fields exactly equal.
class KORVEL_SETTINGS_EXPORT SettingsTransitionWhoosh : public Settings
{
public:
    // The fixed int32_t base lets a Direction hold a code without a name, such as 7, which the
    // option table can then store.
    enum Direction : int32_t
    {
        Forward = 0,
        Backward = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Whoever receives the new object has to delete it.
    Settings* Clone() const override { return new SettingsTransitionWhoosh(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionWhoosh>& Options();

    bool operator==(const SettingsTransitionWhoosh& other) const;

    void SetMaxMotionBlurScale(double scale) { m_maxMotionBlurScale = scale; }
    void SetDirection(Direction direction) { m_direction = direction; }

    double GetMaxMotionBlurScale() const { return m_maxMotionBlurScale; }
    Direction GetDirection() const { return m_direction; }

private:
    double m_maxMotionBlurScale = 0.0;
    Direction m_direction = Forward;
};

} // namespace Korvel::Proc
