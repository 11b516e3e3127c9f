/*
 * Registers the slow-motion settings, which compare by their frame generator settings alone and
 * hand their option string to DeserializeSettings.
 */
#include <Proc/Settings/SettingsFilterSlowMotion.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsFilterSlowMotion::CLASS_ID = "FilterSlowMotion";
KORVEL_REGISTER_SETTINGS(SettingsFilterSlowMotion, NodeFamily::FrameRate, "Slow motion",
                         "Slows a stream down with intermediate frames that a neural-network model "
                         "creates between the existing ones.")

bool SettingsFilterSlowMotion::IsEqualTo(const Settings& other) const
{
    // A cast to a reference throws std::bad_cast when the other object is of another class, so a
    // mismatch is an exception, not a result of false.
    const auto& same = dynamic_cast<const SettingsFilterSlowMotion&>(other);
    return same.GetFrameGeneratorSettings() == GetFrameGeneratorSettings();
}

void SettingsFilterSlowMotion::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    DeserializeSettings(options);
}

} // namespace Korvel::Proc
