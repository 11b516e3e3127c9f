#include <Proc/Settings/SettingsTransitionPuzzle.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionPuzzle::CLASS_ID = "TransitionPuzzle";
KORVEL_REGISTER_SETTINGS(SettingsTransitionPuzzle, NodeFamily::Transitions, "Puzzle",
                         "The second clip arrives piece by piece, like a puzzle being laid.")

const OptionTable<SettingsTransitionPuzzle>& SettingsTransitionPuzzle::Options()
{
    using S = SettingsTransitionPuzzle;
    static const OptionTable<S> table{
        {"type",
         Store(&S::m_type)
             .Choices({{0, "square"}, {1, "jigsaw"}})
             .About("Piece shape", "Whether the pieces are plain squares or jigsaw pieces.")},
    };
    return table;
}

void SettingsTransitionPuzzle::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
