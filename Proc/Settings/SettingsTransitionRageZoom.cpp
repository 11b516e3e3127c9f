#include <Proc/Settings/SettingsTransitionRageZoom.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionRageZoom::CLASS_ID = "TransitionRageZoom";
KORVEL_REGISTER_SETTINGS(SettingsTransitionRageZoom, NodeFamily::MotionBlurTransitions, "Rage zoom",
                         "A violent zoom, in or out, carries the picture through the cut.")

namespace
{
// Signed comparison: only the upper bound is checked, negative types are stored.
constexpr auto kTypes = Range<int>::AtMost(1);
} // namespace

const OptionTable<SettingsTransitionRageZoom>& SettingsTransitionRageZoom::Options()
{
    using S = SettingsTransitionRageZoom;
    static const OptionTable<S> table{
        {"type", Checked<SettingsException, int>(&S::m_type, kTypes, "Invalid type")
                     .Choices({{0, "zoom in"}, {1, "zoom out"}})
                     .Unlisted(Unlisted::Stored)
                     .About("Zoom direction", "Whether the zoom goes in or out; codes above 1 are "
                                              "rejected, negative ones kept as written.")},
    };
    return table;
}

void SettingsTransitionRageZoom::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
