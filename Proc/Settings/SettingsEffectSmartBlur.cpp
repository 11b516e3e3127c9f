/*
 * Stores eight integers in three groups and defines when two such sets count as equal. The setters
 * replace a whole group at a time and check nothing. Equality takes the a and b values as they are
 * but reduces the block to two differences, so equal objects may still return different block
 * values from their getters.
 */
#include <Proc/Settings/SettingsEffectSmartBlur.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectSmartBlur::CLASS_ID = "EFFECT_SMARTBLUR";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectSmartBlur, NodeFamily::BlurSharpen, "Smart blur",
    "Blurs the frame while sparing its edges; the library holds its identifier and its "
    "comparison only.")

namespace
{
// a - b in 32-bit wrapping arithmetic, without signed overflow.
uint32_t Difference(int32_t a, int32_t b)
{
    // Unsigned subtraction wraps modulo 2^32, where signed overflow would be undefined: 3 - 5
    // gives 4294967294.
    return static_cast<uint32_t>(a) - static_cast<uint32_t>(b);
}
} // namespace

bool SettingsEffectSmartBlur::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectSmartBlur&>(other) == *this;
}

void SettingsEffectSmartBlur::SetA(int32_t a1, int32_t a2)
{
    m_a1 = a1;
    m_a2 = a2;
}

void SettingsEffectSmartBlur::SetBlock(int32_t r1, int32_t r2, int32_t r3, int32_t r4)
{
    m_r1 = r1;
    m_r2 = r2;
    m_r3 = r3;
    m_r4 = r4;
}

void SettingsEffectSmartBlur::SetB(int32_t b1, int32_t b2)
{
    m_b1 = b1;
    m_b2 = b2;
}

bool SettingsEffectSmartBlur::operator==(const SettingsEffectSmartBlur& other) const
{
    // Blocks (10, 20, 4, 8) and (15, 25, 9, 13) match, both giving 6 and 12.
    return m_a1 == other.m_a1 && m_b1 == other.m_b1 && m_a2 == other.m_a2 && m_b2 == other.m_b2 &&
           Difference(m_r1, m_r3) == Difference(other.m_r1, other.m_r3) &&
           Difference(m_r2, m_r4) == Difference(other.m_r2, other.m_r4);
}

} // namespace Korvel::Proc
