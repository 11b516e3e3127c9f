#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// General blur by algorithm. The node interprets the nine values after the algorithm; this
// library stores, copies and compares them. Empty when the switch (the fifth field) is 0. Reads
// no option string (Deserialize throws).
class KORVEL_SETTINGS_EXPORT SettingsEffectBlur : public Settings
{
public:
    enum Algorithm : int32_t
    {
        Box = 0,
        Gaussian = 1,
        Median = 2,
        Bilateral = 3,
    };

    static const std::string CLASS_ID;

    explicit SettingsEffectBlur(Algorithm algorithm = Box) : m_algorithm(algorithm) {}

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectBlur(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override { return m_enabled == 0; }

    // Plain stores, named by position: fields 2 .. 10 after the algorithm.
    void SetValue2(int32_t value) { m_value2 = value; }
    void SetValue3(double value) { m_value3 = value; }
    void SetValue4(double value) { m_value4 = value; }
    void SetEnabled(int32_t enabled) { m_enabled = enabled; }
    void SetValue6(int32_t value) { m_value6 = value; }
    void SetValue7(int32_t value) { m_value7 = value; }
    void SetValue8(int32_t value) { m_value8 = value; }
    void SetValue9(double value) { m_value9 = value; }
    void SetValue10(double value) { m_value10 = value; }

    Algorithm GetAlgorithm() const { return m_algorithm; }
    int32_t GetValue2() const { return m_value2; }
    double GetValue3() const { return m_value3; }
    double GetValue4() const { return m_value4; }
    int32_t GetEnabled() const { return m_enabled; }
    int32_t GetValue6() const { return m_value6; }
    int32_t GetValue7() const { return m_value7; }
    int32_t GetValue8() const { return m_value8; }
    double GetValue9() const { return m_value9; }
    double GetValue10() const { return m_value10; }

    // The ten fields in order, exactly (a NaN never equals).
    bool operator==(const SettingsEffectBlur& other) const;

private:
    Algorithm m_algorithm;
    int32_t m_value2 = 2;
    double m_value3 = -1.0;
    double m_value4 = -1.0;
    int32_t m_enabled = 1;
    int32_t m_value6 = 15;
    int32_t m_value7 = -1;
    int32_t m_value8 = 0;
    double m_value9 = 0.02;
    double m_value10 = 0.02;
};

} // namespace Korvel::Proc
