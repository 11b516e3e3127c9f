/*
 * Keeps a stream's duration limit and a flag. The constructor and later changes both go through
 * SetDuration, so its range check covers every stored duration.
 */
#include <Proc/Settings/SettingsFilterDurationTrimmer.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsFilterDurationTrimmer::CLASS_ID = "$$FILTER_DURATION_TRIMMER$$";
KORVEL_REGISTER_SETTINGS(SettingsFilterDurationTrimmer, NodeFamily::StreamFilters,
                         "Duration trimmer",
                         "Trims a stream to a duration in the pipeline's time units; the open end "
                         "keeps the whole stream.")

SettingsFilterDurationTrimmer::SettingsFilterDurationTrimmer(avTime duration, bool flag)
    : m_flag(flag)
{
    // The member initialiser has already set the open end, so passing 0 leaves m_duration at
    // 2592000000000.
    SetDuration(duration);
}

bool SettingsFilterDurationTrimmer::IsEqualTo(const Settings& other) const
{
    // The reference cast throws std::bad_cast for another settings type instead of returning
    // false.
    return dynamic_cast<const SettingsFilterDurationTrimmer&>(other) == *this;
}

void SettingsFilterDurationTrimmer::SetDuration(avTime duration)
{
    // Intended: a duration out of range is ignored, not an error.
    if (duration >= DURATION_MIN && duration <= DURATION_MAX)
        m_duration = duration;
}

} // namespace Korvel::Proc
