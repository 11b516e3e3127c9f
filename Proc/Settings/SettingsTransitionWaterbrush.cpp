#include <Proc/Settings/SettingsTransitionWaterbrush.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionWaterbrush::CLASS_ID = "$$TransitionWaterbrush$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionWaterbrush)

const OptionTable<SettingsTransitionWaterbrush>& SettingsTransitionWaterbrush::Options()
{
    using S = SettingsTransitionWaterbrush;
    static const OptionTable<S> table{
        {"angle", Store(&S::m_angle)},
        {"size", Store<int>(&S::m_size)}, // read as int, kept as its unsigned bits
        {"rough", Store<int>(&S::m_rough)},
        {"type", Store(&S::m_type)},
    };
    return table;
}

void SettingsTransitionWaterbrush::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
