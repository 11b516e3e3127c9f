#pragma once

#include <Proc/Settings/Export.h>

#include <string>

namespace Korvel::Proc
{

// The audio generator node. This library gives it only its identifier and its sine function;
// the node's parameters live with the node.
struct KORVEL_SETTINGS_EXPORT SettingsAudioGenerator
{
    static const std::string CLASS_ID;

    // sin(n * 3.14 * 0.0009765625), multiplied in that order: one period spans about 2048
    // samples. 3.14 is intended (not pi), so Sinusoid(1024) is sin(3.14), not 0. Allocates
    // nothing and never throws.
    static double Sinusoid(int n) noexcept;
};

} // namespace Korvel::Proc
