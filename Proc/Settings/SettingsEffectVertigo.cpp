/*
 * Reads the vertigo scale, speed and intensity from an option string by way of one shared table,
 * whose rows reach the first two through their fields and the intensity through its setter and
 * getter.
 */
#include <Proc/Settings/SettingsEffectVertigo.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectVertigo::CLASS_ID = "$$EffectVertigo$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectVertigo, NodeFamily::Lens, "Vertigo",
                         "Applies the vertigo distortion with a scale, a speed and an intensity "
                         "that the processing node interprets.")

const OptionTable<SettingsEffectVertigo>& SettingsEffectVertigo::Options()
{
    using S = SettingsEffectVertigo;
    // Built on the first call and then shared by every later one; C++ guarantees a single
    // initialisation even when several threads arrive here together. The rows hold member
    // pointers, not an object, so one table serves all instances.
    static const OptionTable<S> table{
        {"scale", Store(&S::m_scale)
                      .About("Scale", "Scale of the vertigo distortion, which the processing node "
                                      "interprets; stored without a check.")},
        {"speed", Store(&S::m_speed)
                      .About("Speed", "Speed of the vertigo motion, which the processing node "
                                      "interprets; stored without a check.")},
        {"intensity",
         Set(&S::SetIntensity, &S::GetIntensity)
             .About("Intensity",
                    "How strongly the vertigo effect is applied, stored without a check.")},
    };
    return table;
}

void SettingsEffectVertigo::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
