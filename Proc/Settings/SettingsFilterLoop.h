#pragma once

#include <Conf/AvTime.h>
#include <Proc/Settings/Export.h>

#include <string>

namespace Korvel::Proc
{

// Plain loop of a stream up to a duration. The loop node owns the rest of its code; this library
// only names it, stores the duration and compares it.
class KORVEL_SETTINGS_EXPORT SettingsFilterLoop
{
public:
    static const std::string CLASS_ID;

    bool operator==(const SettingsFilterLoop& other) const
    {
        return m_duration == other.m_duration;
    }
    bool operator!=(const SettingsFilterLoop& other) const { return !(*this == other); }

    void SetDuration(avTime duration) { m_duration = duration; }

    avTime GetDuration() const { return m_duration; }

private:
    avTime m_duration = 0;
};

} // namespace Korvel::Proc
