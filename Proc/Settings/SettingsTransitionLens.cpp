#include <Proc/Settings/SettingsTransitionLens.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionLens::CLASS_ID = "$$TransitionLens$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionLens)

const OptionTable<SettingsTransitionLens>& SettingsTransitionLens::Options()
{
    using S = SettingsTransitionLens;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)},
    };
    return table;
}

void SettingsTransitionLens::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
