#include <Proc/Settings/SettingsTransitionLens.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionLens::CLASS_ID = "$$TransitionLens$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionLens, NodeFamily::Transitions, "Lens",
                         "The picture bends as through a lens on its way to the next clip.")

const OptionTable<SettingsTransitionLens>& SettingsTransitionLens::Options()
{
    using S = SettingsTransitionLens;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)
                     .Choices({{0, "convex"}, {1, "concave"}})
                     .About("Lens shape",
                            "Whether the picture bends as through a convex or a concave lens.")},
    };
    return table;
}

void SettingsTransitionLens::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
