/*
 * Keeps indexed flags and integers plus a text, with bounds checks on indexed access and an exact
 * comparison. Setters and getters apply the same limits, so an index that can be written can also
 * be read back. IsEqualTo casts the base reference and defers to operator==.
 */
#include <Proc/Settings/SettingsEffectStabilizer.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectStabilizer::CLASS_ID = "EFFECT_VIDSTAB";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectStabilizer, NodeFamily::Motion, "Stabilizer",
    "Stabilises shaky video; only its identifier and comparison are defined here.")

bool SettingsEffectStabilizer::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectStabilizer&>(other) == *this;
}

void SettingsEffectStabilizer::SetFlag(std::size_t index, bool flag)
{
    // std::array does not check operator[], so the test must precede the access; valid flag
    // indices are 0 and 1.
    if (index >= FLAG_COUNT)
        KORVEL_THROW_LOGIC("Stabilizer flag index out of range");
    m_flags[index] = flag;
}

void SettingsEffectStabilizer::SetValue(std::size_t index, int32_t value)
{
    // Valid indices are 0 to 9; a negative int converts to a huge std::size_t and is rejected too.
    if (index >= VALUE_COUNT)
        KORVEL_THROW_LOGIC("Stabilizer value index out of range");
    m_values[index] = value;
}

bool SettingsEffectStabilizer::GetFlag(std::size_t index) const
{
    if (index >= FLAG_COUNT)
        KORVEL_THROW_LOGIC("Stabilizer flag index out of range");
    return m_flags[index];
}

int32_t SettingsEffectStabilizer::GetValue(std::size_t index) const
{
    if (index >= VALUE_COUNT)
        KORVEL_THROW_LOGIC("Stabilizer value index out of range");
    return m_values[index];
}

bool SettingsEffectStabilizer::operator==(const SettingsEffectStabilizer& other) const
{
    return m_flags == other.m_flags && m_text == other.m_text && m_values == other.m_values;
}

} // namespace Korvel::Proc
