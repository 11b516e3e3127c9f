#include <Proc/Settings/SettingsEffectColorFilter.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectColorFilter::CLASS_ID = "$$EffectColorFilter$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectColorFilter)

const OptionTable<SettingsEffectColorFilter>& SettingsEffectColorFilter::Options()
{
    using S = SettingsEffectColorFilter;
    static const OptionTable<S> table{
        {"preset", Store(&S::m_preset)},
        {"filter", Store(&S::m_filter)},
        {"r", Store(&S::m_r)},
        {"g", Store(&S::m_g)},
        {"b", Store(&S::m_b)},
        {"factor", Store(&S::m_factor)},
        {"intensity", Store(&S::m_intensity)},
    };
    return table;
}

void SettingsEffectColorFilter::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectColorFilter::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectColorFilter&>(other) == *this;
}

void SettingsEffectColorFilter::SetColor(float r, float g, float b)
{
    m_r = r;
    m_g = g;
    m_b = b;
}

bool SettingsEffectColorFilter::operator==(const SettingsEffectColorFilter& other) const
{
    return m_preset == other.m_preset && m_filter == other.m_filter && m_r == other.m_r &&
           m_g == other.m_g && m_b == other.m_b && m_factor == other.m_factor &&
           m_intensity == other.m_intensity;
}

} // namespace Korvel::Proc
