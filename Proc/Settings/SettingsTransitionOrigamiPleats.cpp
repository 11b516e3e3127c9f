#include <Proc/Settings/SettingsTransitionOrigamiPleats.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionOrigamiPleats::CLASS_ID = "$$TransitionOrigamiPleats$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionOrigamiPleats)

const OptionTable<SettingsTransitionOrigamiPleats>& SettingsTransitionOrigamiPleats::Options()
{
    using S = SettingsTransitionOrigamiPleats;
    static const OptionTable<S> table{
        {"n", Store<int>(&S::m_num)},    // read as int, kept as its unsigned bits
        {"direction", Store(&S::m_dir)}, // unchecked here; GetDir reports a bad value
    };
    return table;
}

void SettingsTransitionOrigamiPleats::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

int SettingsTransitionOrigamiPleats::GetDir() const
{
    switch (m_dir)
    {
    case Backward:
        return -1;
    case Forward:
        return 1;
    }
    KORVEL_THROW_LOGIC("Incorrect value passed, use enumerated value");
}

} // namespace Korvel::Proc
