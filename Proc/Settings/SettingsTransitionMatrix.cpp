#include <Proc/Settings/SettingsTransitionMatrix.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionMatrix::CLASS_ID = "$$TransitionMatrix$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionMatrix, NodeFamily::Transitions, "Matrix",
                         "The picture changes into the next clip block by block.")

const OptionTable<SettingsTransitionMatrix>& SettingsTransitionMatrix::Options()
{
    using S = SettingsTransitionMatrix;
    static const OptionTable<S> table{
        // Read as int, kept as its unsigned bits.
        {"blocks",
         Store<int>(&S::m_blockCount)
             .About("Blocks", "Number of blocks the picture is divided into as it changes.")},
        {"smoothness",
         Store<int>(&S::m_smoothness)
             .About("Smoothness",
                    "How smoothly the blocks change over, a whole number stored as given.")},
    };
    return table;
}

void SettingsTransitionMatrix::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
