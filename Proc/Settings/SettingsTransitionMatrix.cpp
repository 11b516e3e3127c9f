#include <Proc/Settings/SettingsTransitionMatrix.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionMatrix::CLASS_ID = "$$TransitionMatrix$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionMatrix)

const OptionTable<SettingsTransitionMatrix>& SettingsTransitionMatrix::Options()
{
    using S = SettingsTransitionMatrix;
    static const OptionTable<S> table{
        {"blocks", Store<int>(&S::m_blockCount)}, // read as int, kept as its unsigned bits
        {"smoothness", Store<int>(&S::m_smoothness)},
    };
    return table;
}

void SettingsTransitionMatrix::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
