/*
 * Keeps a playback speed factor that can be set directly or read from the "speed" option.
 * Deserialize passes the string to the option table, whose entry stores the value through
 * SetSpeedUp, so both ways meet the same range check.
 */
#include <Proc/Settings/SettingsFilterSpeedUp.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <limits>

namespace Korvel::Proc
{

const std::string SettingsFilterSpeedUp::CLASS_ID = "$$FILTER_SPEED$$";
KORVEL_REGISTER_SETTINGS(
    SettingsFilterSpeedUp, NodeFamily::FrameRate, "Speed",
    "Plays a stream faster or slower by a factor; a factor of 1 passes it through unchanged.")

const OptionTable<SettingsFilterSpeedUp>& SettingsFilterSpeedUp::Options()
{
    using S = SettingsFilterSpeedUp;
    // Built on the first call and then shared; the language makes that first construction
    // thread-safe.
    static const OptionTable<S> table{
        {"speed", Set(&S::SetSpeedUp, &S::GetSpeedUp)
                      .Rejects(SPEED_RANGE)
                      .About("Speed",
                             "Factor by which playback is sped up: 2 plays twice as fast, 0.5 at "
                             "half speed, and 1 leaves the stream unchanged.",
                             Unit::Factor)},
    };
    return table;
}

void SettingsFilterSpeedUp::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsFilterSpeedUp::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast for settings of another class, so callers compare only speed settings
    // with each other.
    return dynamic_cast<const SettingsFilterSpeedUp&>(other) == *this;
}

bool SettingsFilterSpeedUp::IsEmpty() const
{
    return AlmostEqual(m_speed, 1.0);
}

bool SettingsFilterSpeedUp::operator==(const SettingsFilterSpeedUp& other) const
{
    return AlmostEqual(m_speed, other.m_speed);
}

void SettingsFilterSpeedUp::SetSpeedUp(double speed)
{
    KORVEL_REQUIRE_IN(speed, SPEED_RANGE, SettingsException, "Invalid speed");
    // Reached only for a speed within the range; a refused one leaves the earlier factor in place.
    m_speed = speed;
}

} // namespace Korvel::Proc
