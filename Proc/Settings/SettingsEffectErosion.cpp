#include <Proc/Settings/SettingsEffectErosion.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectErosion::CLASS_ID = "$$EffectErosion$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectErosion)

const OptionTable<SettingsEffectErosion>& SettingsEffectErosion::Options()
{
    using S = SettingsEffectErosion;
    static const OptionTable<S> table{
        {"mode", Store(&S::m_mode)}, // any integer code, unchecked
        {"radius", Store(&S::m_radius)},
    };
    return table;
}

void SettingsEffectErosion::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsEffectErosion::SetParams(double radius, Types mode)
{
    m_radius = radius;
    m_mode = mode;
}

} // namespace Korvel::Proc
