/*
 * Limits a value to a range for the three types instantiated at the end; the template body is
 * visible only here, so a use with another type would not link.
 */
#include <Proc/Settings/Saturate.h>

template <class T> T Saturate(T value, T low, T high)
{
    if (value < low)
        return low;
    if (value < high)
        return value;
    // Not-a-number fails both tests above and comes out as high.
    return high;
}

template KORVEL_SETTINGS_EXPORT int Saturate<int>(int, int, int);
template KORVEL_SETTINGS_EXPORT unsigned int Saturate<unsigned int>(unsigned int, unsigned int,
                                                                    unsigned int);
template KORVEL_SETTINGS_EXPORT double Saturate<double>(double, double, double);
