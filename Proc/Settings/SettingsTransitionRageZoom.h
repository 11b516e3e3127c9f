#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Rage zoom: a violent zoom through the cut. Option strings accept types below 2; the setter
// stores as given. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionRageZoom : public Settings
{
public:
    enum Type : int32_t
    {
        ZoomIn = 0,
        ZoomOut = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionRageZoom(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionRageZoom>& Options();

    void SetType(Type type) { m_type = type; }

    Type GetType() const { return m_type; }

private:
    Type m_type = ZoomIn;
};

} // namespace Korvel::Proc
