#include <Proc/Settings/SettingsEffectStripes.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectStripes::CLASS_ID = "$$EffectStripes$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectStripes)

const OptionTable<SettingsEffectStripes>& SettingsEffectStripes::Options()
{
    using S = SettingsEffectStripes;
    static const OptionTable<S> table{
        {"count", Store(&S::m_count)},
        {"deep", Store(&S::m_deep)},
        {"intensity", Store(&S::m_intensity)},
    };
    return table;
}

void SettingsEffectStripes::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectStripes::IsEmpty() const
{
    return m_count == 0 || AlmostEqual(m_intensity, 0.f);
}

} // namespace Korvel::Proc
