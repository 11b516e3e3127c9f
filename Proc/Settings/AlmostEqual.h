#pragma once

#include <Proc/Settings/Export.h>

// Relative-epsilon equality: |a - b| <= |a + b| * epsilon, or |a - b| below the smallest normal
// value. The float form computes in single precision.
KORVEL_SETTINGS_EXPORT bool AlmostEqual(double a, double b);
KORVEL_SETTINGS_EXPORT bool AlmostEqual(float a, float b);
