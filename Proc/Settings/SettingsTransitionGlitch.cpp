#include <Proc/Settings/SettingsTransitionGlitch.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionGlitch::CLASS_ID = "TransitionGlitch";
KORVEL_REGISTER_SETTINGS(SettingsTransitionGlitch, NodeFamily::Transitions, "Glitch",
                         "The cut breaks up like a damaged signal, in one of four styles.")

namespace
{
// Only the upper bound is checked: a negative type is stored as written.
constexpr auto kTypes = Range<int>::AtMost(SettingsTransitionGlitch::TYPE_COUNT - 1);
} // namespace

const OptionTable<SettingsTransitionGlitch>& SettingsTransitionGlitch::Options()
{
    using S = SettingsTransitionGlitch;
    static const OptionTable<S> table{
        {"type", Checked<SettingsException, int>(&S::m_type, kTypes, "Invalid type")
                     .Choices({{0, "digital"}, {1, "analog"}, {2, "blocks"}, {3, "lines"}})
                     .Unlisted(Unlisted::Stored)
                     .About("Glitch style", "Which kind of breakup the cut shows; codes above 3 "
                                            "are rejected, negative ones kept as written.")},
    };
    return table;
}

void SettingsTransitionGlitch::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
