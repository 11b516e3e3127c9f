#include <Proc/Settings/SettingsTransitionOrigamiFlips.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionOrigamiFlips::CLASS_ID = "$$TransitionOrigamiFlips$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionOrigamiFlips)

const OptionTable<SettingsTransitionOrigamiFlips>& SettingsTransitionOrigamiFlips::Options()
{
    using S = SettingsTransitionOrigamiFlips;
    static const OptionTable<S> table{
        {"n", Store<int>(&S::m_num)}, // read as int, kept as its unsigned bits
    };
    return table;
}

void SettingsTransitionOrigamiFlips::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
