/*
 * Connects the lens distortion fields to their option keys and compares two objects. Deserialize
 * passes the object to the table from Options, whose rows point straight at the fields. The
 * intensity is kept apart from the two values it scales and applied only in the getters, so the
 * keys or setters may come in any order.
 */
#include <Proc/Settings/SettingsEffectLensDistortion.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectLensDistortion::CLASS_ID = "EffectLensDistortion";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectLensDistortion, NodeFamily::Lens, "Lens distortion",
    "Bends the picture as a lens does, by a zoom and a distortion that the intensity scales.")

const OptionTable<SettingsEffectLensDistortion>& SettingsEffectLensDistortion::Options()
{
    using S = SettingsEffectLensDistortion;
    // Written from the stored fields: the getters return them scaled.
    static const OptionTable<S> table{
        {"zoom", Store(&S::m_zoom)
                     .About("Zoom", "Zoom of the distorted picture, stored as given and reported "
                                    "multiplied by the intensity.")},
        {"distortion", Store(&S::m_distortion)
                           .About("Distortion", "Amount of lens distortion, stored as given and "
                                                "reported multiplied by the intensity.")},
        {"member_count",
         Store(&S::m_memberCount)
             .About("Lens members", "Number of lens members the processing node works with; it "
                                    "takes no part in comparing two objects.")},
        {"intensity", Store(&S::m_intensity)
                          .About("Intensity",
                                 "Multiplier of the zoom and the distortion when they are read "
                                 "back; 0 makes both 0.",
                                 Unit::Factor)},
    };
    return table;
}

void SettingsEffectLensDistortion::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectLensDistortion::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast when the other object is of another class, so callers must match the
    // classes first.
    return dynamic_cast<const SettingsEffectLensDistortion&>(other) == *this;
}

bool SettingsEffectLensDistortion::operator==(const SettingsEffectLensDistortion& other) const
{
    // Compares the stored numbers, not the scaled ones: zoom 2 at intensity 0.5 and zoom 1 at
    // intensity 1 both read back as 1 but are unequal.
    return m_zoom == other.m_zoom && m_distortion == other.m_distortion &&
           m_intensity == other.m_intensity;
}

} // namespace Korvel::Proc
