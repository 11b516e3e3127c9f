/*
 * Builds a textured quad by sending the frame's corners through the matrix and dividing by W.
 */
#include <Proc/Settings/Matrix3x3.h>

namespace Korvel::Proc
{

void fillQuad(std::vector<float>& out, Matrix3x3& m, double aspect)
{
    out.clear();
    // With aspect 2 and W = 1, m6 = 0.5 becomes 2, which the later division by aspect turns into a
    // shift of 1, half the -1..1 width.
    m.m6 = m.m6 * 2 * aspect;
    m.m7 = m.m7 * 2;
    // Rows hold x, y, u, v and run around the outline, not in triangle-strip order.
    const double corners[4][4] = {
        {-aspect, -1, 0, 0},
        {aspect, -1, 1, 0},
        {aspect, 1, 1, 1},
        {-aspect, 1, 0, 1},
    };
    for (const auto& corner : corners)
    {
        const double x = corner[0];
        const double y = corner[1];
        const double X = m.m0 * x + m.m3 * y + m.m6;
        const double Y = m.m1 * x + m.m4 * y + m.m7;
        const double W = m.m2 * x + m.m5 * y + m.m8;
        const double inverse = 1 / W;
        out.push_back(static_cast<float>(corner[2]));
        out.push_back(static_cast<float>(corner[3]));
        out.push_back(static_cast<float>(X * inverse / aspect));
        out.push_back(static_cast<float>(Y * inverse));
    }
}

} // namespace Korvel::Proc
