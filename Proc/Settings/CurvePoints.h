#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Range.h>

#include <utility>
#include <vector>

namespace Korvel::Proc::Curve
{

// One tone curve: its values in the order given (neither sorted, clamped nor checked) and the
// input domain it acts on, ordered and limited to 0 .. 1 when the curve is built.
class KORVEL_SETTINGS_EXPORT CurvePoints
{
public:
    using Domain = std::pair<float, float>;

    // Each end of the domain lies in this range; a not-a-number end becomes 0.
    static constexpr Range<float> DOMAIN_RANGE{0.f, 1.f};
    // Two point lists are equal when every pair of values differs by less than this.
    static constexpr float POINT_TOLERANCE = 0.0001f;

    // The domain becomes (smaller end, larger end), each limited to 0 .. 1.
    CurvePoints(const Domain& domain, const std::vector<float>& points);

    const Domain& GetDomain() const { return m_domain; }
    const std::vector<float>& GetPoints() const { return m_points; }

    // Same length, and every value equal or within the tolerance; the domains are not
    // compared.
    bool IsEqualPoints(const CurvePoints& other) const;
    // The points within the tolerance and both domain ends exactly equal.
    bool operator==(const CurvePoints& other) const;
    bool operator!=(const CurvePoints& other) const { return !(*this == other); }

private:
    Domain m_domain;
    std::vector<float> m_points;
};

} // namespace Korvel::Proc::Curve
