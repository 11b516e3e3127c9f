#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/RelativePoint.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Circle: a circle around a point opens or closes on the second clip. The point has no
// option key. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionCircle : public Settings
{
public:
    enum Directions : int32_t
    {
        Opening = 0,
        Closing = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionCircle(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionCircle>& Options();

    void SetDirection(Directions direction) { m_direction = direction; }
    void SetPoint(const RelativePoint& point) { m_point = point; }

    Directions GetDirection() const { return m_direction; }
    const RelativePoint& GetPoint() const { return m_point; }

private:
    Directions m_direction = Opening;
    RelativePoint m_point;
};

} // namespace Korvel::Proc
