#include <Proc/Settings/SettingsTransitionGlitch.h>

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionGlitch::CLASS_ID = "TransitionGlitch";
KORVEL_REGISTER_SETTINGS(SettingsTransitionGlitch)

namespace
{
// Only the upper bound is checked: a negative type is stored as written.
constexpr auto kTypes = Range<int>::AtMost(SettingsTransitionGlitch::TYPE_COUNT - 1);
} // namespace

const OptionTable<SettingsTransitionGlitch>& SettingsTransitionGlitch::Options()
{
    using S = SettingsTransitionGlitch;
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

void SettingsTransitionGlitch::Deserialize(const std::string& options)
{
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
