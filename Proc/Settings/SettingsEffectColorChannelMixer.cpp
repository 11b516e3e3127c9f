/*
 * Compares and addresses a 4x4 channel matrix held as 16 numbers. Near does the tolerant
 * comparison for both equality and the identity test, and IndexOf turns a channel pair into a
 * position for both SetWeight and GetWeight.
 */
#include <Proc/Settings/SettingsEffectColorChannelMixer.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <cmath>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectColorChannelMixer::CLASS_ID = "EFFECT_COLOR_CHANNEL_MIXER";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectColorChannelMixer, NodeFamily::ChannelMixing, "RGBA channel mixer",
    "Rebuilds the red, green, blue and alpha channels, each as a weighted mix of "
    "all four, by a 4x4 matrix.")

namespace
{
using Matrix = SettingsEffectColorChannelMixer::Matrix;

// Not-a-number is never within the tolerance.
bool Near(const Matrix& a, const Matrix& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        // Strictly less: a difference equal to the tolerance already counts as unequal.
        if (!(std::fabs(a[i] - b[i]) < SettingsEffectColorChannelMixer::TOLERANCE))
            return false;
    }
    return true;
}
} // namespace

bool SettingsEffectColorChannelMixer::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectColorChannelMixer&>(other) == *this;
}

bool SettingsEffectColorChannelMixer::IsEmpty() const
{
    // A default-constructed mixer holds the identity, so changing the initializer of m_matrix also
    // changes what counts as empty.
    return Near(m_matrix, SettingsEffectColorChannelMixer().m_matrix);
}

void SettingsEffectColorChannelMixer::SetWeight(Channel output, Channel source, double weight)
{
    m_matrix[IndexOf(output, source)] = weight;
}

double SettingsEffectColorChannelMixer::GetWeight(Channel output, Channel source) const
{
    return m_matrix[IndexOf(output, source)];
}

bool SettingsEffectColorChannelMixer::operator==(const SettingsEffectColorChannelMixer& other) const
{
    return Near(m_matrix, other.m_matrix);
}

std::size_t SettingsEffectColorChannelMixer::IndexOf(Channel output, Channel source)
{
    // The enum has a fixed int32_t base, so a cast can produce values beyond the four names, which
    // could index outside the 16 elements.
    if (output < Red || output > Alpha || source < Red || source > Alpha)
        KORVEL_THROW_LOGIC("Unknown channel");
    // One row per output: Green from Alpha is 1 * 4 + 3 = 7, the last element of the second row.
    return static_cast<std::size_t>(output) * 4 + static_cast<std::size_t>(source);
}

} // namespace Korvel::Proc
