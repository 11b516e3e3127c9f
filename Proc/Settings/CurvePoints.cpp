#include <Proc/Settings/CurvePoints.h>

#include <algorithm>
#include <cmath>

namespace Korvel::Proc::Curve
{

CurvePoints::CurvePoints(const Domain& domain, const std::vector<float>& points)
    : m_domain(DOMAIN_RANGE.Clamp(std::min(domain.first, domain.second)),
               DOMAIN_RANGE.Clamp(std::max(domain.first, domain.second))),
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
