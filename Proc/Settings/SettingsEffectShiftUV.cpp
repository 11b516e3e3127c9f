/*
 * Stores two chroma shifts and turns them into whole U and V offsets. Deserialize fills the shifts
 * through the setters named in the Options table, and CalculateShift derives the offsets afresh on
 * each call, so nothing cached can go stale. Ceiling does its final rounding and keeps the
 * conversion to int within range.
 */
#include <Proc/Settings/SettingsEffectShiftUV.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>

#include <cmath>
#include <limits>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectShiftUV::CLASS_ID = "EffectShiftUV";
KORVEL_REGISTER_SETTINGS(SettingsEffectShiftUV, NodeFamily::ChannelMixing, "Chroma shift",
                         "Moves the colors of the whole picture along the blue-red and the "
                         "magenta-green axes.")

namespace
{
// Rounded up, saturated to the int range; not-a-number gives 0.
int Ceiling(double value)
{
    // NaN is the only value unequal to itself. It has to be caught first, because both range
    // checks below are false for it and it would reach the cast.
    const double up = std::ceil(value);
    if (!(up == up))
        return 0;
    // Converting a double outside the int range is undefined behaviour, so both ends are cut off
    // before the cast: 3e9 gives 2147483647.
    if (up >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (up <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(up);
}
} // namespace

const OptionTable<SettingsEffectShiftUV>& SettingsEffectShiftUV::Options()
{
    using S = SettingsEffectShiftUV;
    static const OptionTable<S> table{
        {"shiftBR", Set(&S::SetShiftBlueRed, &S::GetShiftBlueRed)
                        .About("Blue-red shift",
                               "Shift of the colors along the blue-red axis, 1 being the whole "
                               "8-bit range; 0 leaves them.")},
        {"shiftMG", Set(&S::SetShiftMagentaGreen, &S::GetShiftMagentaGreen)
                        .About("Magenta-green shift",
                               "Shift of the colors along the magenta-green axis, 1 being the "
                               "whole 8-bit range; 0 leaves them.")},
    };
    return table;
}

void SettingsEffectShiftUV::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectShiftUV::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectShiftUV&>(other) == *this;
}

bool SettingsEffectShiftUV::IsEmpty() const
{
    // Tolerant where operator== is exact, so two objects can both be empty and still compare
    // unequal.
    return AlmostEqual(m_shiftBlueRed, 0.f) && AlmostEqual(m_shiftMagentaGreen, 0.f);
}

std::pair<int, int> SettingsEffectShiftUV::CalculateShift() const
{
    // Single precision up to the sum and the difference, then double.
    const float a = m_shiftBlueRed * 255.0f;
    const float b = m_shiftMagentaGreen * 255.0f;
    const float u = -(a + b);
    const float v = a - b;
    // The divisor is the square root of 2. Shifts of 1 and 0 give u = -255 and v = 255, then about
    // -180.31 and 180.31, which round up to -180 and 181; rounding up makes the two differ in
    // magnitude.
    return {Ceiling(static_cast<double>(u) / 1.4142135623730951),
            Ceiling(static_cast<double>(v) / 1.4142135623730951)};
}

bool SettingsEffectShiftUV::operator==(const SettingsEffectShiftUV& other) const
{
    return m_shiftBlueRed == other.m_shiftBlueRed &&
           m_shiftMagentaGreen == other.m_shiftMagentaGreen;
}

} // namespace Korvel::Proc
