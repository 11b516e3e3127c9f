#include <Proc/Settings/SettingsTransitionSnake.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionSnake::CLASS_ID = "$$TransitionSnake$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionSnake)

const OptionTable<SettingsTransitionSnake>& SettingsTransitionSnake::Options()
{
    using S = SettingsTransitionSnake;
    static const OptionTable<S> table{
        {"thickness", Store<int>(&S::m_thickness)}, // read as int, kept as its unsigned bits
        {"smoothness", Store<int>(&S::m_smoothness)},
    };
    return table;
}

void SettingsTransitionSnake::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
