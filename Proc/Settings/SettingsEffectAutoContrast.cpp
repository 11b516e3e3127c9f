#include <Proc/Settings/SettingsEffectAutoContrast.h>

#include <Proc/Settings/Registry.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectAutoContrast::CLASS_ID = "EffectAutoContrast";
KORVEL_REGISTER_SETTINGS(SettingsEffectAutoContrast)

const OptionTable<SettingsEffectAutoContrast>& SettingsEffectAutoContrast::Options()
{
    using S = SettingsEffectAutoContrast;
    static const OptionTable<S> table{
        {"b", Set(&S::SetBlackSaturatedPixels, &S::GetBlackSaturatedPixels)
                  .Clamps(SATURATED_PIXELS_RANGE)},
        {"w", Set(&S::SetWhiteSaturatedPixels, &S::GetWhiteSaturatedPixels)
                  .Clamps(SATURATED_PIXELS_RANGE)},
    };
    return table;
}

void SettingsEffectAutoContrast::Deserialize(const std::string& options)
{
    Options().Deserialize(*this, options);
}

bool SettingsEffectAutoContrast::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectAutoContrast&>(other) == *this;
}

void SettingsEffectAutoContrast::SetWhiteSaturatedPixels(float percent)
{
    m_whiteSaturatedPixels = SATURATED_PIXELS_RANGE.Clamp(percent);
}

void SettingsEffectAutoContrast::SetBlackSaturatedPixels(float percent)
{
    m_blackSaturatedPixels = SATURATED_PIXELS_RANGE.Clamp(percent);
}

bool SettingsEffectAutoContrast::operator==(const SettingsEffectAutoContrast& other) const
{
    return m_whiteSaturatedPixels == other.m_whiteSaturatedPixels &&
           m_blackSaturatedPixels == other.m_blackSaturatedPixels;
}

} // namespace Korvel::Proc
