#include <Proc/Settings/SettingsEffectFishEye.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectFishEye::CLASS_ID = "EffectFishEye";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectFishEye, NodeFamily::Lens, "Fish-eye",
    "Bends the picture as a fish-eye lens does, by a deviation and with an intensity.")

const OptionTable<SettingsEffectFishEye>& SettingsEffectFishEye::Options()
{
    using S = SettingsEffectFishEye;
    static const OptionTable<S> table{
        {"deviation",
         Set(&S::SetDeviation, &S::GetDeviation)
             .About("Deviation", "How far the fish-eye bends the picture, as the processing node "
                                 "interprets it; stored without a check.")},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)
                          .About("Intensity", "How strongly the fish-eye is applied, kept in "
                                              "single precision without a check.")},
    };
    return table;
}

void SettingsEffectFishEye::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectFishEye::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast for another settings class.
    return dynamic_cast<const SettingsEffectFishEye&>(other) == *this;
}

} // namespace Korvel::Proc
