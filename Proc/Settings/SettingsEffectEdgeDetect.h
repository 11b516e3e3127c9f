#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Edge detection, whose values the node interprets: a code and two doubles. Only equality is
// defined here; it reads no option string.
class KORVEL_SETTINGS_EXPORT SettingsEffectEdgeDetect : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectEdgeDetect(*this); }
    bool IsEqualTo(const Settings& other) const override;

    void SetParams(int32_t code, double first, double second);

    int32_t GetCode() const { return m_code; }
    double GetFirst() const { return m_first; }
    double GetSecond() const { return m_second; }

    // The code, then both doubles exactly.
    bool operator==(const SettingsEffectEdgeDetect& other) const;

private:
    int32_t m_code = 0;
    double m_first = 0.0;
    double m_second = 0.0;
};

} // namespace Korvel::Proc
