#include <Proc/Settings/SettingsEffectFindEdges.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectFindEdges::CLASS_ID = "$$EffectFindEdges$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectFindEdges)

const OptionTable<SettingsEffectFindEdges>& SettingsEffectFindEdges::Options()
{
    using S = SettingsEffectFindEdges;
    static const OptionTable<S> table{
        {"blend", Store(&S::m_blend)},
        {"sensibility", Store(&S::m_sensibility)},
        {"type", Store(&S::m_type)}, // any integer code, unchecked
    };
    return table;
}

void SettingsEffectFindEdges::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsEffectFindEdges::SetParams(Type type, double blend, double sensibility)
{
    m_type = type;
    m_blend = blend;
    m_sensibility = sensibility;
}

} // namespace Korvel::Proc
