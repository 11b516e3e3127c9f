/*
 * Picks the analysis function for each automatic part of the enhancement and compares two objects
 * by the values that are in effect. The setters reject an unknown force, which lets the getters
 * index the function tables without a check of their own. A null function tells the caller to use
 * the manual values instead.
 */
#include <Proc/Settings/SettingsEffectMagicEnhance.h>

#include <Proc/Settings/EnhanceAnalyses.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <cmath>
#include <typeinfo>

namespace Korvel::Proc
{
namespace
{
using S = SettingsEffectMagicEnhance;

// The analyses by force: none for manual.
constexpr S::ContrastFunction g_customContrastTable[] = {nullptr, &ContrastSingleForce,
                                                         &ContrastDoubleForce};
// Indexed by the force value, so the order must follow the Force enum: 0 manual, 1 single, 2
// double.
constexpr S::SaturationFunction g_customSaturationForce[] = {nullptr, &SaturationSingleForce,
                                                             &SaturationDoubleForce};
// The length of both tables; a new force needs an entry in each and a higher count here.
constexpr uint32_t kForces = 3;
} // namespace

const std::string SettingsEffectMagicEnhance::CLASS_ID = "$$MAGIC_ENHANCE$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectMagicEnhance, NodeFamily::AutoEnhance, "Magic enhance",
                         "One-click enhancement whose tone, white balance and saturation are each "
                         "set by hand or found from the picture's histograms.")

bool SettingsEffectMagicEnhance::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectMagicEnhance&>(other) == *this;
}

void SettingsEffectMagicEnhance::SetContrastForce(uint32_t force)
{
    // Checked before storing, because GetCustomContrast uses the stored force as an array index.
    if (force >= kForces)
        KORVEL_THROW_LOGIC("Unknown contrast force");
    m_contrastForce = force;
}

void SettingsEffectMagicEnhance::SetSaturationForce(uint32_t force)
{
    if (force >= kForces)
        KORVEL_THROW_LOGIC("Unknown saturation force");
    m_saturationForce = force;
}

SettingsEffectMagicEnhance::ContrastFunction SettingsEffectMagicEnhance::GetCustomContrast() const
{
    // In range because the force starts as Manual and changes only through the checked setter or a
    // copy.
    return g_customContrastTable[m_contrastForce];
}

SettingsEffectMagicEnhance::SaturationFunction
SettingsEffectMagicEnhance::GetCustomSaturation() const
{
    return g_customSaturationForce[m_saturationForce];
}

SettingsEffectMagicEnhance::WhiteBalanceFunction
SettingsEffectMagicEnhance::GetCustomWhiteBalance() const
{
    return m_automaticWhiteBalance != 0 ? &CustomAutoWiteBalance : nullptr;
}

bool SettingsEffectMagicEnhance::operator==(const SettingsEffectMagicEnhance& other) const
{
    if (m_contrastForce != other.m_contrastForce)
        return false;
    // Under an automatic force these values have no effect, so two objects at SingleForce with
    // brightness 10 and 50 can still be equal.
    if (m_contrastForce == Manual &&
        (m_brightness != other.m_brightness || m_contrast != other.m_contrast ||
         m_toneValue3 != other.m_toneValue3 || m_toneValue4 != other.m_toneValue4 ||
         !(m_gamma == other.m_gamma)))
        return false;
    if (m_automaticWhiteBalance != other.m_automaticWhiteBalance)
        return false;
    if (m_automaticWhiteBalance == 0 &&
        (m_temperature != other.m_temperature || m_tint != other.m_tint))
        return false;
    if (m_saturationForce != other.m_saturationForce)
        return false;
    // Saturations 1.0 and 1.0005 count as equal. The negated form makes a NaN unequal, since no
    // comparison with it holds.
    if (m_saturationForce == Manual && !(std::fabs(m_saturation - other.m_saturation) <= 0.001))
        return false;
    // Compared whatever the modes of the three parts.
    return m_lastValue == other.m_lastValue;
}

} // namespace Korvel::Proc
