#include <Proc/Settings/SettingsTransitionWipe.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionWipe::CLASS_ID = "$$EffectWipe$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionWipe)

const OptionTable<SettingsTransitionWipe>& SettingsTransitionWipe::Options()
{
    using S = SettingsTransitionWipe;
    static const OptionTable<S> table{
        {"smooth_width", Store(&S::m_smoothWidth)},
        {"direction", Store(&S::m_direction)},
    };
    return table;
}

void SettingsTransitionWipe::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
