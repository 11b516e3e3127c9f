#include <Proc/Settings/SettingsEffectShiftLuma.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectShiftLuma::CLASS_ID = "EffectShiftLuma";
KORVEL_REGISTER_SETTINGS(SettingsEffectShiftLuma)

const OptionTable<SettingsEffectShiftLuma>& SettingsEffectShiftLuma::Options()
{
    using S = SettingsEffectShiftLuma;
    static const OptionTable<S> table{
        {"shadows", Set(&S::SetShadowsShift, &S::GetShadowsShift)},
        {"highlights", Set(&S::SetHighlightsShift, &S::GetHighlightsShift)},
    };
    return table;
}

void SettingsEffectShiftLuma::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectShiftLuma::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectShiftLuma&>(other) == *this;
}

bool SettingsEffectShiftLuma::operator==(const SettingsEffectShiftLuma& other) const
{
    return m_shadowsShift == other.m_shadowsShift && m_highlightsShift == other.m_highlightsShift;
}

} // namespace Korvel::Proc
