#pragma once

#include <Conf/AvTime.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>
#include <Proc/Settings/SettingsFilterCutController.h>

namespace Korvel::Proc
{

// Trims a stream to a duration, with a flag that the trimming node reads. The duration is
// between 1 and the open end of the cut controller, which means "untrimmed". There is no
// option-string form.
class KORVEL_SETTINGS_EXPORT SettingsFilterDurationTrimmer : public Settings
{
public:
    static const std::string CLASS_ID;
    static constexpr avTime DURATION_MIN = 1;
    static constexpr avTime DURATION_MAX = SettingsFilterCutController::OPEN_END;

    // Untrimmed, flag false.
    SettingsFilterDurationTrimmer() = default;
    // The duration as SetDuration stores it: one out of range leaves the open end.
    SettingsFilterDurationTrimmer(avTime duration, bool flag);

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsFilterDurationTrimmer(*this); }
    bool IsEqualTo(const Settings& other) const override;

    bool operator==(const SettingsFilterDurationTrimmer& other) const
    {
        return m_duration == other.m_duration && m_flag == other.m_flag;
    }

    // DURATION_MIN .. DURATION_MAX; any other duration is ignored without an error.
    void SetDuration(avTime duration);
    void SetFlag(bool flag) { m_flag = flag; }

    avTime GetDuration() const { return m_duration; }
    bool GetFlag() const { return m_flag; }

private:
    avTime m_duration = DURATION_MAX;
    bool m_flag = false;
};

} // namespace Korvel::Proc
