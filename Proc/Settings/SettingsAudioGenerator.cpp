/*
 * Registers the audio generator under its identifier and computes its sine samples.
 */
#include <Proc/Settings/SettingsAudioGenerator.h>

#include <Proc/Settings/Registration.h>

#include <cmath>

namespace Korvel::Proc
{

const std::string SettingsAudioGenerator::CLASS_ID = "SettingsAudioGenerator";
KORVEL_REGISTER_SETTINGS(
    SettingsAudioGenerator, NodeFamily::AudioNoise, "Audio generator",
    "Generates an audio signal, such as a sine tone; the node's parameters lie "
    "outside this library.")

double SettingsAudioGenerator::Sinusoid(int n) noexcept
{
    // The product is a double from the first step, so a large n cannot overflow; n = 512 gives
    // sin(1.57), almost 1.
    return std::sin(n * 3.14 * 0.0009765625);
}

} // namespace Korvel::Proc
