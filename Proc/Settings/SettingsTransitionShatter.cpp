#include <Proc/Settings/SettingsTransitionShatter.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionShatter::CLASS_ID = "$$TransitionShatter$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionShatter)

const OptionTable<SettingsTransitionShatter>& SettingsTransitionShatter::Options()
{
    using S = SettingsTransitionShatter;
    static const OptionTable<S> table{
        {"n", Store<int>(&S::m_num)}, // read as int, kept as its unsigned bits
        {"direction", Store(&S::m_dir)},
    };
    return table;
}

void SettingsTransitionShatter::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
