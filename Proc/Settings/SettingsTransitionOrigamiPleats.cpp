#include <Proc/Settings/SettingsTransitionOrigamiPleats.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionOrigamiPleats::CLASS_ID = "$$TransitionOrigamiPleats$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionOrigamiPleats, NodeFamily::Transitions, "Origami pleats",
                         "The picture folds like paper into a number of pleats, backward or "
                         "forward, showing the next clip.")

const OptionTable<SettingsTransitionOrigamiPleats>& SettingsTransitionOrigamiPleats::Options()
{
    using S = SettingsTransitionOrigamiPleats;
    static const OptionTable<S> table{
        // Read as int, kept as its unsigned bits.
        {"n", Store<int>(&S::m_num).About("Pleats", "Number of pleats the picture folds into.")},
        // Unchecked here; GetDir reports a bad value.
        {"direction",
         Store(&S::m_dir)
             .Choices({{0, "backward"}, {1, "forward"}})
             .About("Fold direction", "Whether the pleats fold backward or forward; another code "
                                      "is kept, but asking for the direction then throws.")},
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
    // Reached for codes other than 0 and 1, for example after SetDir() was given a cast 2.
    KORVEL_THROW_LOGIC("Incorrect value passed, use enumerated value");
}

} // namespace Korvel::Proc
