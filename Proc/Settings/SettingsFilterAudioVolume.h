#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Audio volume: a linear gain factor, set in decibels, and a flag that the volume node reads.
// Volumes compare within 0.000001; there is no option-string form.
class KORVEL_SETTINGS_EXPORT SettingsFilterAudioVolume : public Settings
{
public:
    static const std::string CLASS_ID;
    static constexpr double VOLUME_TOLERANCE = 0.000001;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsFilterAudioVolume(*this); }
    bool IsEqualTo(const Settings& other) const override;

    bool operator==(const SettingsFilterAudioVolume& other) const;

    // The volume becomes 10^(db / 20); no check.
    void SetVolumeDb(double db);
    void SetFlag(bool flag) { m_flag = flag; }

    double GetVolume() const { return m_volume; }
    bool GetFlag() const { return m_flag; }

private:
    double m_volume = 1.0;
    bool m_flag = false;
};

} // namespace Korvel::Proc
