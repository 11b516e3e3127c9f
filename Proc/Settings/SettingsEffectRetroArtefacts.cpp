#include <Proc/Settings/SettingsEffectRetroArtefacts.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectRetroArtefacts::CLASS_ID = "$$Effect_Retro_Artefacts$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectRetroArtefacts)

const OptionTable<SettingsEffectRetroArtefacts>& SettingsEffectRetroArtefacts::Options()
{
    using S = SettingsEffectRetroArtefacts;
    // Unlike the library's usual flags, these two are on only for exactly 1 (2 is off).
    static const OptionTable<S> table{
        {"shake", Flag(&S::m_shake, 1, true)},
        {"vignetting", Flag(&S::m_vignetting, 1, true)},
        {"grain", Store(&S::m_grain)},
        {"scratches", Store(&S::m_scratches)},
        {"rollerTrack", Store(&S::m_rollerTrack)},
        {"intensity", Store(&S::m_intensity)},
    };
    return table;
}

void SettingsEffectRetroArtefacts::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectRetroArtefacts::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectRetroArtefacts&>(other) == *this;
}

bool SettingsEffectRetroArtefacts::operator==(const SettingsEffectRetroArtefacts& other) const
{
    return m_shake == other.m_shake && m_vignetting == other.m_vignetting &&
           m_grain == other.m_grain && m_scratches == other.m_scratches &&
           m_rollerTrack == other.m_rollerTrack && m_intensity == other.m_intensity;
}

} // namespace Korvel::Proc
