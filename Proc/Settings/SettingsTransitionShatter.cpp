#include <Proc/Settings/SettingsTransitionShatter.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionShatter::CLASS_ID = "$$TransitionShatter$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionShatter, NodeFamily::Transitions, "Shatter",
                         "The picture breaks into shards that give way to the next clip.")

const OptionTable<SettingsTransitionShatter>& SettingsTransitionShatter::Options()
{
    using S = SettingsTransitionShatter;
    static const OptionTable<S> table{
        // Read as int, kept as its unsigned bits.
        {"n", Store<int>(&S::m_num).About("Shards", "Number of shards the picture breaks into.")},
        {"direction", Store(&S::m_dir)
                          .Choices({{0, "inward"}, {1, "outward"}})
                          .About("Direction", "Whether the shards move inward or outward.")},
    };
    return table;
}

void SettingsTransitionShatter::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
