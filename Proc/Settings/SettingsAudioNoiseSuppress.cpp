/*
 * Reads the noise suppression level from an option string, stores it and compares it. The table's
 * single row and direct callers both go through SetLevel, which drops a level out of range.
 */
#include <Proc/Settings/SettingsAudioNoiseSuppress.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsAudioNoiseSuppress::CLASS_ID = "SettingsAudioNoiseSuppress";
KORVEL_REGISTER_SETTINGS(SettingsAudioNoiseSuppress, NodeFamily::AudioNoise, "Noise suppression",
                         "Suppresses background noise in the sound by a level given in decibels.")

const std::string SettingsAudioNoiseSuppress::s_level = "level";
// Has to stay below s_level: within one source file such objects are initialised in the order of
// their definitions, and this one copies s_level.
const std::vector<std::string> SettingsAudioNoiseSuppress::s_params = {s_level};

const OptionTable<SettingsAudioNoiseSuppress>& SettingsAudioNoiseSuppress::Options()
{
    using S = SettingsAudioNoiseSuppress;
    static const OptionTable<S> table{
        {s_level, Set(&S::SetLevel, &S::GetLevel)
                      .Ignores(LEVEL_RANGE)
                      .About("Suppression level",
                             "Level of the noise suppression, from -60 to 0 decibels; a value "
                             "outside is ignored.",
                             Unit::Decibels)},
    };
    return table;
}

void SettingsAudioNoiseSuppress::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsAudioNoiseSuppress::IsEqualTo(const Settings& other) const
{
    // The level is the whole state, so it alone decides. Settings of another type throw
    // std::bad_cast.
    return dynamic_cast<const SettingsAudioNoiseSuppress&>(other).m_level == m_level;
}

// A fresh object holds -20, and SetLevel(5) leaves it at -20. The caller gets no sign of this
// except through GetLevel.
void SettingsAudioNoiseSuppress::SetLevel(int level)
{
    // Intended: a level out of range is ignored, not an error.
    if (LEVEL_RANGE.Contains(level))
        m_level = level;
}

} // namespace Korvel::Proc
