#include <Proc/Settings/SettingsTransitionRoll.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionRoll::CLASS_ID = "$$TransitionRoll$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionRoll)

const OptionTable<SettingsTransitionRoll>& SettingsTransitionRoll::Options()
{
    using S = SettingsTransitionRoll;
    static const OptionTable<S> table{
        {"size", Store<int>(&S::m_size)}, // read as int, kept as its unsigned bits
        {"direction", Store(&S::m_dir)},
        {"type", Store(&S::m_type)},
    };
    return table;
}

void SettingsTransitionRoll::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
