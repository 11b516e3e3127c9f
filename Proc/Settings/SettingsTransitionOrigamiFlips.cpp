#include <Proc/Settings/SettingsTransitionOrigamiFlips.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionOrigamiFlips::CLASS_ID = "$$TransitionOrigamiFlips$$";
KORVEL_REGISTER_SETTINGS(
    SettingsTransitionOrigamiFlips, NodeFamily::Transitions, "Origami flips",
    "The picture folds over like paper in a number of flips, showing the next clip.")

const OptionTable<SettingsTransitionOrigamiFlips>& SettingsTransitionOrigamiFlips::Options()
{
    using S = SettingsTransitionOrigamiFlips;
    static const OptionTable<S> table{
        // Read as int, kept as its unsigned bits.
        {"n",
         Store<int>(&S::m_num).About("Flips", "Number of flips in which the picture folds over.")},
    };
    return table;
}

void SettingsTransitionOrigamiFlips::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
