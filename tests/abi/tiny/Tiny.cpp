/*
 * Defines the functions Tiny.h declares, under the same macros that switch the declarations.
 */
#include "Tiny.h"

namespace Tiny
{

int Sum(const Point& point)
{
    return point.x + point.y;
}

#ifndef TINY_REMOVED
int Twice(int value)
{
    return 2 * value;
}
#endif

#ifdef TINY_ADDED
int Thrice(int value)
{
    return 3 * value;
}
#endif

} // namespace Tiny
