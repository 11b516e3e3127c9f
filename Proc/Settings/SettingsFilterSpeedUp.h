#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Speed changer: the factor by which playback is sped up. Empty at speed 1; speeds compare
// with AlmostEqual.
class KORVEL_SETTINGS_EXPORT SettingsFilterSpeedUp : public Settings
{
public:
    static const std::string CLASS_ID;
    static constexpr auto SPEED_RANGE = Range<double>::AtLeast(0.0);

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsFilterSpeedUp(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsFilterSpeedUp>& Options();

    bool operator==(const SettingsFilterSpeedUp& other) const;

    void SetSpeedUp(double speed); // 0 and above; 0 is accepted

    double GetSpeedUp() const { return m_speed; }

private:
    double m_speed = 1.0;
};

} // namespace Korvel::Proc
