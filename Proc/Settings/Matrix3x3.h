#pragma once

#include <Proc/Settings/Export.h>

#include <vector>

namespace Korvel::Proc
{

// A 3x3 projective transform stored column by column: (x, y) maps to
// (m0 x + m3 y + m6, m1 x + m4 y + m7) / (m2 x + m5 y + m8). The translation m6, m7 is given in
// frame widths and heights until fillQuad converts it.
struct Matrix3x3
{
    double m0 = 1, m1 = 0, m2 = 0;
    double m3 = 0, m4 = 1, m5 = 0;
    double m6 = 0, m7 = 0, m8 = 1;
};

// Overwrites `out` with the 16 values (u, v, x, y) of the four corners of the frame transformed
// by `matrix`, in the space where the frame spans -aspect..aspect by -1..1, projected back to
// -1..1. Converts the matrix's translation in place (m6 *= 2 * aspect, m7 *= 2): a second call
// with the same matrix converts it again. W = 0 at a corner is not checked.
KORVEL_SETTINGS_EXPORT void fillQuad(std::vector<float>& out, Matrix3x3& matrix, double aspect);

} // namespace Korvel::Proc
