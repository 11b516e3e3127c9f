#pragma once

#include <Proc/Settings/Export.h>

#include <array>
#include <vector>

namespace Korvel::Proc::LUT
{

// A stand-in for the pipeline's three-dimensional lookup table: a cube of `size` grid points
// along each of red, green and blue, each point holding the output colour as three floats.
class KORVEL_SETTINGS_EXPORT LUTTable
{
public:
    using Value = std::array<float, 3>; // red, green, blue

    // An empty table, which is not valid.
    LUTTable() = default;
    // `values` are ordered with red varying fastest, then green, then blue.
    LUTTable(unsigned long size, std::vector<Value> values);
    // The table that maps every grid point onto its own colour, from 0 to 1.
    static LUTTable Identity(unsigned long size);

    // At least two points along each axis and exactly size³ values.
    bool IsValid() const;
    // The value at grid indices (red, green, blue); std::out_of_range outside the grid.
    const Value& GetValue(unsigned long r, unsigned long g, unsigned long b) const;
    unsigned long Size() const { return m_size; }

    // The same size and the same values.
    bool operator==(const LUTTable& other) const;
    bool operator!=(const LUTTable& other) const { return !(*this == other); }

private:
    unsigned long m_size = 0;
    std::vector<Value> m_values;
};

} // namespace Korvel::Proc::LUT
