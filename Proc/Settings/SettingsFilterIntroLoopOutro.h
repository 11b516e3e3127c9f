#pragma once

#include <Conf/AvTime.h>
#include <Proc/Settings/Export.h>

#include <cstdint>
#include <string>

namespace Korvel::Proc
{

// Loop with an intro and an outro: the total duration, the intro and outro lengths and the
// minimum number of loops. The node owns the rest of its code; this library only names it,
// stores the values unchecked and compares them.
class KORVEL_SETTINGS_EXPORT SettingsFilterIntroLoopOutro
{
public:
    static const std::string CLASS_ID;

    bool operator==(const SettingsFilterIntroLoopOutro& other) const;
    bool operator!=(const SettingsFilterIntroLoopOutro& other) const { return !(*this == other); }

    void SetDuration(avTime duration) { m_duration = duration; }
    void SetIntro(avTime intro) { m_intro = intro; }
    void SetOutro(avTime outro) { m_outro = outro; }
    void SetLoopMinCount(uint32_t count) { m_loopMinCount = count; }

    avTime GetDuration() const { return m_duration; }
    avTime GetIntro() const { return m_intro; }
    avTime GetOutro() const { return m_outro; }
    uint32_t GetLoopMinCount() const { return m_loopMinCount; }

private:
    avTime m_duration = 0;
    avTime m_intro = 0;
    avTime m_outro = 0;
    uint32_t m_loopMinCount = 0;
};

} // namespace Korvel::Proc
