#include <Proc/Settings/SettingsEffectColorBrush.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectColorBrush::CLASS_ID = "EffectColorBrush";
KORVEL_REGISTER_SETTINGS(SettingsEffectColorBrush)

const OptionTable<SettingsEffectColorBrush>& SettingsEffectColorBrush::Options()
{
    using S = SettingsEffectColorBrush;
    static const OptionTable<S> table{
        {"angle", Store(&S::m_angle)},         {"size", Store(&S::m_size)},
        {"rough", Store(&S::m_rough)},         {"type", Store(&S::m_type)},
        {"intensity", Store(&S::m_intensity)},
    };
    return table;
}

void SettingsEffectColorBrush::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
