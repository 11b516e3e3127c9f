#include <Proc/Settings/SettingsEffectVHS.h>

#include <Proc/Settings/Registration.h>

#include <algorithm>

namespace Korvel::Proc
{

const std::string SettingsEffectVHS::CLASS_ID = "$$EffectVHS$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectVHS)

const OptionTable<SettingsEffectVHS>& SettingsEffectVHS::Options()
{
    using S = SettingsEffectVHS;
    // The border has no key.
    static const OptionTable<S> table{
        {"speed", Store(&S::m_speed)},
        {"relief", Store(&S::m_relief)},
        {"smoothness", Store(&S::m_smoothness)},
        {"shift", Store(&S::m_shift)},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity).Clamps(INTENSITY_RANGE)},
    };
    return table;
}

void SettingsEffectVHS::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsEffectVHS::SetIntensity(float intensity)
{
    m_intensity = INTENSITY_RANGE.Clamp(intensity); // a NaN gives the floor
}

} // namespace Korvel::Proc
