/*
 * Carries the parameters of one whip transition as plain values: a blur strength, two boost powers
 * and a step on each axis. They come in through the setters or from an option string given to
 * Deserialize, and go out through the getters. None of its own fields is a pointer, so a clone
 * shares nothing with its source through them.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Whip: the picture is whipped away sideways or vertically, smeared by motion blur. Each
// direction is a signed step: -1, 0 or 1. Comparable: the five fields exactly equal.
class KORVEL_SETTINGS_EXPORT SettingsTransitionWhipe : public Settings
{
public:
    enum hDirection : int32_t
    {
        Leftward = -1,
        NoHorizontal = 0,
        Rightward = 1,
    };
    enum vDirection : int32_t
    {
        Upward = -1,
        NoVertical = 0,
        Downward = 1,
    };

    static const std::string CLASS_ID;
    static constexpr Range<double> MAX_BLUR_SCALE_RANGE{0.0, 1.0};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionWhipe(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionWhipe>& Options();

    bool operator==(const SettingsTransitionWhipe& other) const;

    void SetMaxBlurScale(double maxBlurScale); // 0 .. 1
    // Takes both axes at once and checks neither against the other: Leftward with Upward is kept
    // as -1 and -1, NoHorizontal with NoVertical as 0 and 0.
    void SetDirection(hDirection horizontal, vDirection vertical)
    {
        m_hDirection = horizontal;
        m_vDirection = vertical;
    }
    void SetMotionBoostPower(double motionBoostPower) { m_motionBoostPower = motionBoostPower; }
    void SetBlurBoostPower(double blurBoostPower) { m_blurBoostPower = blurBoostPower; }

    double GetMaxBlurScale() const { return m_maxBlurScale; }
    double GetMotionBoostPower() const { return m_motionBoostPower; }
    double GetBlurBoostPower() const { return m_blurBoostPower; }
    hDirection GetHDirection() const { return m_hDirection; }
    vDirection GetVDirection() const { return m_vDirection; }

private:
    double m_maxBlurScale = 0.3;
    double m_motionBoostPower = 3.0;
    double m_blurBoostPower = 3.0;
    // A newly built object steps by 1 sideways and by 0 vertically.
    hDirection m_hDirection = Rightward;
    vDirection m_vDirection = NoVertical;
};

} // namespace Korvel::Proc
