#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Smart blur: eight integers that the node interprets, a1, a2, the block r1 .. r4, b1, b2.
// Only equality is defined here (no option string): the block counts by its differences
// r1 - r3 and r2 - r4, so blocks shifted by a common amount compare equal.
class KORVEL_SETTINGS_EXPORT SettingsEffectSmartBlur : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectSmartBlur(*this); }
    bool IsEqualTo(const Settings& other) const override;

    void SetA(int32_t a1, int32_t a2);
    void SetBlock(int32_t r1, int32_t r2, int32_t r3, int32_t r4);
    void SetB(int32_t b1, int32_t b2);

    int32_t GetA1() const { return m_a1; }
    int32_t GetA2() const { return m_a2; }
    int32_t GetR1() const { return m_r1; }
    int32_t GetR2() const { return m_r2; }
    int32_t GetR3() const { return m_r3; }
    int32_t GetR4() const { return m_r4; }
    int32_t GetB1() const { return m_b1; }
    int32_t GetB2() const { return m_b2; }

    bool operator==(const SettingsEffectSmartBlur& other) const;

private:
    int32_t m_a1 = 0;
    int32_t m_a2 = 0;
    int32_t m_r1 = 0;
    int32_t m_r2 = 0;
    int32_t m_r3 = 0;
    int32_t m_r4 = 0;
    int32_t m_b1 = 0;
    int32_t m_b2 = 0;
};

} // namespace Korvel::Proc
