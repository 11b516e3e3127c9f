/*
 * Compares audio volume settings and converts decibels to the linear gain that they store.
 */
#include <Proc/Settings/SettingsFilterAudioVolume.h>

#include <Proc/Settings/Registration.h>

#include <cmath>

namespace Korvel::Proc
{

const std::string SettingsFilterAudioVolume::CLASS_ID = "$$AUDIO_VOLUME$$";
KORVEL_REGISTER_SETTINGS(SettingsFilterAudioVolume, NodeFamily::StreamFilters, "Audio volume",
                         "Multiplies an audio stream by a linear gain factor, which can also be "
                         "set in decibels; 1 leaves it unchanged.")

bool SettingsFilterAudioVolume::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsFilterAudioVolume&>(other) == *this;
}

bool SettingsFilterAudioVolume::operator==(const SettingsFilterAudioVolume& other) const
{
    // The tolerance is absolute: gains of 0.0000001 and 0.0000003 count as equal. A NaN volume
    // equals nothing.
    return m_flag == other.m_flag && std::fabs(m_volume - other.m_volume) < VOLUME_TOLERANCE;
}

void SettingsFilterAudioVolume::SetVolumeDb(double db)
{
    // 0 dB gives 1, 20 dB gives 10 and -20 dB gives 0.1.
    m_volume = std::pow(10.0, db / 20.0);
}

} // namespace Korvel::Proc
