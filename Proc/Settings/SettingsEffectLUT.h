#pragma once

#include <LUT/LUTTable.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>
#include <memory>

namespace Korvel::Proc
{

// A three-dimensional lookup table, shared and never changed by the settings, and a parameter
// value compared with it. Empty without a valid table. A table cannot be given as an option
// string: Deserialize accepts any text and changes nothing.
class KORVEL_SETTINGS_EXPORT SettingsEffectLUT : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectLUT(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override;
    void Deserialize(const std::string&) override {}
    // No keys: the node is written as an empty option string and described with none.
    static const OptionTable<SettingsEffectLUT>& Options();

    void SetTable(const std::shared_ptr<LUT::LUTTable>& table) { m_table = table; }
    void SetParameterValue(int32_t value) { m_parameterValue = value; }

    std::shared_ptr<LUT::LUTTable> GetTable() const { return m_table; }
    int32_t GetParameterValue() const { return m_parameterValue; }
    // The table's entry and size. Without a table, std::logic_error.
    const LUT::LUTTable::Value& GetPoint(unsigned long r, unsigned long g, unsigned long b) const;
    unsigned long GetSize() const;

    // Equal without tables whatever the parameter values; otherwise both tables, equal by
    // content, and equal parameter values.
    bool operator==(const SettingsEffectLUT& other) const;
    bool operator!=(const SettingsEffectLUT& other) const { return !(*this == other); }

private:
    const LUT::LUTTable& Table() const;

    std::shared_ptr<LUT::LUTTable> m_table;
    int32_t m_parameterValue = 0;
};

} // namespace Korvel::Proc
