#include <Proc/Settings/SettingsEffectMagicEnhance2.h>

#include <Proc/Settings/Registry.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectMagicEnhance2::CLASS_ID = "EffectMagicEnhance";
KORVEL_REGISTER_SETTINGS(SettingsEffectMagicEnhance2)

const OptionTable<SettingsEffectMagicEnhance2>& SettingsEffectMagicEnhance2::Options()
{
    using S = SettingsEffectMagicEnhance2;
    static const OptionTable<S> table{
        {"b", Set(&S::SetBlackSaturatedPixels, &S::GetBlackSaturatedPixels)
                  .Clamps(SATURATED_PIXELS_RANGE)},
        {"w", Set(&S::SetWhiteSaturatedPixels, &S::GetWhiteSaturatedPixels)
                  .Clamps(SATURATED_PIXELS_RANGE)},
    };
    return table;
}

void SettingsEffectMagicEnhance2::Deserialize(const std::string& options)
{
    Options().Deserialize(*this, options);
}

bool SettingsEffectMagicEnhance2::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectMagicEnhance2&>(other) == *this;
}

void SettingsEffectMagicEnhance2::SetWhiteSaturatedPixels(float percent)
{
    m_whiteSaturatedPixels = SATURATED_PIXELS_RANGE.Clamp(percent);
}

void SettingsEffectMagicEnhance2::SetBlackSaturatedPixels(float percent)
{
    m_blackSaturatedPixels = SATURATED_PIXELS_RANGE.Clamp(percent);
}

bool SettingsEffectMagicEnhance2::operator==(const SettingsEffectMagicEnhance2& other) const
{
    return m_whiteSaturatedPixels == other.m_whiteSaturatedPixels &&
           m_blackSaturatedPixels == other.m_blackSaturatedPixels;
}

} // namespace Korvel::Proc
