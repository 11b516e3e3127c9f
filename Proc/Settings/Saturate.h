#pragma once

#include <Proc/Settings/Export.h>

// low if value < low; otherwise value if value < high; otherwise high. low <= high is the
// caller's business. Defined for int, unsigned int and double.
template <class T> KORVEL_SETTINGS_EXPORT T Saturate(T value, T low, T high);

extern template KORVEL_SETTINGS_EXPORT int Saturate<int>(int, int, int);
extern template KORVEL_SETTINGS_EXPORT unsigned int
Saturate<unsigned int>(unsigned int, unsigned int, unsigned int);
extern template KORVEL_SETTINGS_EXPORT double Saturate<double>(double, double, double);
