#include <Proc/Settings/SettingsTransitionPixels.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionPixels::CLASS_ID = "TransitionPixels";
KORVEL_REGISTER_SETTINGS(SettingsTransitionPixels, NodeFamily::Transitions, "Pixels",
                         "The picture dissolves into pixels and forms again as the next clip.")

const OptionTable<SettingsTransitionPixels>& SettingsTransitionPixels::Options()
{
    using S = SettingsTransitionPixels;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)
                     .Choices({{0, "square"}, {1, "random"}})
                     .About("Pixel pattern",
                            "Whether the pixels dissolve in a square pattern or at random.")},
    };
    return table;
}

void SettingsTransitionPixels::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
