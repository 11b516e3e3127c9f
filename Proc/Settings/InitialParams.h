#pragma once

#include <Proc/Settings/Export.h>

namespace Korvel::Proc
{

// The random parameters of one flying object, drawn from the C library's rand() when built
// with the default constructor: eight draws, for p0, p1, p2, p5, p6, p7, p8 and p9 in this
// order; r() below is one draw divided by 2147483647.
struct KORVEL_SETTINGS_EXPORT InitialParams
{
    using Source = int (*)();

    // Draws from rand(), never seeded here.
    InitialParams();
    // Draws from `source` instead, so that the recipe can be checked against known draws.
    explicit InitialParams(Source source);

    double p0; // r(): start x, 0 .. 1
    double p1; // r(): start y, 0 .. 1
    double p2; // (r() - 0.5) × 20° in radians: deviation from the move direction
    double p3; // cos(p2)
    double p4; // sin(p2)
    double p5; // r() + 0.5: size factor
    double p6; // r() + 0.5: speed factor
    double p7; // 2 r() - 1: start angle factor
    double p8; // r() / 5 + 0.9: rotation and swing speed factor
    double p9; // 1 for an odd draw, -1 for an even one: rotation sense
};

} // namespace Korvel::Proc
