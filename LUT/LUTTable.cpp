/*
 * Stores a cube of colours as one flat list and reads it back by grid index. The constructor keeps
 * size and list as given; GetValue asks IsValid on each read, so a table whose list does not fit
 * its size throws.
 */
#include <LUT/LUTTable.h>

#include <stdexcept>
#include <utility>

namespace Korvel::Proc::LUT
{

LUTTable::LUTTable(unsigned long size, std::vector<Value> values)
    : m_size(size), m_values(std::move(values))
{
}

LUTTable LUTTable::Identity(unsigned long size)
{
    std::vector<Value> values;
    // A size of 1 would make the step below divide by zero.
    if (size >= 2)
    {
        values.reserve(size * size * size);
        const float step = 1.f / static_cast<float>(size - 1);
        for (unsigned long b = 0; b < size; ++b)
            for (unsigned long g = 0; g < size; ++g)
                for (unsigned long r = 0; r < size; ++r)
                    values.push_back({r * step, g * step, b * step});
    }
    return LUTTable(size, std::move(values));
}

bool LUTTable::IsValid() const
{
    // Compared by division, so that a huge size cannot overflow size³.
    if (m_size < 2 || m_values.size() % m_size != 0)
        return false;
    const unsigned long plane = m_values.size() / m_size;
    // Size 2 with 8 values gives a plane of 4, and 4 / 2 equals the size.
    return plane % m_size == 0 && plane / m_size == m_size;
}

const LUTTable::Value& LUTTable::GetValue(unsigned long r, unsigned long g, unsigned long b) const
{
    if (!IsValid() || r >= m_size || g >= m_size || b >= m_size)
        throw std::out_of_range("LUT grid index outside the table");
    // For size 3, indices (1, 2, 0) give (0 * 3 + 2) * 3 + 1 = 7.
    return m_values[(b * m_size + g) * m_size + r];
}

bool LUTTable::operator==(const LUTTable& other) const
{
    return m_size == other.m_size && m_values == other.m_values;
}

} // namespace Korvel::Proc::LUT
