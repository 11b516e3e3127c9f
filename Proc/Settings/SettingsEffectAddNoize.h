#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Film noise: a level, always limited to 0 .. 1, and a noise type stored unchecked. Not
// comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectAddNoize : public Settings
{
public:
    static const std::string CLASS_ID;
    static constexpr Range<double> LEVEL_RANGE{0.0, 1.0};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectAddNoize(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectAddNoize>& Options();

    // Clamped into LEVEL_RANGE; not-a-number gives 0.
    void SetLevel(double level) { m_level = LEVEL_RANGE.Clamp(level); }
    void SetType(int32_t type) { m_type = type; }

    double GetLevel() const { return m_level; }
    int32_t GetType() const { return m_type; }

private:
    double m_level = 0.0;
    int32_t m_type = 0;
};

} // namespace Korvel::Proc
