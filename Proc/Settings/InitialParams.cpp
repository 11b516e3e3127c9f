#include <Proc/Settings/InitialParams.h>

#include <cmath>
#include <cstdlib>

namespace Korvel::Proc
{
namespace
{
int Rand()
{
    return std::rand();
}
} // namespace

InitialParams::InitialParams() : InitialParams(&Rand) {}

InitialParams::InitialParams(Source source)
{
    // One draw per statement: the order of the draws is the order of the fields.
    const auto r = [source] { return source() / 2147483647.0; };
    p0 = r();
    p1 = r();
    p2 = (r() + (-0.5)) * 0.3490658503988659;
    p3 = std::cos(p2);
    p4 = std::sin(p2);
    p5 = r() + 0.5;
    p6 = r() + 0.5;
    const double x = r();
    p7 = x + x + (-1.0);
    p8 = r() / 5.0 + 0.9;
    p9 = source() % 2 != 0 ? 1.0 : -1.0;
}

} // namespace Korvel::Proc
