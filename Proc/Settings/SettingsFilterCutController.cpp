#include <Proc/Settings/SettingsFilterCutController.h>

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsFilterCutController::CLASS_ID = "$$FILTER_CUT_CONTROLLER$$";
KORVEL_REGISTER_SETTINGS(SettingsFilterCutController)

SettingsFilterCutController::SettingsFilterCutController()
{
    Reset();
}

void SettingsFilterCutController::Reset()
{
    m_intervals.assign(1, Interval{0, OPEN_END, NO_TIME, true});
    m_lastFoundIndex = -1;
}

bool SettingsFilterCutController::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsFilterCutController&>(other) == *this;
}

// The cached index is not compared.
bool SettingsFilterCutController::operator==(const SettingsFilterCutController& other) const
{
    if (m_intervals.size() != other.m_intervals.size())
        return false;
    for (size_t i = 0; i < m_intervals.size(); ++i)
    {
        const Interval& a = m_intervals[i];
        const Interval& b = other.m_intervals[i];
        if (a.begin != b.begin || a.end != b.end || a.offset != b.offset || a.deleted != b.deleted)
            return false;
    }
    return true;
}

} // namespace Korvel::Proc
