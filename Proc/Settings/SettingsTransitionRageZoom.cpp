#include <Proc/Settings/SettingsTransitionRageZoom.h>

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionRageZoom::CLASS_ID = "TransitionRageZoom";
KORVEL_REGISTER_SETTINGS(SettingsTransitionRageZoom)

namespace
{
// Signed comparison: only the upper bound is checked, negative types are stored.
constexpr auto kTypes = Range<int>::AtMost(1);
} // namespace

const OptionTable<SettingsTransitionRageZoom>& SettingsTransitionRageZoom::Options()
{
    using S = SettingsTransitionRageZoom;
    static const OptionTable<S> table{
        {"type", OptionTable<S>::Custom<int>(
                     [](S& s, std::string_view v)
                     {
                         const int type = ParseValue<int>(v);
                         KORVEL_REQUIRE_IN(type, kTypes, SettingsException, "Invalid type");
                         s.m_type = static_cast<Type>(type);
                     },
                     &S::m_type)
                     .Rejects(kTypes)},
    };
    return table;
}

void SettingsTransitionRageZoom::Deserialize(const std::string& options)
{
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
