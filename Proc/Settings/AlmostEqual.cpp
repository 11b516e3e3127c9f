/*
 * Compares two floating-point numbers through one template, so that floats are not widened to
 * double.
 */
#include <Proc/Settings/AlmostEqual.h>

#include <cmath>
#include <limits>

namespace
{

template <class T> bool Almost(T a, T b)
{
    const T difference = std::fabs(a - b);
    // The second test serves values near zero, where the relative tolerance vanishes: 0 and 1e-310
    // pass only there.
    return difference <= std::fabs(a + b) * std::numeric_limits<T>::epsilon() ||
           difference < std::numeric_limits<T>::min();
}

} // namespace

bool AlmostEqual(double a, double b)
{
    return Almost(a, b);
}

bool AlmostEqual(float a, float b)
{
    return Almost(a, b);
}
