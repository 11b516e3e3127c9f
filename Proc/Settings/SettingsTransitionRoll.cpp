#include <Proc/Settings/SettingsTransitionRoll.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionRoll::CLASS_ID = "$$TransitionRoll$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionRoll, NodeFamily::Transitions, "Roll",
                         "The picture rolls up like a sheet to show the next clip.")

const OptionTable<SettingsTransitionRoll>& SettingsTransitionRoll::Options()
{
    using S = SettingsTransitionRoll;
    static const OptionTable<S> table{
        // Read as int, kept as its unsigned bits.
        {"size", Store<int>(&S::m_size)
                     .About("Roll size",
                            "Size of the roll the picture forms, a whole number stored as given.")},
        {"direction",
         Store(&S::m_dir)
             .Choices({{0, "left"}, {1, "right"}})
             .About("Direction", "Whether the picture rolls toward the left or toward the right.")},
        {"type", Store(&S::m_type)
                     .Choices({{0, "inward"}, {1, "outward"}})
                     .About("Roll type", "Whether the picture rolls inward or outward.")},
    };
    return table;
}

void SettingsTransitionRoll::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
