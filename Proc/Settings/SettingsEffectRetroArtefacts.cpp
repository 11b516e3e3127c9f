#include <Proc/Settings/SettingsEffectRetroArtefacts.h>

#include <Proc/Settings/Registry.h>

namespace Korvel::Proc
{

const std::string SettingsEffectRetroArtefacts::CLASS_ID = "$$Effect_Retro_Artefacts$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectRetroArtefacts)

const OptionTable<SettingsEffectRetroArtefacts>& SettingsEffectRetroArtefacts::Options()
{
    using S = SettingsEffectRetroArtefacts;
    // Unlike the library's usual flags, these two are on only for exactly 1 (2 is off).
    const auto exactlyOne = [](bool S::*field)
    {
        return OptionTable<S>::Custom<bool>(
            [field](S& s, std::string_view v) { s.*field = ParseValue<int>(v) == 1; }, field);
    };
    static const OptionTable<S> table{
        {"shake", exactlyOne(&S::m_shake)},
        {"vignetting", exactlyOne(&S::m_vignetting)},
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
