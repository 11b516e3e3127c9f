/*
 * Gives the lens flare settings their option keys: Deserialize passes the object and the text to
 * the table from Options, which refers to the two fields by member pointer.
 */
#include <Proc/Settings/SettingsEffectLensFlare.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectLensFlare::CLASS_ID = "EffectLensFlare";
KORVEL_REGISTER_SETTINGS(SettingsEffectLensFlare, NodeFamily::LightParticles, "Lens flare",
                         "Adds a lens flare, chosen from a set of presets, over the frame.")

const OptionTable<SettingsEffectLensFlare>& SettingsEffectLensFlare::Options()
{
    using S = SettingsEffectLensFlare;
    // Built on the first call and then shared; the rows hold member pointers and no object, so one
    // table serves every instance.
    static const OptionTable<S> table{
        {"preset", Store(&S::m_preset)
                       .About("Preset", "Number of the flare look to use, as the processing node "
                                        "numbers its presets; any integer is stored.")},
        {"intensity",
         Store(&S::m_intensity)
             .About("Intensity", "Strength of the flare over the frame, stored as given.")},
    };
    return table;
}

void SettingsEffectLensFlare::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}
} // namespace Korvel::Proc
