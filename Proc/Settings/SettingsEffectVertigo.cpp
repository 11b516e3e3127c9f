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
    static const OptionTable<S> table{
        {"scale", Store(&S::m_scale)
                      .About("Scale", "Scale of the vertigo distortion, set together with the "
                                      "speed and interpreted by the processing node.")},
        {"speed", Store(&S::m_speed)
                      .About("Speed", "Speed of the vertigo motion, set together with the scale "
                                      "and interpreted by the processing node.")},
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
