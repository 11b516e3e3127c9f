/*
 * Registers the intro, loop and outro settings under their class id and compares two of them field
 * by field, taking the lengths as stored, without asking whether the intro and outro fit into the
 * duration.
 */
#include <Proc/Settings/SettingsFilterIntroLoopOutro.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsFilterIntroLoopOutro::CLASS_ID = "FilterIntroLoopOutro";
KORVEL_REGISTER_SETTINGS(SettingsFilterIntroLoopOutro, NodeFamily::StreamFilters,
                         "Intro, loop and outro",
                         "Loops a stream over a duration between an intro and an outro, repeating "
                         "the loop at least a minimum number of times.")

bool SettingsFilterIntroLoopOutro::operator==(const SettingsFilterIntroLoopOutro& other) const
{
    return m_duration == other.m_duration && m_intro == other.m_intro && m_outro == other.m_outro &&
           m_loopMinCount == other.m_loopMinCount;
}

} // namespace Korvel::Proc
