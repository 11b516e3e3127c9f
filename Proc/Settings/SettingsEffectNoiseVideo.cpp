/*
 * Registers the noise generator settings and compares two of them, either directly or through the
 * base class.
 */
#include <Proc/Settings/SettingsEffectNoiseVideo.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectNoiseVideo::CLASS_ID = "EFFECT_NOISE_VIDEO";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectNoiseVideo, NodeFamily::NoiseDenoise, "Noise generator",
    "Adds generated noise to the frame by a chosen method and strength; a strength of 0 adds none.")

bool SettingsEffectNoiseVideo::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast when the other settings are of a different class; callers should
    // compare class ids first.
    return dynamic_cast<const SettingsEffectNoiseVideo&>(other) == *this;
}

bool SettingsEffectNoiseVideo::operator==(const SettingsEffectNoiseVideo& other) const
{
    return m_strength == other.m_strength && m_method == other.m_method;
}

} // namespace Korvel::Proc
