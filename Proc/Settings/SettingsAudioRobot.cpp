/*
 * Reads, checks and compares the settings of a robot voice, which holds a whole pitch effect
 * beside a level and an intensity of its own. One option string serves both: Deserialize hands it
 * to the pitch first, then runs this class's table over the same text, and the table's rows go
 * through the range-checking setters. The two parts share the key "intensity", so the table sets
 * both values together and refuses to write them when they differ.
 */
#include <Proc/Settings/SettingsAudioRobot.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsAudioRobot::CLASS_ID = "SettingsAudioRobot";
KORVEL_REGISTER_SETTINGS(SettingsAudioRobot, NodeFamily::AudioTone, "Robot",
                         "Turns a voice into a robot's, with a pitch shift and a level.")

const OptionTable<SettingsAudioRobot>& SettingsAudioRobot::Options()
{
    using S = SettingsAudioRobot;
    using T = OptionTable<S>;
    // The pitch's keys first, then the robot's; "intensity" is the robot's row, and sets the
    // pitch's intensity too.
    static const T table{
        T::Inline(SettingsAudioPitch::Options(), &S::m_pitch),
        {"level", Set(&S::SetLevel, &S::GetLevel)
                      .Rejects(LEVEL_RANGE)
                      .About("Level", "Level of the robot effect, from 0 to 1.", Unit::Fraction)},
        {"intensity", T::Custom<float>(
                          [](S& s, std::string_view v)
                          {
                              // Parsed once, so both setters are given the identical float; the
                              // writer below compares the two exactly.
                              const float intensity = ParseValue<float>(v);
                              s.SetIntensity(intensity);
                              s.m_pitch.SetIntensity(intensity);
                          },
                          [](const S& s)
                          {
                              // SetIntensity changes the robot's value alone. Calling it with 0.5
                              // while the pitch holds 1 leaves a pair that one key can't express,
                              // so writing throws until GetPitch().SetIntensity is given 0.5 as
                              // well.
                              KORVEL_ROW_REQUIRE(s.m_intensity == s.m_pitch.GetIntensity(),
                                                 SettingsException,
                                                 "Can't write a robot whose pitch has another "
                                                 "intensity: one key gives both");
                              return s.m_intensity;
                          })
                          .Rejects(INTENSITY_RANGE)
                          .About("Intensity",
                                 "How strongly the robot effect and its pitch shift act, from 0 "
                                 "(not at all) to 1 (fully).",
                                 Unit::Fraction)},
    };
    return table;
}

void SettingsAudioRobot::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // An empty string leaves the pitch, level and intensity as they were.
    if (options.empty())
        return;
    m_pitch.Deserialize(options);
    // Runs after the pitch has read the string, so when "intensity" is given, its row has the last
    // word on both intensities.
    Options().Deserialize(*this, options);
}

void SettingsAudioRobot::SetLevel(double level)
{
    KORVEL_REQUIRE_IN(level, LEVEL_RANGE, SettingsException, "Invalid level");
    m_level = level;
}

void SettingsAudioRobot::SetIntensity(float intensity)
{
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, EffectException,
                      "Intensity should be in range from 0.f to 1.f");
    m_intensity = intensity;
}

bool SettingsAudioRobot::operator==(const SettingsAudioRobot& other) const
{
    // The pitch is compared by two of its getters, not as a whole; a value added to the pitch
    // doesn't count here until it is listed too.
    return m_pitch.GetPitch() == other.m_pitch.GetPitch() &&
           m_pitch.GetIntensity() == other.m_pitch.GetIntensity() &&
           AlmostEqual(m_level, other.m_level) && AlmostEqual(m_intensity, other.m_intensity);
}

} // namespace Korvel::Proc
