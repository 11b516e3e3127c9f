/*
 * Binds the single intensity value to its option key and registers the class under the
 * LightParticles family. Deserialize passes the text to the table that Options builds on its first
 * call, and the table entry writes straight into the field.
 */
#include <Proc/Settings/SettingsEffectChromaticAberration.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectChromaticAberration::CLASS_ID = "EffectChromaticAberration";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectChromaticAberration, NodeFamily::LightParticles, "Chromatic aberration",
    "Splits the colour channels of the frame apart at the edges, as a cheap lens does.")

const OptionTable<SettingsEffectChromaticAberration>& SettingsEffectChromaticAberration::Options()
{
    using S = SettingsEffectChromaticAberration;
    static const OptionTable<S> table{
        {"intensity",
         Store(&S::m_intensity)
             .About("Intensity", "How far the colour channels are pushed apart, stored as given.")},
    };
    return table;
}

void SettingsEffectChromaticAberration::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectChromaticAberration::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast for an object of another class instead of reporting it as unequal.
    return dynamic_cast<const SettingsEffectChromaticAberration&>(other) == *this;
}

} // namespace Korvel::Proc
