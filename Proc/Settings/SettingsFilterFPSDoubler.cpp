/*
 * Carries the frame generation block as a private base and hands comparison and option parsing to
 * it.
 */
#include <Proc/Settings/SettingsFilterFPSDoubler.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsFilterFPSDoubler::CLASS_ID = "FilterFPSDoubler";
KORVEL_REGISTER_SETTINGS(
    SettingsFilterFPSDoubler, NodeFamily::FrameRate, "Frame rate doubler",
    "Doubles a stream's frame rate with intermediate frames that a neural-network model creates.")

bool SettingsFilterFPSDoubler::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast when other is of another type. The block is reached through its getter
    // because the private base allows no conversion from outside the class.
    const auto& same = dynamic_cast<const SettingsFilterFPSDoubler&>(other);
    return same.GetFrameGeneratorSettings() == GetFrameGeneratorSettings();
}

void SettingsFilterFPSDoubler::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    DeserializeSettings(options);
}

} // namespace Korvel::Proc
