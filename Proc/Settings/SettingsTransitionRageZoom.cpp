#include <Proc/Settings/SettingsTransitionRageZoom.h>

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionRageZoom::CLASS_ID = "TransitionRageZoom";
KORVEL_REGISTER_SETTINGS(SettingsTransitionRageZoom)

const OptionTable<SettingsTransitionRageZoom>& SettingsTransitionRageZoom::Options()
{
    using S = SettingsTransitionRageZoom;
    static const OptionTable<S> table{
        {"type",
         [](S& s, std::string_view v)
         {
             const int type = ParseValue<int>(v);
             // Signed comparison: only the upper bound is checked, negative types are stored.
             KORVEL_REQUIRE(type < 2, SettingsException, "Invalid type");
             s.m_type = static_cast<Type>(type);
         }},
    };
    return table;
}

void SettingsTransitionRageZoom::Deserialize(const std::string& options)
{
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
