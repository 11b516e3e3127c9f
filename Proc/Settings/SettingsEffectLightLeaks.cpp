/*
 * Gives the light leak settings their option keys and the comparison through the base class.
 * Deserialize works through the table from Options, and IsEqualTo hands over to the class's own
 * operator==.
 */
#include <Proc/Settings/SettingsEffectLightLeaks.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectLightLeaks::CLASS_ID = "EffectLightLeaks";
KORVEL_REGISTER_SETTINGS(SettingsEffectLightLeaks, NodeFamily::LightParticles, "Light leaks",
                         "Washes the frame with coloured light leaking in as on exposed film, "
                         "chosen from a set of presets.")

const OptionTable<SettingsEffectLightLeaks>& SettingsEffectLightLeaks::Options()
{
    using S = SettingsEffectLightLeaks;
    // A function-local static, made on the first call and kept for later ones; its rows name
    // fields, not an object.
    static const OptionTable<S> table{
        {"preset", Store(&S::m_preset)
                       .About("Preset", "Number of the light leak look to use, as the processing "
                                        "node numbers its presets; any integer is stored.")},
        {"intensity",
         Store(&S::m_intensity)
             .About("Intensity", "Strength of the light leak over the frame, stored as given.")},
    };
    return table;
}

void SettingsEffectLightLeaks::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectLightLeaks::IsEqualTo(const Settings& other) const
{
    // The reference cast throws std::bad_cast for settings of another class; it does not answer
    // false.
    return dynamic_cast<const SettingsEffectLightLeaks&>(other) == *this;
}

} // namespace Korvel::Proc
