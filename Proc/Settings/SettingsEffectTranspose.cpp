/*
 * Steps a count of quarter turns forward or back, wrapping at four.
 */
#include <Proc/Settings/SettingsEffectTranspose.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectTranspose::CLASS_ID = "EFFECT_TRANSPOSE";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectTranspose, NodeFamily::Framing, "Transpose",
    "Turns the frame by whole quarter turns, stepped forward or back; it reads no option string.")

// In 64 bits, so that the largest 32-bit count does not overflow.
int SettingsEffectTranspose::AddAngle90()
{
    m_quarterTurns = static_cast<int32_t>((int64_t{m_quarterTurns} + 1) % 4);
    return m_quarterTurns;
}

int SettingsEffectTranspose::SubAngle90()
{
    // Adding 3 steps back without going below zero: 0 becomes 3, where subtracting 1 would give a
    // remainder of -1.
    m_quarterTurns = static_cast<int32_t>((int64_t{m_quarterTurns} + 3) % 4);
    return m_quarterTurns;
}

} // namespace Korvel::Proc
