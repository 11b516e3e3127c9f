#include <Proc/Settings/SettingsTransitionSnake.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionSnake::CLASS_ID = "$$TransitionSnake$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionSnake, NodeFamily::Transitions, "Snake",
                         "A band winds over the frame like a snake, laying down the next clip.")

const OptionTable<SettingsTransitionSnake>& SettingsTransitionSnake::Options()
{
    using S = SettingsTransitionSnake;
    static const OptionTable<S> table{
        // Read as int, kept as its unsigned bits.
        {"thickness", Store<int>(&S::m_thickness)
                          .About("Band thickness",
                                 "Thickness of the winding band, a whole number stored as given.")},
        {"smoothness",
         Store<int>(&S::m_smoothness)
             .About("Smoothness",
                    "How smoothly the band winds over, a whole number stored as given.")},
    };
    return table;
}

void SettingsTransitionSnake::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
