/*
 * Reads and compares the two values of an old-television look and registers the class among the
 * retro effects. Deserialize hands the object to the Options table, which is bound directly to the
 * private fields. IsEqualTo brings a base reference back to this type before operator== compares
 * the fields.
 */
#include <Proc/Settings/SettingsEffectTelevision70s.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectTelevision70s::CLASS_ID = "EffectTelevision70s";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectTelevision70s, NodeFamily::RetroGlitch, "Seventies television",
    "Makes the frame look like an old television picture of the 1970s, with visible scan stripes.")

const OptionTable<SettingsEffectTelevision70s>& SettingsEffectTelevision70s::Options()
{
    using S = SettingsEffectTelevision70s;
    static const OptionTable<S> table{
        {"intensity",
         Store(&S::m_intensity)
             .About("Intensity", "Strength of the old-television look, stored as given.")},
        {"stripesWidth",
         Store(&S::m_stripesWidth)
             .About("Stripe width",
                    "Width of the stripes drawn over the picture, stored as given.")},
    };
    // The table is built on the first call and shared by later ones, so the reference stays valid
    // after the return.
    return table;
}

void SettingsEffectTelevision70s::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectTelevision70s::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast when other is of an unrelated class.
    return dynamic_cast<const SettingsEffectTelevision70s&>(other) == *this;
}

bool SettingsEffectTelevision70s::operator==(const SettingsEffectTelevision70s& other) const
{
    return m_intensity == other.m_intensity && m_stripesWidth == other.m_stripesWidth;
}

} // namespace Korvel::Proc
