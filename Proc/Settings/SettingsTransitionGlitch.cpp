#include <Proc/Settings/SettingsTransitionGlitch.h>

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionGlitch::CLASS_ID = "TransitionGlitch";
KORVEL_REGISTER_SETTINGS(SettingsTransitionGlitch)

const OptionTable<SettingsTransitionGlitch>& SettingsTransitionGlitch::Options()
{
    using S = SettingsTransitionGlitch;
    static const OptionTable<S> table{
        {"type",
         [](S& s, std::string_view v)
         {
             const int type = ParseValue<int>(v);
             // Only the upper bound is checked: a negative type is stored as written.
             KORVEL_REQUIRE(type < TYPE_COUNT, SettingsException, "Invalid type");
             s.m_type = static_cast<Type>(type);
         }},
    };
    return table;
}

void SettingsTransitionGlitch::Deserialize(const std::string& options)
{
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
