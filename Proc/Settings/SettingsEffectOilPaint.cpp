#include <Proc/Settings/SettingsEffectOilPaint.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectOilPaint::CLASS_ID = "EFFECT_OIL_PAINT";
KORVEL_REGISTER_SETTINGS(SettingsEffectOilPaint)

const OptionTable<SettingsEffectOilPaint>& SettingsEffectOilPaint::Options()
{
    using S = SettingsEffectOilPaint;
    static const OptionTable<S> table{
        {"radius", Store(&S::m_radius)},
        {"intensity", Store(&S::m_intensity)},
    };
    return table;
}

void SettingsEffectOilPaint::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectOilPaint::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectOilPaint&>(other) == *this;
}

bool SettingsEffectOilPaint::IsEmpty() const
{
    return m_radius == 0 || AlmostEqual(m_intensity, 0.f);
}

bool SettingsEffectOilPaint::operator==(const SettingsEffectOilPaint& other) const
{
    return m_intensity == other.m_intensity && m_radius == other.m_radius;
}

} // namespace Korvel::Proc
