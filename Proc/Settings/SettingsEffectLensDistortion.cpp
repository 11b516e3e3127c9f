#include <Proc/Settings/SettingsEffectLensDistortion.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectLensDistortion::CLASS_ID = "EffectLensDistortion";
KORVEL_REGISTER_SETTINGS(SettingsEffectLensDistortion)

const OptionTable<SettingsEffectLensDistortion>& SettingsEffectLensDistortion::Options()
{
    using S = SettingsEffectLensDistortion;
    // Written from the stored fields: the getters return them scaled.
    static const OptionTable<S> table{
        {"zoom", Store(&S::m_zoom)},
        {"distortion", Store(&S::m_distortion)},
        {"member_count", Store(&S::m_memberCount)},
        {"intensity", Store(&S::m_intensity)},
    };
    return table;
}

void SettingsEffectLensDistortion::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectLensDistortion::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectLensDistortion&>(other) == *this;
}

bool SettingsEffectLensDistortion::operator==(const SettingsEffectLensDistortion& other) const
{
    return m_zoom == other.m_zoom && m_distortion == other.m_distortion &&
           m_intensity == other.m_intensity;
}

} // namespace Korvel::Proc
