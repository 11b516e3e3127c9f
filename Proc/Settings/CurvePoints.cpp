#include <Proc/Settings/CurvePoints.h>

#include <algorithm>
#include <cmath>

namespace Korvel::Proc::Curve
{

namespace
{
// An end of the domain in 0 .. 1, with zero always +0: std::min and std::max do not order -0
// and +0, so a -0 kept from one domain could move to the other end when the domain is stored
// again, and the domain would not be what it reads back as.
float DomainEnd(float value)
{
    return CurvePoints::DOMAIN_RANGE.Clamp(value) + 0.f;
}
} // namespace

CurvePoints::CurvePoints(const Domain& domain, const std::vector<float>& points)
    : m_domain(DomainEnd(std::min(domain.first, domain.second)),
               DomainEnd(std::max(domain.first, domain.second))),
      m_points(points)
{
}

bool CurvePoints::IsEqualPoints(const CurvePoints& other) const
{
    if (m_points.size() != other.m_points.size())
        return false;
    for (std::size_t i = 0; i < m_points.size(); ++i)
    {
        // Equal values are equal, infinite ones included (their difference is not a number);
        // not-a-number is never within the tolerance.
        const float a = m_points[i];
        const float b = other.m_points[i];
        if (!(a == b || std::fabs(a - b) < POINT_TOLERANCE))
            return false;
    }
    return true;
}

bool CurvePoints::operator==(const CurvePoints& other) const
{
    return IsEqualPoints(other) && m_domain.first == other.m_domain.first &&
           m_domain.second == other.m_domain.second;
}

} // namespace Korvel::Proc::Curve
