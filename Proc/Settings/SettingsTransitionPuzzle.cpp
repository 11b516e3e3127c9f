#include <Proc/Settings/SettingsTransitionPuzzle.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionPuzzle::CLASS_ID = "TransitionPuzzle";
KORVEL_REGISTER_SETTINGS(SettingsTransitionPuzzle)

const OptionTable<SettingsTransitionPuzzle>& SettingsTransitionPuzzle::Options()
{
    using S = SettingsTransitionPuzzle;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)},
    };
    return table;
}

void SettingsTransitionPuzzle::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
