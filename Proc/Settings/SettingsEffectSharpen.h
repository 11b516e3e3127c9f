#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Sharpen: a level, stored unchecked. Compared by the level (a NaN never equals).
class KORVEL_SETTINGS_EXPORT SettingsEffectSharpen : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Allocated with new; the caller must delete it.
    Settings* Clone() const override { return new SettingsEffectSharpen(*this); }
    // The class has no operator== of its own, so this call is the way to compare two objects.
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectSharpen>& Options();

    void SetLevel(double level) { m_level = level; }

    double GetLevel() const { return m_level; }

private:
    double m_level = 0.0;
};

} // namespace Korvel::Proc
