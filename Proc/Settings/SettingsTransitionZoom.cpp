#include <Proc/Settings/SettingsTransitionZoom.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionZoom::CLASS_ID = "$$TransitionZoom$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionZoom)

const OptionTable<SettingsTransitionZoom>& SettingsTransitionZoom::Options()
{
    using S = SettingsTransitionZoom;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)},
    };
    return table;
}

void SettingsTransitionZoom::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
