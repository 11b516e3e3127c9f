#include <Proc/Settings/SettingsTransitionCross.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionCross::CLASS_ID = "TransitionCross";
KORVEL_REGISTER_SETTINGS(SettingsTransitionCross)

const OptionTable<SettingsTransitionCross>& SettingsTransitionCross::Options()
{
    using S = SettingsTransitionCross;
    static const OptionTable<S> table{
        // Any positive integer is true; zero and negative ones are false.
        {"cross", Flag(&S::m_cross2)},
    };
    return table;
}

void SettingsTransitionCross::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
