/*
 * Reads the five twirl values from an option string and registers the class among the lens
 * effects. Deserialize passes the object to the Options table. The four twirl parameters are
 * written straight into their fields, while the intensity goes through its setter.
 */
#include <Proc/Settings/SettingsEffectTwirl.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectTwirl::CLASS_ID = "$$EffectTwirl$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectTwirl, NodeFamily::Lens, "Twirl",
                         "Twists the picture in a swirl, by four parameters that the processing "
                         "node interprets and an intensity.")

const OptionTable<SettingsEffectTwirl>& SettingsEffectTwirl::Options()
{
    using S = SettingsEffectTwirl;
    // Entries point at members of the class, not at one object, so a single table serves every
    // instance. Any check later added to SetIntensity would also apply to option strings, whereas
    // one added to SetParams would not, since these entries bypass it.
    static const OptionTable<S> table{
        {"rt0", Store(&S::m_rt0).About("Twirl parameter 1",
                                       "First of the four twirl parameters, which the processing "
                                       "node interprets; stored without a check.")},
        {"vr", Store(&S::m_vr).About("Twirl parameter 2",
                                     "Second of the four twirl parameters, which the processing "
                                     "node interprets; stored without a check.")},
        {"tt0", Store(&S::m_tt0).About("Twirl parameter 3",
                                       "Third of the four twirl parameters, which the processing "
                                       "node interprets; stored without a check.")},
        {"vt", Store(&S::m_vt).About("Twirl parameter 4",
                                     "Fourth of the four twirl parameters, which the processing "
                                     "node interprets; stored without a check.")},
        {"intensity",
         Set(&S::SetIntensity, &S::GetIntensity)
             .About(
                 "Intensity",
                 "How strongly the twirl is applied, kept in single precision without a check.")},
    };
    return table;
}

void SettingsEffectTwirl::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
