#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Erosion: a radius and a mode, stored unchecked (an option string may give any mode code).
// Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectErosion : public Settings
{
public:
    enum Types : int32_t
    {
        Erode = 0,
        Dilate = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectErosion(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectErosion>& Options();

    void SetParams(double radius, Types mode);

    double GetRadius() const { return m_radius; }
    Types GetMode() const { return m_mode; }

private:
    double m_radius = 0.0;
    Types m_mode = Erode;
};

} // namespace Korvel::Proc
