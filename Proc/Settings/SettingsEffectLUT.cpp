/*
 * Reads and compares settings that hold a shared lookup table. The point and size getters go
 * through Table(), which throws when there is none, while IsEmpty and the comparison test the
 * pointer themselves and so also work on an object without a table.
 */
#include <Proc/Settings/SettingsEffectLUT.h>

#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectLUT::CLASS_ID = "EffectLUT";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectLUT, NodeFamily::ColorSelection, "Lookup table",
    "Maps every color of the picture through a three-dimensional lookup table, "
    "which no option string can give.")

bool SettingsEffectLUT::IsEqualTo(const Settings& other) const
{
    // The cast is to a reference, so an object of another class ends in std::bad_cast, not in
    // false.
    return dynamic_cast<const SettingsEffectLUT&>(other) == *this;
}

bool SettingsEffectLUT::IsEmpty() const
{
    return m_table == nullptr || !m_table->IsValid();
}

const LUT::LUTTable::Value& SettingsEffectLUT::GetPoint(unsigned long r, unsigned long g,
                                                        unsigned long b) const
{
    return Table().GetValue(r, g, b);
}

unsigned long SettingsEffectLUT::GetSize() const
{
    return Table().Size();
}

bool SettingsEffectLUT::operator==(const SettingsEffectLUT& other) const
{
    // Handles the missing tables before the dereferences below: two nulls are equal, a null and a
    // table are not.
    if (m_table == nullptr || other.m_table == nullptr)
        return m_table == other.m_table;
    return *m_table == *other.m_table && m_parameterValue == other.m_parameterValue;
}

const LUT::LUTTable& SettingsEffectLUT::Table() const
{
    if (m_table == nullptr)
        KORVEL_THROW_LOGIC("No LUT table");
    return *m_table;
}

const OptionTable<SettingsEffectLUT>& SettingsEffectLUT::Options()
{
    static const OptionTable<SettingsEffectLUT> table{
        std::vector<OptionTable<SettingsEffectLUT>::Row>{}};
    return table;
}

} // namespace Korvel::Proc
