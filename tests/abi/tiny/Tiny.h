#pragma once

// A tiny library in variants: the ABI check's test builds it as a baseline and then with one
// change at a time.
namespace Tiny
{

struct Point
{
    int x;
    int y;
#ifdef TINY_WIDER
    int z;
#endif
};

int Sum(const Point& point);
#ifndef TINY_REMOVED
int Twice(int value);
#endif
#ifdef TINY_ADDED
int Thrice(int value);
#endif

} // namespace Tiny
